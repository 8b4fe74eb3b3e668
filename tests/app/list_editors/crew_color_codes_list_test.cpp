// The call sheet crew colour codes list on real production and master files: a code's colours
// stored as "r|g|b|a", its master twin made white on black with no owner, renamed by key and
// deleted by title, and its rows painted in its colours.

#include "app/callsheet_panels/crew_color_code_row_delegate.h"
#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/crew_color_code_payload_editor.h"
#include "app/list_editors/crew_color_codes_kind.h"
#include "app/list_editors/list_editor_view_controller.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace tarvo {
namespace {

// Builds the payload map that PickList's add and edit take and the sheet's payload() returns,
// keyed by the two colour columns. The fill comes first and the text second. Both are plain
// character pointers, so arguments given in the wrong order still compile and only show up as
// swapped colours.
QVariantMap colors(const char* fill, const char* text) {
    return {{QString::fromLatin1(kFillColorColumn), QLatin1String(fill)},
            {QString::fromLatin1(kTextColorColumn), QLatin1String(text)}};
}

// A production file with one code and a master file with three, on which the tests' row numbers
// and counts rest. 'camera' has the same key in both files. Another row added here would shift the
// master counts of 4 and 5 that the first test expects.
struct ColorCodesFixture {
    ColorCodesFixture() {
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // Both tables are emptied first, so row 0 and the counts depend on the inserts below and
        // not on what a new file holds.
        file.execute("DELETE FROM tblCallSheetCrewColorCode");
        master.execute("DELETE FROM tblMasterCallSheetCrewColorCode");
        file.execute(
            "INSERT INTO tblCallSheetCrewColorCode (CallSheetCrewColorCodeUUID, Title, FillColor, "
            "TextColor, SortOrder, DeletedFlag) VALUES ('camera', 'Camera', '255|0|0|255', "
            "'255|255|255|255', 1, 0)");
        // Two master codes differ in title by letter case alone: 'old' is "GRIP" and deleted,
        // 'grip' is "grip" and live. This lets a test tell a match by exact letters from one that
        // ignores case, and a live match from a deleted one.
        master.execute(
            "INSERT INTO tblMasterCallSheetCrewColorCode (MasterCallSheetCrewColorCodeUUID, "
            "Title, FillColor, TextColor, SortOrder, DeletedFlag) VALUES ('camera', 'Camera', "
            "'255|0|0|255', '255|255|255|255', 1, 0), ('old', 'GRIP', '1|1|1|255', '0|0|0|255', 2, "
            "1), ('grip', 'grip', '1|1|1|255', '0|0|0|255', 3, 0)");
        // The first test asserts saveToMaster() before it looks for any twin, and this setting is
        // put at "Y" for that.
        kestrin::verifySettingKeyExists(
            master.masterData(), QLatin1String(kestrin::TRCallSheetCrewColorCodesSaveToMaster),
            QStringLiteral("Y"), QStringLiteral("u1"));
    }
    // Makes a production list, the last argument being false for the master mode, and loads its
    // rows. It is given the addresses of the fixture's files, so it should not be kept longer than
    // the fixture.
    PickList list() {
        PickList made = makePickList(crewColorCodesKind(), &file.production(), &master.masterData(),
                                     QStringLiteral("u1"), false);
        made.refresh();
        return made;
    }
    // Joins one master row as "title:fill:text:owner:deleted". In SQLite a NULL joined with ||
    // makes the whole result NULL, so the owner goes through ifnull; a row with no owner then
    // shows two colons together, as in "...0|0|0|255::0". The deleted flag is last, which is why
    // callers can read it with right(1).
    QString masterRow(const QString& key) {
        return master.queryText(
            "SELECT Title || ':' || FillColor || ':' || TextColor || ':' || "
            "ifnull(TarvoSystemUserUUID, '') || ':' || DeletedFlag FROM "
            "tblMasterCallSheetCrewColorCode WHERE MasterCallSheetCrewColorCodeUUID = ?",
            {key});
    }
    test::ProductionFile file;
    test::MasterFile master;
};

// One list is taken through add, rename and delete, with the master table read after the steps.
// They build on each other, so a step moved or added changes the counts that follow.
TEST(CrewColorCodesList, ANewCodesMasterTwinIsWhiteOnBlackWithNoOwnerAndFollowsRenamesByKey) {
    ColorCodesFixture f;
    PickList list = f.list();
    ASSERT_TRUE(list.saveToMaster());
    int row = -1;
    // The colours are blue and yellow so that a twin which copied them would differ from the white
    // and black expected in the master.
    ASSERT_EQ(list.add(QStringLiteral("Sound"), colors("0|0|255|255", "255|255|0|255"), &row),
              PickList::SaveResult::Saved);
    // The new code's key is not known beforehand, so it is read from the row that add reports. The
    // same key then finds the row in both tables, which shows that the twin shares it.
    const QString key = list.keyAt(row);
    EXPECT_EQ(f.file.queryText("SELECT FillColor || ':' || TextColor FROM "
                               "tblCallSheetCrewColorCode WHERE CallSheetCrewColorCodeUUID = ?",
                               {key}),
              QStringLiteral("0|0|255|255:255|255|0|255"));
    EXPECT_EQ(f.masterRow(key), QStringLiteral("Sound:255|255|255|255:0|0|0|255::0"));
    // Title and colours change together here, but the master row below takes the new title alone
    // and stays white and black. No master code is called "Sound Dept" before this, so the twin
    // can't have been found by its new title.
    ASSERT_EQ(list.edit(key, QStringLiteral("Sound Dept"), colors("9|9|9|255", "0|0|0|255")),
              PickList::SaveResult::Saved);
    EXPECT_EQ(f.masterRow(key), QStringLiteral("Sound Dept:255|255|255|255:0|0|0|255::0"));
    // A master code of the title in other letters stands in: no second twin.
    ASSERT_EQ(list.add(QStringLiteral("GRIP"), colors("1|1|1|255", "0|0|0|255"), &row),
              PickList::SaveResult::Saved);
    // The four are 'camera', 'old', 'grip' and the twin of Sound; a second twin for GRIP would
    // make five.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterCallSheetCrewColorCode"), 4);
    // Kept now because the next add overwrites row.
    const QString grip = list.keyAt(row);
    // Letters beyond ASCII too.
    f.master.execute(
        "INSERT INTO tblMasterCallSheetCrewColorCode (MasterCallSheetCrewColorCodeUUID, Title, "
        "FillColor, TextColor, SortOrder, DeletedFlag) VALUES ('equipe', 'équipe caméra', "
        "'1|1|1|255', '0|0|0|255', 4, 0)");
    // SQLite's own NOCASE and lower() fold ASCII letters only, so É and é would count as different
    // there. The master code was inserted after the list was refreshed, so the match can't rest on
    // master titles read at that refresh.
    ASSERT_EQ(list.add(QString::fromUtf8("ÉQUIPE CAMÉRA"), colors("1|1|1|255", "0|0|0|255"), &row),
              PickList::SaveResult::Saved);
    // The fifth row is 'equipe', inserted by hand above; the add itself brought none.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterCallSheetCrewColorCode"), 5);
    // Deleting it deletes the live master code of its title, never the deleted one.
    EXPECT_GE(list.remove(grip), 0);
    // The flag of 'grip' goes from 0 to 1 although its title is in other letters than the removed
    // "GRIP". 'old' was at 1 from the start and must simply stay there, and 'camera' shows that
    // other titles are left alone.
    EXPECT_EQ(f.masterRow(QStringLiteral("grip")).right(1), QStringLiteral("1"));
    EXPECT_EQ(f.masterRow(QStringLiteral("old")).right(1), QStringLiteral("1"));
    EXPECT_EQ(f.masterRow(QStringLiteral("camera")).right(1), QStringLiteral("0"));
}

// The headings and message texts are checked on the kind and the sheet alone, with no files. The
// title rules are then tried on the production table and last on the master table.
TEST(CrewColorCodesList, TheSheetNamesItsListAndTitlesAreAskedOfTheWholeTableByExactLetters) {
    const ListEditorKind kind = crewColorCodesKind();
    struct Heading {
        bool master, adding;
        const char* heading;
    };
    // The four cases pair both modes with both uses of the sheet. An adding sheet is given an
    // empty title and must show it empty; an editing one must show the title it was given.
    for (const Heading& c : {Heading{false, true, "Add Call Sheet Crew Color Code"},
                             Heading{false, false, "Edit Call Sheet Crew Color Code"},
                             Heading{true, true, "Add Master Call Sheet Crew Color Code"},
                             Heading{true, false, "Edit Master Call Sheet Crew Color Code"}}) {
        AddEditListEntryViewController sheet(kind, c.master, c.adding,
                                             c.adding ? QString() : QStringLiteral("Camera"));
        EXPECT_EQ(sheet.lblTitle()->text(), QLatin1String(c.heading));
        EXPECT_EQ(sheet.tfTitle()->text(), c.adding ? QString() : QStringLiteral("Camera"));
    }
    EXPECT_EQ(kind.texts.saveTitle, QStringLiteral("Save Crew Color Code"));
    EXPECT_EQ(kind.texts.blankTitleMessage, QStringLiteral("The title cannot be blank."));
    EXPECT_EQ(kind.texts.takenTitleMessage, QStringLiteral("The title has already been used."));

    ColorCodesFixture f;
    // A deleted code still holds its title: 'gone' has the flag at 1, yet adding "Gone" below is
    // refused as in use.
    f.file.execute(
        "INSERT INTO tblCallSheetCrewColorCode (CallSheetCrewColorCodeUUID, Title, FillColor, "
        "TextColor, SortOrder, DeletedFlag) VALUES ('gone', 'Gone', '1|1|1|255', '0|0|0|255', 2, "
        "1)");
    PickList list = f.list();
    const QVariantMap white = colors("255|255|255|255", "0|0|0|255");
    int row = -1;
    EXPECT_EQ(list.add(QString(), white, &row), PickList::SaveResult::BlankTitle);
    EXPECT_EQ(list.add(QStringLiteral("Camera"), white, &row), PickList::SaveResult::TitleInUse);
    EXPECT_EQ(list.add(QStringLiteral("Gone"), white, &row), PickList::SaveResult::TitleInUse);
    // Spaces are a title, and other letters are another title.
    EXPECT_EQ(list.add(QStringLiteral("  "), white, &row), PickList::SaveResult::Saved);
    // "camera" is accepted beside "Camera", since titles within one table are compared by exact
    // letters, unlike the search for a master twin. ASSERT is needed because the next line reads
    // the key from row, which has to be the row of this code.
    ASSERT_EQ(list.add(QStringLiteral("camera"), white, &row), PickList::SaveResult::Saved);
    const QString lower = list.keyAt(row);
    // A code keeps its own title in other letters; another code's title is refused.
    EXPECT_EQ(list.edit(QStringLiteral("camera"), QStringLiteral("CAMERA"), white),
              PickList::SaveResult::Saved);
    // Keys and titles are easily confused here: 'camera' is the key of the fixture's code, now
    // titled "CAMERA", while lower holds the key of the new code titled "camera". The title of two
    // spaces was taken by the add further up.
    EXPECT_EQ(list.edit(lower, QStringLiteral("  "), white), PickList::SaveResult::TitleInUse);

    // The master list asks the master table, its deleted codes too.
    PickList masterList =
        makePickList(kind, nullptr, &f.master.masterData(), QStringLiteral("u1"), true);
    // The master list gets no production file. In it "GRIP" is refused because of the deleted
    // 'old', while "Grip" equals neither "GRIP" nor "grip" letter for letter and so is saved on
    // 'grip'.
    masterList.refresh();
    EXPECT_EQ(masterList.add(QStringLiteral("GRIP"), white, &row),
              PickList::SaveResult::TitleInUse);
    EXPECT_EQ(masterList.edit(QStringLiteral("grip"), QStringLiteral("Grip"), white),
              PickList::SaveResult::Saved);
}

// A blank title's alert only closes; a taken title's gives the title field the focus.
TEST(CrewColorCodesList, OnlyTheTakenTitlesAlertPutsTheFocusInTheTitle) {
    // The window and its sheet are driven as a user would, since the focus can't be seen from
    // PickList's results alone.
    ColorCodesFixture f;
    ListEditorWindowController window(crewColorCodesKind(), &f.file.production(),
                                      &f.master.masterData(), QStringLiteral("u1"), false);
    // The window lives on the stack, so Qt must not delete it when it closes; it would be
    // destroyed a second time at the end of the test.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    window.show();
    ListEditorViewController* content = window.contentViewController();
    content->addEntry();
    ASSERT_TRUE(content->sheet());
    // Fetched once for both cases, which works because a refused save leaves the same sheet open.
    QLineEdit* title = content->sheet()->tfTitle();
    struct Case {
        const char* typed;
        const char* name;
        const char* message;
        bool focused;
    };
    // An empty title leads to the blank alert. "Camera" leads to the other one because the
    // fixture's production file already holds that title.
    for (const Case& c :
         {Case{"", "messageOnly", "The title cannot be blank.", false},
          Case{"Camera", "selectTitle", "The title has already been used.", true}}) {
        SCOPED_TRACE(c.name);
        title->setText(QLatin1String(c.typed));
        content->sheet()->save();
        ASSERT_TRUE(content->popover());
        // The popover hands out a plain widget; the cast gives null for any other kind of content,
        // and the ASSERT then stops the test before it is used.
        auto* alert = qobject_cast<AlertViewController*>(content->popover()->contentWidget());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertName(), QLatin1String(c.name));
        EXPECT_EQ(alert->title(), QStringLiteral("Save Crew Color Code"));
        EXPECT_EQ(alert->message(), QLatin1String(c.message));
        // The focus is first moved off the title. If it were still there from before, the blank
        // case would fail and the taken case would pass without the alert doing anything.
        content->sheet()->setFocus();
        alert->alertPanelButtonClicked(1);
        // The window's focusWidget() tells which child was last given the focus even while the
        // window is not active, whereas hasFocus() would also need an active window.
        EXPECT_EQ(title->window()->focusWidget() == title, c.focused);
    }
    window.close();
}

// The sheet's editor is checked on its own first, then the row that the window shows for a stored
// code.
TEST(CrewColorCodesList, TheSheetStoresPickedColoursAsRgbTextsAndRowsShowThem) {
    const ListEditorKind kind = crewColorCodesKind();
    AddEditListEntryViewController adding(kind, false, true, QString());
    auto* editor = qobject_cast<CrewColorCodePayloadEditor*>(adding.payloadEditor());
    ASSERT_TRUE(editor);
    // With nothing picked yet, a new code starts with a white fill and black text.
    EXPECT_EQ(adding.payload(), colors("255|255|255|255", "0|0|0|255"));
    // A colour of another model is made RGB before its components are read.
    editor->changeColor(CrewColorCodePayloadEditor::Well::Fill, QColor::fromHsv(0, 255, 255));
    // Hue 0 at full saturation and value is pure red, and full black ink is black, both with the
    // default alpha of 255. That gives "255|0|0|255" and "0|0|0|255" below.
    editor->changeColor(CrewColorCodePayloadEditor::Well::Text, QColor::fromCmyk(0, 0, 0, 255));
    EXPECT_EQ(adding.payload(), colors("255|0|0|255", "0|0|0|255"));

    ColorCodesFixture f;
    ListEditorWindowController window(kind, &f.file.production(), &f.master.masterData(),
                                      QStringLiteral("u1"), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    // Row 0 is the fixture's single production code, red with white text.
    const QModelIndex camera = window.contentViewController()->model().index(0);
    EXPECT_EQ(camera.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(camera.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
    // Each code is a colour code row: its title beside swatches of its two colour texts.
    EXPECT_TRUE(qobject_cast<CrewColorCodeRowDelegate*>(
        window.contentViewController()->tableView()->itemDelegate()));
    // These two roles carry the stored texts themselves, while the background and foreground roles
    // above carry colours parsed from them.
    EXPECT_EQ(camera.data(CrewColorCodeRowDelegate::FillColorRole).toString(), "255|0|0|255");
    EXPECT_EQ(camera.data(CrewColorCodeRowDelegate::TextColorRole).toString(), "255|255|255|255");
    window.show();
    test::saveScreenshot(&window, QStringLiteral("list_editors/crew_color_codes"));
    window.close();
}

// A colour text reads as the file's colour texts do, an empty one white: the row and the sheet
// show a code with no fill text white, and a save of its title alone keeps it white; a short text
// reads its missing numbers as 0.
TEST(CrewColorCodesList, AnEmptyColourTextIsWhiteInTheRowAndTheSheetAndStaysWhite) {
    ColorCodesFixture f;
    // Sets up both odd cases on one row: a fill with no numbers at all, and a text colour with
    // three numbers and no alpha.
    f.file.execute(
        "UPDATE tblCallSheetCrewColorCode SET FillColor = '', TextColor = '0|0|255' WHERE "
        "CallSheetCrewColorCodeUUID = 'camera'");
    const ListEditorKind kind = crewColorCodesKind();
    ListEditorWindowController window(kind, &f.file.production(), &f.master.masterData(),
                                      QStringLiteral("u1"), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    const QModelIndex camera = window.contentViewController()->model().index(0);
    EXPECT_EQ(camera.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // The missing fourth number is the alpha, so "0|0|255" reads as a fully transparent blue.
    // QColor's comparison includes the alpha, so plain blue would not be equal.
    EXPECT_EQ(camera.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255, 0));

    PickList list = f.list();
    // rowOf gives -1 for a key that is not listed, and titleAt and payloadAt below need a real
    // row.
    const int row = list.rowOf(QStringLiteral("camera"));
    ASSERT_GE(row, 0);
    AddEditListEntryViewController sheet(kind, false, false, list.titleAt(row),
                                         list.payloadAt(row));
    auto* editor = qobject_cast<CrewColorCodePayloadEditor*>(sheet.payloadEditor());
    ASSERT_TRUE(editor);
    // The sheet gives back all four numbers whatever was stored: the empty text becomes
    // "255|255|255|255" and "0|0|255" becomes "0|0|255|0".
    EXPECT_EQ(sheet.payload(), colors("255|255|255|255", "0|0|255|0"));
    // Only the title differs, but the sheet's payload is saved with it, so the empty fill is
    // replaced in the file by white written out in full.
    ASSERT_EQ(list.edit(QStringLiteral("camera"), QStringLiteral("Camera A"), sheet.payload()),
              PickList::SaveResult::Saved);
    EXPECT_EQ(f.file.queryText("SELECT FillColor FROM tblCallSheetCrewColorCode WHERE "
                               "CallSheetCrewColorCodeUUID = 'camera'"),
              QStringLiteral("255|255|255|255"));
}

}  // namespace
}  // namespace tarvo
