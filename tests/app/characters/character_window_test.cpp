// The character editor offscreen: screenshots of its tabs, the swap question that exchanges two
// numbers, the name question that puts the stored name back, the type choice of an untyped
// character, previous and next, and a merge through the picker that deletes the edited character.

#include "app/characters/character_window.h"
#include "app/actors/actors_view_controller.h"
#include "app/characters/select_merge_character_dialog.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "characters_test_file.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/row_button_background.h"
#include "support/files/refusing_connection.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

namespace tarvo::test {
namespace {

// Answers the open alert of the widget with the button and gives its name.
QString answer(QWidget& widget, qint64 button) {
    // The search covers the whole tree below the widget and can also meet alerts that were
    // answered before and are hidden by now, so only a visible one counts as open.
    const auto alerts = widget.findChildren<AlertViewController*>();
    for (AlertViewController* alert : alerts) {
        if (alert->isVisible()) {
            // The name is read before the button is pressed, because the answer may close the
            // alert and with it end the object.
            const QString name = alert->alertName();
            alert->alertPanelButtonClicked(button);
            // Work that the answer put in the event queue runs here, so the caller can check its
            // results straight away.
            QApplication::processEvents();
            return name;
        }
    }
    // An empty name means no alert was open. A test that expects a question then fails on the
    // comparison instead of on a null pointer.
    return QString();
}

// Gives each test a production with anna, ben and the untyped character new, ben being in scene s1
// with the note n1, and a shown editor. No character is chosen yet: a test first adds its rows by
// SQL and then calls setCharacterUUID, which makes the editor read them.
class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        addEditorCharacters(test);
        insertScriptRevision(test.file, QStringLiteral("rev"), QString(), 1);
        insertScene(test.file,
                    SceneRow(QStringLiteral("s1"), QStringLiteral("rev"), QStringLiteral("1"), 1));
        linkCharacter(test.file, QStringLiteral("l1"), QStringLiteral("s1"), QStringLiteral("ben"),
                      1);
        test.file.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, DeletedFlag) VALUES "
            "('n1', 'ben', 'Needs a limp.', 0)");
        window = new CharacterWindow(test.production(), nullptr);
        // The keys given here are the path for previous and next: anna, then ben. The character
        // new is not among them, though the tests can still open it by its key.
        window->setCharactersList({QStringLiteral("anna"), QStringLiteral("ben")},
                                  QStringLiteral("Characters List"));
        window->show();
    }
    // The window works on the production owned by `test`, so it has to go first. TearDown runs
    // before the fixture's members are destroyed, and deleting through an already cleared QPointer
    // does nothing.
    void TearDown() override { delete window.data(); }

    CharactersTestFile test;
    QPointer<CharacterWindow> window;
};

TEST_F(Editor, ScreenshotsOfItsTabs) {
    window->setCharacterUUID(QStringLiteral("ben"));
    EXPECT_EQ(window->scenesList()->count(), 1);
    // ben is the last of the two characters, so there is a previous one and no next one.
    // isVisibleTo asks about the button within the window, whatever the state of the window
    // itself.
    EXPECT_TRUE(window->previousButton()->isVisibleTo(window));
    EXPECT_FALSE(window->nextButton()->isVisibleTo(window));
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        // Each tab has to be the current one before the picture is taken, as a tab widget shows
        // only one page at a time. The tab's title then names the file, in lower case with
        // underscores for spaces.
        window->tabs()->setCurrentIndex(tab);
        const QString title = window->tabs()->tabText(tab);
        const Screenshot shot =
            saveScreenshot(window, QStringLiteral("characters/character_editor_") +
                                       title.toLower().replace(' ', '_'));
        EXPECT_TRUE(shot.shows(title));
    }
    window->previousCharacter();
    EXPECT_EQ(window->characterUUID(), QStringLiteral("anna"));
}

// A scene row reads the scene's number and heading alone, whatever the character's kind of part
// in it.
TEST_F(Editor, ASceneRowShowsTheScenesNumberAndHeadingAlone) {
    test.file.execute(
        "INSERT INTO tblIntExt (IntExtUUID, Title, DeletedFlag) VALUES ('ie', 'INT.', 0)");
    test.file.execute(
        "INSERT INTO tblSceneLocation (SceneLocationUUID, Title, DeletedFlag) VALUES ('sl', "
        "'HOUSE', 0)");
    test.file.execute(
        "INSERT INTO tblDayNight (DayNightUUID, Title, DeletedFlag) VALUES ('dn', 'DAY', 0)");
    // The scene from SetUp gets its heading from three lookup rows, INT., HOUSE and DAY, which the
    // list joins to "INT. HOUSE - DAY" after the scene's number and a dash.
    test.file.execute(
        "UPDATE tblScene SET IntExtUUID = 'ie', SceneLocationUUID = 'sl', DayNightUUID = 'dn' "
        "WHERE SceneUUID = 's1'");
    for (const qint64 kind : {1, 2, 3}) {
        // The update has no WHERE, so every link between a character and a scene takes the kind of
        // this round.
        test.file.execute("UPDATE tblCharacterInScene SET CharacterInSceneType = ?",
                          {QString::number(kind)});
        // The SQL goes past the window, which knows nothing of the change. Moving to anna and back
        // has ben's scene list filled again from the file.
        window->setCharacterUUID(QStringLiteral("anna"));
        window->setCharacterUUID(QStringLiteral("ben"));
        ASSERT_EQ(window->scenesList()->count(), 1);
        EXPECT_EQ(window->scenesList()->item(0)->text(), QStringLiteral("1 - INT. HOUSE - DAY"))
            << kind;
    }
}

TEST_F(Editor, AStripElementShowsTheElementsItLinksToByTitleWithTheirDescriptions) {
    test.file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, Description, DeletedFlag) VALUES "
        "('gun', 'Gun', '', 0), ('blanks', 'Blanks', 'Half load', 0), ('holster', 'Holster', '', "
        "0), "
        "('lamp', 'Lamp', 'Brass', 0)");
    // The links are stored with holster first, but the heading must read "Blanks,Holster", by
    // title.
    test.file.execute(
        "INSERT INTO tblElementLink (ElementLinkUUID, LinkedFromElementUUID, LinkedElementUUID, "
        "DeletedFlag) VALUES ('l1', 'gun', 'holster', 0), ('l2', 'gun', 'blanks', 0)");
    test.file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('props', 'Props', 1, 0)");
    test.file.execute(
        "INSERT INTO tblStrip (StripUUID, Title, StripType, DeletedFlag) VALUES "
        "('st', '12', 1, 0)");
    test.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('sd', 'st', 'props', 0)");
    // ben has two bookings in the same strip department. Each element gets a heading of its own
    // with its booking under it, so "12 - Props" appears twice, once with the notes "Loaded" and
    // once without.
    test.file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, CharacterUUID, Notes, DeletedFlag) VALUES ('b1', 'sd', 'gun', 'ben', "
        "'Loaded', 0), ('b2', 'sd', 'lamp', 'ben', '', 0)");
    window->setCharacterUUID(QStringLiteral("ben"));
    QStringList headings;
    QStringList rows;
    for (int row = 0; row < window->stripElementsList()->count(); ++row) {
        // A bold font is what tells an element's heading from a strip row. Holster has no
        // description and adds no line under the Gun heading, while Blanks adds "Blanks:Half
        // load".
        const QListWidgetItem* item = window->stripElementsList()->item(row);
        (item->font().bold() ? headings : rows) << item->text();
        // Only a department's heading is not selectable.
        EXPECT_TRUE(item->flags() & Qt::ItemIsSelectable) << item->text().toStdString();
    }
    // The linked elements by title; a description starts the line when the element has none.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Gun (Blanks,Holster)\nBlanks:Half load"),
                                     QStringLiteral("Lamp\nBrass")}));
    // Each strip row: the strip and the department of its strip department, then its notes.
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("12 - Props\nLoaded"), QStringLiteral("12 - Props")}));
}

// A row under an element names the strip and the department the element is booked in, with the
// row's notes under them.
TEST_F(Editor, AStripElementRowNamesItsStripAndDepartment) {
    test.file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, Description, DeletedFlag) VALUES "
        "('gun', 'Gun', '', 0)");
    test.file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('props', 'Props', 1, 0)");
    test.file.execute(
        "INSERT INTO tblStrip (StripUUID, Title, StripType, DeletedFlag) VALUES "
        "('s12', '12 pt2', 1, 0)");
    test.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "SortOrder, DeletedFlag) VALUES ('sd', 's12', 'props', 1, 0)");
    // The booking carries a department key of its own, 'wardrobe', which differs from that of its
    // strip department 'sd'. The row must read Props, so the department is found through 'sd' and
    // the booking's own key is passed over.
    test.file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, CharacterUUID, Notes, DepartmentUUID, DeletedFlag) VALUES "
        "('b1', 'sd', 'gun', 'ben', 'Loaded', 'wardrobe', 0)");
    window->setCharacterUUID(QStringLiteral("ben"));
    QStringList rows;
    for (int row = 0; row < window->stripElementsList()->count(); ++row) {
        const QListWidgetItem* item = window->stripElementsList()->item(row);
        // The element's bold heading is left out, so only the booking's row is compared.
        if (!item->font().bold()) {
            rows << item->text();
        }
    }
    EXPECT_EQ(rows, QStringList{QStringLiteral("12 pt2 - Props\nLoaded")});
}

TEST_F(Editor, AnotherCharactersNumberIsSwappedOnlyAfterTheAnswer) {
    window->setCharacterUUID(QStringLiteral("ben"));
    window->numberField()->setText(QStringLiteral("1"));
    // setText doesn't report an edit as finished, so the test calls the handler that would follow
    // a typed number.
    window->numberEdited();
    // The number 1 belongs to anna. Until the question is answered nothing is stored, and ben
    // still has 2.
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("2"));
    // Button 1 declines: the field goes back to the stored "2". Button 2, further down, accepts
    // and exchanges the two numbers.
    EXPECT_EQ(answer(*window, 1), QStringLiteral("swapCharacterNumber"));
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("2"));
    window->numberField()->setText(QStringLiteral("1"));
    window->numberEdited();
    EXPECT_EQ(answer(*window, 2), QStringLiteral("swapCharacterNumber"));
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("1"));
    EXPECT_EQ(test.number(QStringLiteral("anna")), QStringLiteral("2"));
    // The window title carries the number too and has to follow the swap without the character
    // being opened again.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("1 - BEN")));
}

TEST_F(Editor, AnExistingNameIsRefusedAndTheStoredOneComesBack) {
    window->setCharacterUUID(QStringLiteral("ben"));
    window->nameField()->setText(QStringLiteral("ANNA"));
    window->nameEdited();
    // The stored name is already back while the alert is still open; the answer below only closes
    // it.
    EXPECT_EQ(window->nameField()->text(), QStringLiteral("BEN"));
    EXPECT_EQ(answer(*window, 1), QStringLiteral("selectName"));
}

// Fields typed while another connection holds the file locked, or after it removed the
// character's row: each says beside itself that the change was not saved and shows the stored
// value again; the file keeps what it held.
TEST_F(Editor, AFieldWhoseChangeCouldNotBeSavedSaysSoAndShowsTheStoredValue) {
    window->setCharacterUUID(QStringLiteral("ben"));
    // Selecting all first makes the typed text replace the old one, and Return ends the edit the
    // way a user would, so the field's own signals do the saving.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // These two edits are saved normally. They give the alias and the drop days stored values that
    // differ from the ones typed later, so a field that falls back can be told from one left
    // alone.
    type(window->aliasField(), QStringLiteral("BENJAMIN"));
    type(window->dropDaysField(), QStringLiteral("3"));
    // Reads the three values afresh at every call. With the row gone the query finds nothing and
    // the result is an empty string, which is what the last check relies on.
    const auto stored = [&] {
        return test.column(
            "SELECT CharacterName || ' / ' || AKA || ' / ' || DropDays FROM tblCharacter WHERE "
            "CharacterUUID = ?",
            QStringLiteral("ben"));
    };
    ASSERT_EQ(stored(), QStringLiteral("BEN / BENJAMIN / 3"));

    forEachRefusingConnection(
        test.production().database(), test.file.path(),
        "DELETE FROM tblCharacter WHERE CharacterUUID = 'ben'",
        [&](const QString& cause) {
            // Each field is tried under each cause of refusal. For the drop days, "9" is typed
            // over a stored 3, the save fails, and the field must read "3" again.
            const struct {
                QLineEdit* field;
                const char* typed;
                const char* shown;
            } cases[] = {{window->nameField(), "BENNY", "BEN"},
                         {window->aliasField(), "BENJI", "BENJAMIN"},
                         {window->dropDaysField(), "9", "3"}};
            for (const auto& edit : cases) {
                SCOPED_TRACE(edit.typed);
                type(edit.field, QString::fromLatin1(edit.typed));
                EXPECT_EQ(edit.field->text(), QString::fromLatin1(edit.shown));
                // The alert is dereferenced right below, so the test has to stop here if none was
                // raised.
                ASSERT_TRUE(window->currentAlert());
                EXPECT_EQ(window->currentAlert()->title(), QStringLiteral("Character"));
                EXPECT_EQ(window->currentAlert()->message(), test::changeNotSavedText(cause));
                // The alert is closed before the next field is tried, so the alert found in the
                // next round belongs to that round's edit.
                window->currentAlert()->alertPanelButtonClicked(1);
                QApplication::processEvents();
            }
        },
        [&] { EXPECT_EQ(stored(), QStringLiteral("BEN / BENJAMIN / 3")); });
    // The row is really gone at the end: none of the refused saves has written ben back into the
    // table.
    EXPECT_EQ(stored(), QString());
}

TEST_F(Editor, AnUntypedCharacterGetsItsNumberFromTheTypeChosen) {
    window->setCharacterUUID(QStringLiteral("new"));
    // Without a type there is no number to edit, so the type box is open and the number field
    // closed. Once a type is stored the two change places.
    EXPECT_TRUE(window->typeBox()->isEnabled());
    EXPECT_FALSE(window->numberField()->isEnabled());
    // The number comes from the choice alone: picking index 1 in the type box stores both the type
    // and the number 100X.
    window->typeChosen(1);
    EXPECT_EQ(test.number(QStringLiteral("new")), QStringLiteral("100X"));
    // Opening the same character again sets the state of both fields from what is now stored.
    window->setCharacterUUID(QStringLiteral("new"));
    EXPECT_FALSE(window->typeBox()->isEnabled());
    EXPECT_TRUE(window->numberField()->isEnabled());
}

// A typed title chooses the type of exactly that title, on Return or when the box is left.
TEST_F(Editor, ATypedTypeTitleChoosesThatType) {
    // "day players" differs from the stored title only in case and must choose nothing, which
    // leaves the number empty. The exact title gives 100X both on Return and on leaving the box.
    const struct {
        const char* typed;
        bool byReturn;
        const char* number;
    } cases[] = {
        {"day players", true, ""},
        {"Day Players", true, "100X"},
        {"Day Players", false, "100X"},
    };
    for (const auto& typing : cases) {
        SCOPED_TRACE(std::string(typing.typed) + (typing.byReturn ? " + Return" : " + Tab"));
        // The rounds share one character, so each starts by taking away the type and number that
        // an earlier one may have given.
        test.file.execute(
            "UPDATE tblCharacter SET CharacterTypeUUID = '', CharacterNumber = '' "
            "WHERE CharacterUUID = 'new'");
        // The SQL changed only the file. The record in the cache may still hold the type and
        // number of the last round, and the editor would show those, so the row is read over it
        // before the character is opened.
        kestrin::getRecordForUUID<kestrin::Character>(test.production(), "new")
            ->loadFromPrimaryKey(QStringLiteral("new"), test.production());
        window->setCharacterUUID(QStringLiteral("new"));
        ASSERT_TRUE(window->typeBox()->isEnabled());
        // A widget takes the keyboard focus only within the active window, so the window is
        // activated before the box is given the focus.
        window->activateWindow();
        window->typeBox()->setFocus();
        window->typeBox()->lineEdit()->clear();
        QTest::keyClicks(window->typeBox()->lineEdit(), QString::fromLatin1(typing.typed));
        if (typing.byReturn) {
            QTest::keyClick(window->typeBox()->lineEdit(), Qt::Key_Return);
        } else {
            // The signal is emitted directly, so the case for leaving the box doesn't depend on
            // how the platform moves the focus.
            Q_EMIT window->typeBox()->lineEdit()->editingFinished();
        }
        EXPECT_EQ(test.number(QStringLiteral("new")), QString::fromLatin1(typing.number));
    }
}

TEST_F(Editor, AMergeThroughThePickerDeletesTheEditedCharacter) {
    window->setCharacterUUID(QStringLiteral("ben"));
    window->mergeClicked();
    // The merge asks twice under the same alert name. This answer, on the editor, opens the
    // picker; the one on the picker, once anna's row is chosen, carries out the merge.
    EXPECT_EQ(answer(*window, 2), QStringLiteral("mergeCharacter"));
    auto* picker = window->findChild<SelectMergeCharacterDialog*>();
    ASSERT_TRUE(picker);
    // Row -1 means not listed: the character being merged can't be picked as its own target.
    EXPECT_EQ(picker->rows().rowOfCharacterUUID(QStringLiteral("ben")), -1);
    // Selecting the row asks.
    picker->listView()->setCurrentIndex(picker->listView()->model()->index(
        picker->rows().rowOfCharacterUUID(QStringLiteral("anna")), 0));
    EXPECT_EQ(answer(*picker, 2), QStringLiteral("mergeCharacter"));
    QApplication::processEvents();
    // The merged character is only marked as deleted; its row stays in the table.
    EXPECT_EQ(
        test.file.queryInteger("SELECT DeletedFlag FROM tblCharacter WHERE CharacterUUID = 'ben'"),
        1);
    // The name of the merged character isn't lost: it is kept as the AKA of the one that remains.
    EXPECT_EQ(
        test.column("SELECT AKA FROM tblCharacter WHERE CharacterUUID = ?", QStringLiteral("anna")),
        QStringLiteral("BEN"));
    // The scene link keeps its own key l1 and only changes its character, so anna takes over ben's
    // part in scene s1.
    EXPECT_EQ(test.column("SELECT CharacterUUID FROM tblCharacterInScene WHERE "
                          "CharacterInSceneUUID = ?",
                          QStringLiteral("l1")),
              QStringLiteral("anna"));
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

TEST_F(Editor, NotesAreDeletedByTheirOwnerOrTheFileOwnerAsAsked) {
    test.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, NoteOwnerUUID, "
        "DeletedFlag) VALUES ('n2', 'ben', 'Someone else''s note.', 'other', 0)");
    const QString me = test.production().currentUser()->participantUUID();
    test.file.execute("UPDATE tblNote SET NoteOwnerUUID = ? WHERE NoteUUID = 'n1'", {me});
    // Both rights are taken away, so the user's own ownership of a note is all that can allow
    // deleting it. This has to happen before the character is opened, as the notes are set up
    // then.
    test.setRights(false, false);
    window->setCharacterUUID(QStringLiteral("ben"));
    QListView* notes = window->notesEditing()->tvNotes();
    ASSERT_EQ(notes->model()->rowCount(), 2);
    // Looks the row up by its text, so the test doesn't depend on the order of the notes. An
    // unknown text gives -1, which makes an invalid index.
    const auto rowOf = [notes](const QString& text) {
        for (int row = 0; row < notes->model()->rowCount(); ++row) {
            if (notes->model()->index(row, 0).data().toString() == text) {
                return row;
            }
        }
        return -1;
    };
    notes->setCurrentIndex(notes->model()->index(rowOf(QStringLiteral("Someone else's note.")), 0));
    // n2 belongs to someone else, so choosing it hides the delete button. The next choice, the
    // user's own n1, brings it back.
    EXPECT_FALSE(!window->notesEditing()->cmdDeleteNote()->isHidden());
    notes->setCurrentIndex(notes->model()->index(rowOf(QStringLiteral("Needs a limp.")), 0));
    ASSERT_TRUE(!window->notesEditing()->cmdDeleteNote()->isHidden());
    window->notesEditing()->cmdDeleteNote()->click();
    // The choice moves to the other note while the question is open. The answer must still delete
    // n1, the note that was asked about, and leave n2 alone.
    notes->setCurrentIndex(notes->model()->index(rowOf(QStringLiteral("Someone else's note.")),
                                                 0));  // moves before "Yes"
    EXPECT_EQ(answer(*window, 2), QStringLiteral("deleteNote"));
    EXPECT_EQ(test.file.queryInteger("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'n1'"), 1);
    EXPECT_EQ(test.file.queryInteger("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'n2'"), 0);
    EXPECT_EQ(notes->model()->rowCount(), 1);
}

TEST_F(Editor, ANoteAddedThroughItsSheetIsTheUsersAndFollowsTheCharactersNotes) {
    // The note already stored gets sort order 4, so the new one has to be given 5 to follow it.
    test.file.execute("UPDATE tblNote SET SortOrder = 4 WHERE NoteUUID = 'n1'");
    window->setCharacterUUID(QStringLiteral("ben"));
    window->notesEditing()->cmdAddNote()->click();
    auto* sheet = window->findChild<AddEditNoteSheet*>();
    ASSERT_TRUE(sheet);
    sheet->txtNote()->setPlainText(QStringLiteral("Carries a cane."));
    sheet->chkPrivate()->setChecked(true);
    sheet->cmdSave()->click();
    EXPECT_EQ(window->notesEditing()->tvNotes()->model()->rowCount(), 2);
    const QString me = test.production().currentUser()->participantUUID();
    // The three values are joined by colons: the current user as owner, 1 for private and 5 for
    // the sort order.
    EXPECT_EQ(test.file.queryText("SELECT NoteOwnerUUID || ':' || PrivateFlag || ':' || SortOrder "
                                  "FROM tblNote WHERE Note = 'Carries a cane.'"),
              me + QStringLiteral(":1:5"));
    // The tab is found by its title, so the picture doesn't depend on the order of the tabs.
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        if (window->tabs()->tabText(tab) == QStringLiteral("Notes")) {
            window->tabs()->setCurrentIndex(tab);
        }
    }
    const Screenshot shot = saveScreenshot(window, QStringLiteral("characters/note_added"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Carries a cane.")));
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

TEST_F(Editor, AnActorChosenInThePickerIsCast) {
    // Two actors have type 1 and one has type 2. The keys run against the names, Ahola being a2
    // and Saari a1, so an order by key would fail the check of row 0.
    test.file.execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) VALUES "
        "('a2', 'Olli', 'Ahola', 1, 0), ('a1', 'Eeva', 'Saari', 1, 0), "
        "('a3', 'Ulla', 'Salo', 2, 0)");
    window->setCharacterUUID(QStringLiteral("ben"));
    ActorsViewController* picker = window->selectActorClicked();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->lblHeading()->text(), QStringLiteral("Select Cast Actor"));
    // Cast actors only, by last name; the search is a prefix of the last name.
    ASSERT_EQ(picker->list().rows().size(), 2u);
    EXPECT_EQ(picker->list().rowText(0), QStringLiteral("Ahola, Olli"));
    // "sa" in lower case matches Saari. Salo begins with it as well but has the other actor type,
    // so the search must work on the cast actors only and leave one row.
    picker->tfSearch()->setText(QStringLiteral("sa"));
    ASSERT_EQ(picker->list().rows().size(), 1u);
    const Screenshot shot = saveScreenshot(picker, QStringLiteral("characters/actors_picker"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Select Cast Actor")));
    EXPECT_TRUE(shot.shows(QStringLiteral("sa")));
    // Row 0 now means the filtered list, so it is Saari, a1. Choosing the row stores the actor
    // with no further step in the editor.
    picker->selectRow(0);
    EXPECT_EQ(test.column("SELECT ActorUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("ben")),
              QStringLiteral("a1"));
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

TEST_F(Editor, FilesAndTextDroppedOnTheAttachmentsBecomeAttachments) {
    window->setCharacterUUID(QStringLiteral("ben"));
    TempFolder folder;
    const QString path = folder.path() + QStringLiteral("/Costume notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Red scarf");
    // The file is closed before it is dropped, so its text is written out in full when the drop
    // reads it.
    file.close();
    QMimeData files;
    // The second address is the folder itself. A folder makes no attachment, so the drop of two
    // addresses returns 1.
    files.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.path())});
    EXPECT_EQ(window->notesEditing()->dropOnAttachments(&files), 1);
    QMimeData text;
    text.setText(QStringLiteral("Limps on the left {always}"));
    EXPECT_EQ(window->notesEditing()->dropOnAttachments(&text), 1);
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->rowCount(), 2);
    // The description comes from the file's name without its ending: "Costume notes.txt" becomes
    // "Costume notes".
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->index(0, 0).data().toString(),
              QStringLiteral("Costume notes"));
    // The dropped text is stored with a backslash before each brace, and the percent signs allow
    // for whatever stands around it. SQLite's LIKE has no escape character unless one is named, so
    // the backslashes in the pattern match themselves. The cast lets the stored bytes be compared
    // as text.
    EXPECT_EQ(
        test.file.queryInteger("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = 'ben' AND "
                               "Description = 'Dropped Text' AND CAST(FileObject AS TEXT) LIKE "
                               "'%Limps on the left \\{always\\}%'"),
        1);
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

TEST_F(Editor, TheAttachmentsListShowsPublicAndTheUsersOwnPrivateOnes) {
    const QString me = test.production().currentUser()->participantUUID();
    // Of the three attachments only 'theirs' is both private and another user's, so it is left
    // out. Public is inserted first but listed after Mine, which shows the order is by
    // description.
    test.file.execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, AttachmentOwnerUUID, Description, "
        "PrivateFlag) VALUES ('pub', 'ben', 'someone', 'Public', 0), ('mine', 'ben', ?, 'Mine', "
        "1), ('theirs', 'ben', 'someone', 'Theirs', 1)",
        {me});
    window->setCharacterUUID(QStringLiteral("ben"));
    ASSERT_EQ(window->notesEditing()->tvAttachments()->model()->rowCount(), 2);
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->index(0, 0).data().toString(),
              QStringLiteral("Mine"));
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->index(1, 0).data().toString(),
              QStringLiteral("Public"));
}

TEST_F(Editor, ADroppedPhotoTakesTheProductionsDimensionWithinItsBounds) {
    window->setCharacterUUID(QStringLiteral("ben"));
    struct Case {
        const char* setting;
        int longerSide;
    };
    // A gigapixel setting, shared from another copy of the production, reads as 512.
    const Case cases[] = {{"1000000", 512}, {"1024", 1024}, {"0", 512}};
    for (const Case& c : cases) {
        // The setting changes between drops while the same window stays open, so each drop has to
        // read it anew. The value comes before the key in this call.
        ASSERT_TRUE(kestrin::setSettingValueForKey(
            test.production(), QLatin1String(c.setting),
            QString::fromLatin1(kestrin::TRMaxDroppedPhotoDimension)));
        QImage photo(300, 600, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before it is used.
        photo.fill(Qt::darkGreen);
        QMimeData dropped;
        dropped.setImageData(photo);
        EXPECT_EQ(window->notesEditing()->dropOnAttachments(&dropped), 1) << c.setting;
        // Each round leaves one more "Dropped Image" behind, and the highest rowid is the one just
        // stored.
        kestrin::Statement stored(test.file.database(),
                                  "SELECT FileObject FROM tblAttachment WHERE Description = "
                                  "'Dropped Image' ORDER BY rowid DESC LIMIT 1");
        ASSERT_EQ(stored.step(), SQLITE_ROW);
        // The photo of 300 by 600 is smaller than either limit and is still scaled, here upwards:
        // 512 gives 256 by 512 and 1024 gives 512 by 1024. The sides keep their ratio of one to
        // two.
        EXPECT_EQ(kestrin::readImageData(stored.columnBlob(0)).size(),
                  QSize(c.longerSide / 2, c.longerSide))
            << c.setting;
    }
    const TempFolder folder;
    const QString pdf = folder.writeFile(QStringLiteral("Costume plan.pdf"), "%PDF-1.4");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(pdf)});
    window->notesEditing()->dropOnAttachments(&files);
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        // The page is found by asking which one contains the attachments list, so neither its
        // title nor its place matters.
        if (window->tabs()->widget(tab)->isAncestorOf(window->notesEditing()->tvAttachments())) {
            window->tabs()->setCurrentIndex(tab);
        }
    }
    const Screenshot shot =
        saveScreenshot(window, QStringLiteral("characters/character_editor_dropped_photos"));
    // Three photos, one for each round, and the dropped PDF make four.
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->rowCount(), 4);
    EXPECT_TRUE(shot.shows(QStringLiteral("Dropped Image")));
}

TEST_F(Editor, NotesAndAttachmentsAreAddedAndEditedThroughTheirSheets) {
    window->setCharacterUUID(QStringLiteral("ben"));
    EntityNotesEditing* editing = window->notesEditing();
    AddEditNoteSheet* noteSheet = editing->addNote();
    noteSheet->txtNote()->setPlainText(QStringLiteral("Carries a lantern."));
    noteSheet->chkPrivate()->setChecked(true);
    noteSheet->save();
    const QString me = test.production().currentUser()->participantUUID();
    // The owner's key and the flag are joined with nothing between them, so the expected text is
    // the key followed directly by 1.
    EXPECT_EQ(test.column("SELECT NoteOwnerUUID || PrivateFlag FROM tblNote WHERE Note = ?",
                          QStringLiteral("Carries a lantern.")),
              me + QStringLiteral("1"));
    // One note comes from SetUp and one from the sheet.
    ASSERT_EQ(window->notesEditing()->tvNotes()->model()->rowCount(), 2);
    // The stored note of nobody opens only from its row's button, not by double-click.
    EXPECT_FALSE(editing->editNote(QStringLiteral("n1"), true));
    AddEditNoteSheet* edit = editing->editNote(QStringLiteral("n1"), false);
    ASSERT_TRUE(edit);
    edit->txtNote()->setPlainText(QStringLiteral("Needs a cane."));
    edit->save();
    EXPECT_EQ(test.column("SELECT Note FROM tblNote WHERE NoteUUID = ?", QStringLiteral("n1")),
              QStringLiteral("Needs a cane."));

    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("scarf.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Red scarf");
    file.close();
    AddAttachmentSheet* sheet = editing->addAttachment();
    sheet->tfDescription()->setText(QStringLiteral("Costume"));
    sheet->tfFileName()->setText(path);
    sheet->save();
    ASSERT_EQ(window->notesEditing()->tvAttachments()->model()->rowCount(), 1);
    EXPECT_EQ(window->notesEditing()->tvAttachments()->model()->index(0, 0).data().toString(),
              QStringLiteral("Costume"));
    // The key is made when the attachment is saved, so the test has to ask the list for it.
    const QString key = window->notesEditing()->attachmentKeyAt(0);
    AddAttachmentSheet* change = editing->editAttachment(key, false, true);
    ASSERT_TRUE(change);
    change->tfDescription()->setText(QStringLiteral("Costume, act two"));
    // No such file is ever written, so saving can't read it. The content "Red scarf" and the old
    // file name must both survive, while the description still changes.
    change->tfFileName()->setText(folder.filePath(QStringLiteral("missing.txt")));
    change->save();
    // The new description is kept; the file that can't be read leaves the stored one.
    EXPECT_EQ(test.column("SELECT Description || ':' || CAST(FileObject AS TEXT) || ':' || "
                          "FileName FROM tblAttachment WHERE AttachmentUUID = ?",
                          key),
              QStringLiteral("Costume, act two:Red scarf:") + path);
    // The picture is taken of the last tab and must show the new description, so the attachments
    // list has to be on that tab.
    window->tabs()->setCurrentIndex(window->tabs()->count() - 1);
    const Screenshot shot =
        saveScreenshot(window, QStringLiteral("characters/character_editor_attachment_rows"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Costume, act two")));
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// Anna's non-scene strip "Night run", following the default colours with its own fill red 10, on
// day 1 of the main unit's board "Shoot", whose calendar starts the phase on 03/02/2026, with
// Anna's `notes` for it; the editor shows Anna.
kestrin::StripPtr placeNightRun(CharactersTestFile& test, CharacterWindow& window,
                                const QString& notes = QString()) {
    kestrin::Production& production = test.production();
    // The phase and the unit are rows the production already has; they are found by their flags
    // and not inserted.
    const QString phase =
        test.file.queryText("SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");
    const QString unit = test.file.queryText("SELECT UnitUUID FROM tblUnit WHERE MainUnitFlag = 1");
    const auto calendar = insertRow<kestrin::Calendar>(production, [](kestrin::Calendar& row) {
        row.setTitle(QStringLiteral("Shooting"));
        row.setActiveFlag(1);
    });
    // The calendar's phase is what gives the strip a date: it starts on 03/02/2026, and day 1 of
    // the phase is that same date. Each row from here on needs the key of one inserted before it,
    // so the order can't be changed freely.
    insertRow<kestrin::CalendarPhase>(production, [&](kestrin::CalendarPhase& row) {
        row.setCalendarUUID(calendar->key());
        row.setPhaseUUID(phase);
        row.setStartDate(QStringLiteral("03/02/2026"));
        row.setDurationDays(10);
    });
    const auto board = insertRow<kestrin::StripBoard>(production, [&](kestrin::StripBoard& row) {
        row.setTitle(QStringLiteral("Shoot"));
        row.setNotes(QStringLiteral("Nights only"));
        row.setActiveFlag(1);
        row.setCalendarUUID(calendar->key());
        row.setPhaseUUID(phase);
        row.setUnitUUID(unit);
    });
    const auto day =
        insertRow<kestrin::StripBoardDay>(production, [&](kestrin::StripBoardDay& row) {
            row.setStripBoardUUID(board->key());
            row.setPhaseDayNumber(1);
        });
    // The strip has a colour of its own, red 10, and at the same time follows the defaults. A test
    // can tell by the two which one was drawn and which one was stored.
    const auto strip = insertRow<kestrin::Strip>(production, [](kestrin::Strip& row) {
        row.setTitle(QStringLiteral("Night run"));
        row.setStripType(3);
        row.setUsingDefaultColorsFlag(1);
        row.setStripColorRed(10);
    });
    insertRow<kestrin::StripCharacter>(production, [&](kestrin::StripCharacter& row) {
        row.setStripUUID(strip->key());
        row.setCharacterUUID(QStringLiteral("anna"));
        row.setNotes(notes);
    });
    insertRow<kestrin::StripBoardDayStrip>(production, [&](kestrin::StripBoardDayStrip& row) {
        row.setStripBoardDayUUID(day->key());
        row.setStripUUID(strip->key());
    });
    // The character is opened last, because the editor fills its strips list from the rows that
    // exist at that moment.
    window.setCharacterUUID(QStringLiteral("anna"));
    return strip;
}

// A stripboard's row says what the stripboards list says of the board: title; unit, phase and
// calendar; the phase's first day and its day count; the notes.
TEST_F(Editor, AStripboardRowShowsTheBoardAsTheStripboardsListDoes) {
    placeNightRun(test, *window);
    // The two rows are the board as a heading and the strip below it.
    ASSERT_EQ(window->stripsList()->count(), 2);
    const QStringList lines = window->stripsList()->item(0)->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Shoot"));
    EXPECT_EQ(lines[1], QStringLiteral("Main Unit   Production   Shooting"));
    // Only the start and the end of the line are checked, the first date and the count of days, so
    // whatever stands between them is left open.
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("From: ") +
        kestrin::localizedShortDateStringWithWeekdayForDays(1, QStringLiteral("03/02/2026"))))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Days: 10"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("Nights only"));
    // The strip under it, boxed in its colours.
    EXPECT_TRUE(window->stripsList()->item(1)->data(kRowBorderRole).value<QColor>().isValid());
}

// A strip that follows the default colours is drawn in the non-scene defaults with its open button
// on that fill, and its date after the date's caption; the shared strip record keeps its own
// colours, so a later save of the strip for another change stores none that the user did not
// pick.
TEST_F(Editor, AStripFollowingTheDefaultsIsDrawnInThemAndKeepsItsOwnColours) {
    // The defaults are set before the strip is placed, because opening the character at the end of
    // placeNightRun already draws the list. The loop's pairs hold the key first, but the call
    // takes the value first.
    for (const auto& [key, value] : {std::pair{kestrin::TRNonSceneBackgroundColorRed, "40"},
                                     {kestrin::TRNonSceneBackgroundColorGreen, "40"},
                                     {kestrin::TRNonSceneBackgroundColorBlue, "220"},
                                     {kestrin::TRNonSceneBackgroundColorAlpha, "255"}}) {
        ASSERT_TRUE(kestrin::setSettingValueForKey(test.production(), QString::fromLatin1(value),
                                                   QString::fromLatin1(key)));
    }
    const kestrin::StripPtr strip = placeNightRun(test, *window);
    // The record every window shares, held as a stripboard holds its strips, and the list filled
    // again over it.
    kestrin::RetainedRecords<kestrin::Strip> held(test.production());
    held.list().push_back(
        kestrin::retainRecordForUUID<kestrin::Strip>(test.production(), strip->key()));
    ASSERT_TRUE(held.list().front());
    // With the record held by the test, opening the character again fills the list over that very
    // record and not over a copy of its own.
    window->setCharacterUUID(QStringLiteral("anna"));
    window->resize(760, 560);
    window->tabs()->setCurrentWidget(window->stripsList());
    ASSERT_EQ(window->stripsList()->count(), 2);
    const QListWidgetItem* row = window->stripsList()->item(1);
    // Day 1 of the phase is its start date, so the date after the caption is 03/02/2026 in the
    // short local form.
    EXPECT_EQ(row->text(),
              QStringLiteral("Night run   Scheduled: ") +
                  kestrin::localizedShortDateStringForDays(1, QStringLiteral("03/02/2026")));
    // The row's fill is the default from the settings, not a colour made with the strip's own red
    // of 10.
    EXPECT_EQ(row->background().color(), QColor(40, 40, 220));
    const Screenshot shot =
        saveScreenshot(window, QStringLiteral("characters/character_editor_default_colour_strip"));
    EXPECT_TRUE(listRowButtonStandsOnItsFill(window->stripsList(), 1));

    // Saved for another change, as the strip editor saves it.
    held.list().front()->setTitle(QStringLiteral("Night drive"));
    // Saving writes the record as it stands in memory. Had the drawing put the default into it,
    // the title's save would store red 40, and the query below would not find 10.
    ASSERT_TRUE(held.list().front()->save());
    EXPECT_EQ(test.file.queryInteger("SELECT StripColorRed FROM tblStrip WHERE StripUUID = ?",
                                     {strip->key()}),
              10);
}

// A strip row's title and date take the strip's text colour; the character's notes under them
// keep the list's own.
TEST_F(Editor, AStripRowsNotesKeepTheListsTextColour) {
    // The text is set to yellow on a blue fill, two colours far enough from each other and from a
    // dark list text to be told apart pixel by pixel.
    for (const auto& [key, value] : {std::pair{kestrin::TRNonSceneBackgroundColorRed, "40"},
                                     {kestrin::TRNonSceneBackgroundColorGreen, "40"},
                                     {kestrin::TRNonSceneBackgroundColorBlue, "220"},
                                     {kestrin::TRNonSceneBackgroundColorAlpha, "255"},
                                     {kestrin::TRNonSceneTextColorRed, "255"},
                                     {kestrin::TRNonSceneTextColorGreen, "255"},
                                     {kestrin::TRNonSceneTextColorBlue, "0"},
                                     {kestrin::TRNonSceneTextColorAlpha, "255"}}) {
        ASSERT_TRUE(kestrin::setSettingValueForKey(test.production(), QString::fromLatin1(value),
                                                   QString::fromLatin1(key)));
    }
    placeNightRun(test, *window, QStringLiteral("Limps all night long"));
    window->resize(760, 560);
    window->tabs()->setCurrentWidget(window->stripsList());
    QListWidget* list = window->stripsList();
    ASSERT_EQ(list->count(), 2);
    QListWidgetItem* row = list->item(1);
    // The notes have to be on a line of their own, since the measuring below takes the upper half
    // of the row for the title and the lower half for the notes.
    ASSERT_TRUE(row->text().endsWith(QStringLiteral("\nLimps all night long")));
    // A selected row may be painted in highlight colours, which would upset the counts.
    list->clearSelection();
    const QRect rect = list->visualItemRect(row);
    // visualItemRect gives the row in the viewport's coordinates, so it is the viewport that is
    // grabbed, not the list with its frame.
    const QImage picture = list->viewport()->grab().toImage();
    // Inside the border, left of the open button; the title's line above the middle, the notes'
    // below it.
    const QRect inside(rect.left() + 3, rect.top() + 3,
                       RowButtonDelegate::buttonRect(rect).left() - 4 - rect.left(),
                       rect.height() - 6);
    // Counts the pixels of an area that pass the test `is`. Both loops include their end, because
    // bottom() and right() of a QRect are the last row and column inside it.
    const auto count = [&picture](const QRect& area, auto is) {
        int pixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                pixels += is(picture.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return pixels;
    };
    // The limits leave room for the softened edges of the letters. The fill of 40, 40, 220 passes
    // neither test: its red is too low for yellow and its blue too high for dark.
    const auto yellow = [](const QColor& c) {
        return c.red() > 200 && c.green() > 200 && c.blue() < 100;
    };
    const auto dark = [](const QColor& c) {
        return c.red() < 90 && c.green() < 90 && c.blue() < 90;
    };
    // The title's area ends one pixel row above the centre and the notes' area starts one below
    // it. The centre row belongs to neither, so the two can't share a pixel.
    const QRect title(inside.left(), inside.top(), inside.width(),
                      rect.center().y() - inside.top());
    const QRect notes(inside.left(), rect.center().y() + 1, inside.width(),
                      inside.bottom() - rect.center().y());
    // How many pixels a text covers depends on the font, so the checks ask only for some or none:
    // yellow and no dark in the title, dark and no yellow in the notes.
    EXPECT_GT(count(title, yellow), 0);
    EXPECT_EQ(count(title, dark), 0);
    EXPECT_EQ(count(notes, yellow), 0);
    EXPECT_GT(count(notes, dark), 0);
    saveScreenshot(window, QStringLiteral("characters/character_editor_strip_notes"));
}

}  // namespace
}  // namespace tarvo::test
