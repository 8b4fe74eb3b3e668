// The note sheet and the note row on a real file: the sheet's title, owner and date for a new and
// a stored note and for each kind of record, the save each kind asks for, a save that leaves the
// record to its opener, and the row's edit button, private marker and wrapped height.

#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/notes_views/text_row_height.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <cmath>
#include <functional>
#include <memory>

namespace tarvo {
namespace {

// Checks the note sheet apart from any editor, and the delegate that sizes note rows and finds
// their buttons. The sheet tests hand a sheet a record, compare what it displays, and then count
// which callback a save reaches; the counters in this class are how an ordinary save is told from
// a section save. The sheet itself stores nothing, so its opener has to read the text and private
// flag back from it. The row tests call the row delegate directly with rectangles and style
// options, and show a view only to take a screenshot.
class RecordingNoteDelegate : public AddEditNoteViewDelegate {
public:
    void addEditNoteViewWantsToCancel(AddEditNoteSheet*) override { ++cancels; }
    void addEditNoteViewWantsToSave(AddEditNoteSheet*) override { ++saves; }
    // Counted as a section save because, despite its name, this callback is also expected for
    // production, scene and cast notes.
    void addEditNoteViewWantsToSaveCallSheetTransportationNote(AddEditNoteSheet*) override {
        ++sectionSaves;
    }
    int cancels = 0;
    int saves = 0;
    int sectionSaves = 0;
};

TEST(NoteSheet, TitleOwnerAndDateOfANewAndAStoredNote) {
    test::ProductionFile file;
    ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
    const auto user = file.production().currentUser();
    ASSERT_TRUE(user);
    // The row is owned by the current user, so the stored case expects the same owner name as the
    // new one.
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID, "
        "CreatedDate, SortOrder, DeletedFlag) VALUES ('n', 'e', 'Rain cover', 1, ?, "
        "'2026-03-14 00:00:00', 1, 0)",
        {user->participantUUID()});
    const auto stored = kestrin::getRecordForUUID<kestrin::Note>(file.production(), "n");
    ASSERT_TRUE(stored);

    struct Case {
        kestrin::NotePtr note;
        QString title;
        QString text;
        QString date;
        bool isPrivate;
        bool ownerShown;
    };
    // A null note and an empty Note both give the title "Add Note", but differ otherwise: for null
    // the sheet fills in the current user and today's date, while an empty record is shown as it
    // is, with owner and date blank.
    const Case cases[] = {
        {nullptr, "Add Note", "", QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
         false, true},
        {std::make_shared<kestrin::Note>(), "Add Note", "", "", false, false},
        {stored, "Edit Note", "Rain cover",
         QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat), true, true},
    };
    for (const Case& c : cases) {
        // This constructor fills the sheet by itself; a sheet that gets its record through a
        // setter needs load() afterwards.
        AddEditNoteSheet sheet(file.production(), c.note);
        EXPECT_EQ(sheet.lblTitle()->text(), c.title);
        EXPECT_EQ(sheet.txtNote()->toPlainText(), c.text);
        EXPECT_EQ(sheet.lblOwner()->text(), c.ownerShown ? kestrin::fullName(*user) : QString());
        EXPECT_EQ(sheet.lblCreatedDate()->text(), c.date);
        EXPECT_EQ(sheet.isPrivate(), c.isPrivate);
        // Filling in stored text must not count as an edit, so Save is off in all three cases.
        EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    }
}

TEST(NoteSheet, SaveAsksTheOpenerAndChangesNoRecord) {
    test::ProductionFile file;
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, SortOrder, "
        "DeletedFlag) VALUES ('n', 'e', 'Old', 0, 1, 0)");
    const auto note = kestrin::getRecordForUUID<kestrin::Note>(file.production(), "n");
    AddEditNoteSheet sheet(file.production(), note);
    RecordingNoteDelegate delegate;
    sheet.setDelegate(&delegate);
    // Setting the text from code emits textChanged just as typing does, which is enough to turn
    // Save on.
    sheet.txtNote()->setPlainText(QStringLiteral("New"));
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    // The stored flag is 0, so one click makes the sheet private while the record stays public.
    sheet.chkPrivate()->click();
    sheet.cmdSave()->click();
    EXPECT_EQ(delegate.saves, 1);
    EXPECT_EQ(sheet.noteText(), QStringLiteral("New"));
    EXPECT_TRUE(sheet.isPrivate());
    // The sheet was given this same shared record, so the old text shows that the edit stayed in
    // the widgets. The query that follows checks the table as well.
    EXPECT_EQ(note->note(), QStringLiteral("Old"));
    EXPECT_EQ(file.queryText("SELECT Note FROM tblNote WHERE NoteUUID = 'n'"), "Old");
    sheet.cancel();
    EXPECT_EQ(delegate.cancels, 1);
}

// Every kind of record the sheet takes: its title by whether the record has a key, the text
// field it shows, which of owner, date and private box it shows, and which save it asks for.
TEST(NoteSheet, EachKindShowsItsTitleTextAndFactsAndAsksForItsSave) {
    test::ProductionFile file;
    ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
    const auto user = file.production().currentUser();
    ASSERT_TRUE(user);
    // Sets the key on the record passed in, not on a copy, since the argument is a shared pointer.
    // A record declared outside the cases therefore keeps its key once its case has run:
    // masterNote still has "m" when it is used again at the end.
    const auto keyed = [](auto record, const QString& key) {
        record->setKey(key);
        return record;
    };
    const auto withNotes = [](auto record, const char* text) {
        record->setNotes(QString::fromLatin1(text));
        return record;
    };
    auto footnote = std::make_shared<kestrin::Note>();
    footnote->setNote(QStringLiteral("Closed set"));
    auto approval = std::make_shared<kestrin::CallSheetApproval>();
    approval->setParticipantUUID(user->participantUUID());
    approval->setNotes(QStringLiteral("Looks right"));
    auto masterNote = std::make_shared<kestrin::MasterNote>();
    masterNote->setNote(QStringLiteral("Saved text"));
    // A date is set on purpose, so the blank date label checked at the end cannot be put down to a
    // record without one.
    masterNote->setCreatedDate(QStringLiteral("03/14/2026"));
    masterNote->setPrivateFlag(1);
    auto stored = std::make_shared<kestrin::Note>();
    stored->setNote(QStringLiteral("Production text"));

    // TextOnly hides the owner, the date and the private box; OwnerOnly shows the owner with its
    // label; All shows everything.
    enum Facts { TextOnly, OwnerOnly, All };
    struct Case {
        const char* name;
        // Runs inside the loop, once for its case, and captures the records above by reference, so
        // they must outlive the table.
        std::function<void(AddEditNoteSheet&)> give;
        NoteKind kind;
        QString title;
        QString text;
        Facts facts;
        bool sectionSave;
    };
    // The title of the kinds that do not word their own. The header case has a key and still
    // expects it, so a key does not turn it into an edit title.
    const QString laidOut = QStringLiteral("Add Note");
    const Case cases[] = {
        {"transportation, new",
         [&](AddEditNoteSheet& sheet) {
             sheet.setCallSheetTransportationNote(
                 withNotes(std::make_shared<kestrin::CallSheetTransportationNote>(), "Vans"));
         },
         NoteKind::CallSheetTransportationNote, "Add Transportation Note", "Vans", TextOnly, true},
        {"transportation, stored",
         [&](AddEditNoteSheet& sheet) {
             sheet.setCallSheetTransportationNote(keyed(
                 withNotes(std::make_shared<kestrin::CallSheetTransportationNote>(), "Vans"), "t"));
         },
         NoteKind::CallSheetTransportationNote, "Edit Transportation Note", "Vans", TextOnly, true},
        {"footnote, stored",
         [&](AddEditNoteSheet& sheet) { sheet.setFootnote(keyed(footnote, "f")); },
         NoteKind::Footnote, "Edit Call Sheet Footnote", "Closed set", TextOnly, false},
        {"production, new",
         [&](AddEditNoteSheet& sheet) {
             sheet.setProductionNote(
                 withNotes(std::make_shared<kestrin::CallSheetProductionNote>(), "Wrap at 7"));
         },
         NoteKind::ProductionNote, "Add Production Note", "Wrap at 7", TextOnly, true},
        {"scene, stored",
         [&](AddEditNoteSheet& sheet) {
             sheet.setSceneNote(
                 keyed(withNotes(std::make_shared<kestrin::CallSheetSceneNote>(), "Sc 4"), "s"));
         },
         NoteKind::SceneNote, "Edit Scene Note", "Sc 4", TextOnly, true},
        {"cast, stored",
         [&](AddEditNoteSheet& sheet) {
             sheet.setCallSheetCastNote(
                 keyed(withNotes(std::make_shared<kestrin::CallSheetCastNote>(), "Fittings"), "c"));
         },
         NoteKind::CallSheetCastNote, "Edit Cast Note", "Fittings", TextOnly, true},
        {"approval", [&](AddEditNoteSheet& sheet) { sheet.setCallSheetApproval(approval); },
         NoteKind::CallSheetApproval, laidOut, "Looks right", OwnerOnly, false},
        {"header",
         [&](AddEditNoteSheet& sheet) {
             // Keyed, unlike the footer below, yet both expect the same title and an ordinary
             // save.
             sheet.setCallSheetHeaderNote(
                 keyed(withNotes(std::make_shared<kestrin::CallSheetHeaderNote>(), "Top"), "h"));
         },
         NoteKind::CallSheetHeaderNote, laidOut, "Top", TextOnly, false},
        {"footer",
         [&](AddEditNoteSheet& sheet) {
             sheet.setCallSheetFooterNote(
                 withNotes(std::make_shared<kestrin::CallSheetFooterNote>(), "Foot"));
         },
         NoteKind::CallSheetFooterNote, laidOut, "Foot", TextOnly, false},
        // Of several records the order of the kinds picks the one shown...
        {"saved and production note",
         [&](AddEditNoteSheet& sheet) {
             sheet.setNote(stored);
             sheet.setMasterNote(keyed(masterNote, "m"));
         },
         NoteKind::MasterNote, "Edit Saved Note", "Saved text", All, false},
        // ...while the save asked for follows any section note set.
        {"production and scene note",
         [&](AddEditNoteSheet& sheet) {
             // Here the production note decides the kind, title and text, while the scene note
             // decides the save: one section save and no ordinary one, though kind() is Note. Code
             // that picks the save from kind() would break this.
             sheet.setNote(stored);
             sheet.setSceneNote(std::make_shared<kestrin::CallSheetSceneNote>());
         },
         NoteKind::Note, "Add Note", "Production text", All, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sheet for each case, because a record left from an earlier case could win over
        // the new one. The production and the record go in before load(), which fills the widgets
        // from them.
        AddEditNoteSheet sheet;
        sheet.setProduction(&file.production());
        c.give(sheet);
        sheet.load();
        EXPECT_EQ(sheet.kind(), c.kind);
        EXPECT_EQ(sheet.lblTitle()->text(), c.title);
        EXPECT_EQ(sheet.txtNote()->toPlainText(), c.text);
        // The sheet is never shown, so isVisible() would be false for each widget; isHidden()
        // tells which ones were hidden explicitly.
        EXPECT_EQ(!sheet.lblCreatedByLabel()->isHidden(), c.facts != TextOnly);
        EXPECT_EQ(!sheet.lblOwner()->isHidden(), c.facts != TextOnly);
        EXPECT_EQ(!sheet.lblCreatedOnLabel()->isHidden(), c.facts == All);
        EXPECT_EQ(!sheet.lblCreatedDate()->isHidden(), c.facts == All);
        EXPECT_EQ(!sheet.chkPrivate()->isHidden(), c.facts == All);
        RecordingNoteDelegate delegate;
        sheet.setDelegate(&delegate);
        // Calls save() directly, since the button may be disabled while the text is unedited.
        // Exactly one of the two counters must move.
        sheet.save();
        EXPECT_EQ(delegate.sectionSaves, c.sectionSave ? 1 : 0);
        EXPECT_EQ(delegate.saves, c.sectionSave ? 0 : 1);
    }

    // The approval names its approver; a saved note of a user without a master participant
    // names "Current Owner", and its date stays unfilled.
    AddEditNoteSheet approvalSheet;
    approvalSheet.setProduction(&file.production());
    approvalSheet.setCallSheetApproval(approval);
    approvalSheet.load();
    EXPECT_EQ(approvalSheet.lblOwner()->text(), kestrin::fullName(*user));
    AddEditNoteSheet savedSheet;
    // No production is set for this sheet, so the owner name cannot come from a production's
    // current user.
    savedSheet.setMasterNote(masterNote);
    savedSheet.load();
    EXPECT_EQ(savedSheet.lblOwner()->text(), QStringLiteral("Current Owner"));
    EXPECT_EQ(savedSheet.lblCreatedDate()->text(), QString());
    EXPECT_TRUE(savedSheet.isPrivate());
}

TEST(NoteRow, EditButtonOnlyOnTheUsersNotesAndHeightFollowsTheText) {
    QStandardItemModel model;
    const QString longText = QString(QStringLiteral("A long note that wraps. ")).repeated(12);
    // Row 0 is the user's own private note, row 1 is someone else's, and row 2 holds 288
    // characters, enough to wrap at this width.
    for (const auto& [text, editable, isPrivate] :
         {std::tuple{QStringLiteral("Mine"), true, true},
          std::tuple{QStringLiteral("Theirs"), false, false}, std::tuple{longText, true, false}}) {
        auto* item = new QStandardItem(text);
        item->setData(editable, NoteRowDelegate::EditableRole);
        item->setData(isPrivate, NoteRowDelegate::PrivateRole);
        model.appendRow(item);
    }
    QListView view;
    view.resize(320, 400);
    view.setModel(&model);
    // setItemDelegate() does not take ownership; the view deletes this delegate because it is its
    // parent.
    auto* delegate = new NoteRowDelegate(&view);
    view.setItemDelegate(delegate);
    view.show();

    const QRect row(0, 0, 320, 40);
    // The same point is tried on rows 0 and 1, so only the editable role can make the answers
    // differ. The later point (30, 20) lies over the text of an editable row.
    const QPoint onButton = rowButtonRect(row, 0).center();
    EXPECT_EQ(delegate->buttonAt(model.index(0, 0), row, onButton),
              QLatin1String(NoteRowDelegate::kEditButton));
    EXPECT_EQ(delegate->buttonAt(model.index(1, 0), row, onButton), QString());
    EXPECT_EQ(delegate->buttonAt(model.index(0, 0), row, QPoint(30, 20)), QString());

    // The option carries a widget and a font but no rectangle, so the width for wrapping has to
    // come from the view.
    QStyleOptionViewItem option;
    option.widget = &view;
    option.font = view.font();
    const int shortHeight = delegate->sizeHint(option, model.index(0, 0)).height();
    const int longHeight = delegate->sizeHint(option, model.index(2, 0)).height();
    // One line of text falls under the lowest row of the shared rule, 20. The long note must then
    // exceed 60.
    EXPECT_EQ(shortHeight, 20);
    EXPECT_GT(longHeight, 3 * shortHeight);

    const test::Screenshot shot =
        test::saveScreenshot(&view, QStringLiteral("notes_views/note_rows"));
    EXPECT_EQ(shot.size, QSize(320, 400));
    EXPECT_TRUE(shot.shows(QStringLiteral("Mine")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Theirs")));
}

// Each list's rows from the height of their wrapped text: the shared rule, the rule of a
// location's, a set's and the default notes list's rows, and the strip notes pane's.
TEST(NoteRows, EachListsRuleGivesItsLowestRowAndTheTallerRowsTheirMargin) {
    // The pairs sit on both sides of each threshold. The shared rule gives 20 for a text height of
    // 19 but 25 for 20, and the label rule gives 24 for 23 but 29 for 24: each jumps by its margin
    // of 5. The strip rule has no jump: it adds 8 and never goes below 25, so 17 gives 25, 18
    // gives 26 and 40 gives 48.
    const struct {
        NoteRowDelegate::RowHeight rule;
        int textHeight;
        int row;
    } cases[] = {
        {&NoteRowDelegate::sharedRowHeight, 0, 20},  {&NoteRowDelegate::sharedRowHeight, 19, 20},
        {&NoteRowDelegate::sharedRowHeight, 20, 25}, {&NoteRowDelegate::labelRowHeight, 0, 24},
        {&NoteRowDelegate::labelRowHeight, 23, 24},  {&NoteRowDelegate::labelRowHeight, 24, 29},
        {&NoteRowDelegate::labelRowHeight, 30, 35},  {&NoteRowDelegate::stripRowHeight, 0, 25},
        {&NoteRowDelegate::stripRowHeight, 17, 25},  {&NoteRowDelegate::stripRowHeight, 18, 26},
        {&NoteRowDelegate::stripRowHeight, 40, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textHeight);
        EXPECT_EQ(c.rule(c.textHeight), c.row);
    }
    // A delegate with a rule of its own sizes its rows by it.
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Short")));
    QListView view;
    view.resize(320, 200);
    view.setModel(&model);
    // Lives on the stack although the view is its parent. It is declared after the view and so
    // destroyed first, which removes it from the view's children before the view would delete it.
    NoteRowDelegate strip(&view, &NoteRowDelegate::stripRowHeight);
    QStyleOptionViewItem option;
    option.widget = &view;
    option.font = view.font();
    // The lowest strip row; under the shared rule the same short text would give 20.
    EXPECT_EQ(strip.sizeHint(option, model.index(0, 0)).height(), 25);
}

// The strip notes pane measures a note at the list's width minus 56 points in the system font of
// size 13, whatever the list's own font.
TEST(NoteRows, AStripNoteIsMeasuredAtTheWidthLessFiftySixInTheSystemFontOfThirteen) {
    const QString text = QStringLiteral(
        "Bring the rain tower and the two hoses; the street must be wet before the first take "
        "and stay wet until the last.");
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    QListView view;
    view.resize(320, 200);
    view.setModel(&model);
    // A much smaller list font, passed in the option too, so measuring with either one would give
    // a lower height than expected.
    QFont small = view.font();
    small.setPointSizeF(6);
    view.setFont(small);
    // Created without a parent, so the test owns it.
    std::unique_ptr<NoteRowDelegate> strip(NoteRowDelegate::forStripNotes());
    QStyleOptionViewItem option;
    option.widget = &view;
    option.font = view.font();
    QFont thirteen = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    thirteen.setPointSizeF(13);
    // The viewport's width rather than the 320 of the view, which may include a frame.
    const int width = view.viewport()->width();
    // The painted height is cut to a whole number before the rule is applied: 40.9 would become 40
    // and give a row of 48, where rounding up would give 49.
    const int expected = NoteRowDelegate::stripRowHeight(static_cast<int>(
        std::trunc(paintedTextHeight(text, static_cast<float>(width - 56), thirteen))));
    // At 25 the lowest row would hide a wrong width or font, so the text has to be long enough to
    // pass it.
    EXPECT_GT(expected, 25);
    EXPECT_EQ(strip->sizeHint(option, model.index(0, 0)).height(), expected);
    view.setItemDelegate(strip.get());
    view.show();
    test::saveScreenshot(&view, QStringLiteral("notes_views/strip_note_row"));
    // The view outlives the delegate, which is declared later, so the delegate is detached before
    // it is destroyed.
    view.setItemDelegate(nullptr);
}

// A strip note runs in its measured width, never under its own Edit button: the button is
// reported where it is drawn, and a point of the text is no button.
TEST(NoteRows, AStripNotesTextNeverMeetsItsEditButton) {
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("Mine"));
    item->setData(true, NoteRowDelegate::EditableRole);
    model.appendRow(item);
    const QModelIndex mine = model.index(0, 0);
    std::unique_ptr<NoteRowDelegate> strip(NoteRowDelegate::forStripNotes());
    // 96 is the narrowest width tried at which the text must have its full measured width. At 60
    // it may be narrower, but it still must not meet the button.
    for (const int width : {60, 96, 200, 320, 700}) {
        SCOPED_TRACE(width);
        // The row starts away from the origin, so a rectangle computed without the row's own
        // offset fails the checks.
        const QRect row(10, 30, width, 40);
        const QRect text = strip->textRect(row);
        const QRect button = strip->editButtonRect(row);
        EXPECT_FALSE(text.intersects(button));
        EXPECT_GE(text.left(), row.left());
        // QRect::right() is the last column inside the rectangle, left + width - 1, so a row 320
        // wide starting at 10 ends at 329 and a button may end there too.
        EXPECT_LE(button.right(), row.right());
        if (width >= 96) {
            EXPECT_EQ(text.width(), width - NoteRowDelegate::kStripNoteMargins);
        }
        EXPECT_EQ(strip->buttonAt(mine, row, button.center()),
                  QLatin1String(NoteRowDelegate::kEditButton));
        // Takes the text's last column at the height of the button's centre, so only the
        // horizontal position keeps this point off the button.
        EXPECT_EQ(strip->buttonAt(mine, row, QPoint(text.right(), button.center().y())), QString());
    }
}

}  // namespace
}  // namespace tarvo
