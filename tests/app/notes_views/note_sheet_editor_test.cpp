// The note sheet opened on one note of a kind, on a real file: each kind added through its sheet
// and opened again on what was written, an approver's note, a saved note named for the master
// database's user, a target that names no record, and a refused write that keeps the sheet open.

#include "app/notes_views/note_sheet_editor.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace tarvo {
namespace {

// Drives the note editor the way a user would: a test opens a sheet for a target, types into it,
// clicks Save, and reads the stored row back with SQL. Each fixture test gets its own production
// file and window, and SetUp names the file's current user first, because the tests take owners
// from that user. The typing helper turns the saved signal into a key, so an empty answer means
// that no save was announced. The last test stands outside the fixture because it works on a
// master database instead of a production file.
class NoteSheetEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so tests can use currentUser()
        // without checking it.
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        window.resize(500, 400);
        window.show();
    }

    // Types the text into the editor's sheet and saves; answers the key saved() gave ("" none).
    static QString typeAndSave(NoteSheetEditor* editor, const QString& text) {
        // The spy records only what is emitted while it exists, so it is made before the click. It
        // is read with no event loop run in between, so saved() has to come from within click().
        QSignalSpy saved(editor, &NoteSheetEditor::saved);
        // A click on a disabled button does nothing, and Save starts out disabled, so the text has
        // to change first.
        editor->sheet()->txtNote()->setPlainText(text);
        editor->sheet()->cmdSave()->click();
        return saved.isEmpty() ? QString() : saved.front().front().toString();
    }

    // Members are destroyed in reverse order, so the window and the widgets it owns go before the
    // file. Keep this order, since editors are opened on the file's production.
    test::ProductionFile file;
    QWidget window;
};

// Adds a note with an empty key, then reopens it with the key that the save gave. The second save
// must answer the same key, which tells an update from a second insert. Note and Footnote both
// land in tblNote, so the closing count is 2; it would be 4 if both edits had inserted.
TEST_F(NoteSheetEditorTest, EachKindIsAddedThroughItsSheetAndOpensAgainOnWhatWasWritten) {
    const QString day = QStringLiteral("day-1");
    struct Case {
        NoteKind kind;
        // Joins both columns with '|' so that one comparison checks them together. The header and
        // footer queries append Page with no separator, so a back page note on day-1 reads "Rain
        // cover|day-1" followed by 2.
        const char* select;  // the text and owner of the row with the key
        // Title expected on reopening. Header and footer notes keep "Add Note" even when they have
        // a key.
        QString editTitle;
    };
    const Case cases[] = {
        {NoteKind::Note, "SELECT Note || '|' || EntityUUID FROM tblNote WHERE NoteUUID = ?",
         "Edit Note"},
        {NoteKind::Footnote, "SELECT Note || '|' || EntityUUID FROM tblNote WHERE NoteUUID = ?",
         "Edit Call Sheet Footnote"},
        {NoteKind::CallSheetTransportationNote,
         "SELECT Notes || '|' || StripBoardDayUUID FROM tblCallSheetTransportationNote WHERE "
         "CallSheetTransportationNoteUUID = ?",
         "Edit Transportation Note"},
        {NoteKind::ProductionNote,
         "SELECT Notes || '|' || StripBoardDayUUID FROM tblCallSheetProductionNote WHERE "
         "CallSheetProductionNoteUUID = ?",
         "Edit Production Note"},
        {NoteKind::SceneNote,
         "SELECT Notes || '|' || StripBoardDayUUID FROM tblCallSheetSceneNote WHERE "
         "CallSheetSceneNoteUUID = ?",
         "Edit Scene Note"},
        {NoteKind::CallSheetCastNote,
         "SELECT Notes || '|' || StripBoardDayUUID FROM tblCallSheetCastNote WHERE "
         "CallSheetCastNoteUUID = ?",
         "Edit Cast Note"},
        {NoteKind::CallSheetHeaderNote,
         "SELECT Notes || '|' || StripBoardDayUUID || Page FROM tblCallSheetHeaderNote WHERE "
         "CallSheetHeaderNoteUUID = ?",
         QStringLiteral("Add Note")},
        {NoteKind::CallSheetFooterNote,
         "SELECT Notes || '|' || StripBoardDayUUID || Page FROM tblCallSheetFooterNote WHERE "
         "CallSheetFooterNoteUUID = ?",
         QStringLiteral("Add Note")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The empty third value asks for a new note. The page is passed for each kind, but only
        // the header and footer queries read it back.
        NoteSheetTarget target{c.kind, day, QString(), kestrin::kCallSheetBackPage};
        auto* editor = NoteSheetEditor::open(file.production(), target, &window);
        ASSERT_TRUE(editor);
        // A QPointer turns null if the dialog is deleted, so the check after the save accepts
        // either a deleted dialog or a hidden one.
        QPointer<QDialog> dialog = SheetHost::sheetOf(editor->sheet());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        const QString key = typeAndSave(editor, QStringLiteral("Rain cover"));
        // Stops here on a failed save, because an empty key in the target below would open another
        // new note instead of the stored one.
        ASSERT_FALSE(key.isEmpty());
        const bool paged =
            c.kind == NoteKind::CallSheetHeaderNote || c.kind == NoteKind::CallSheetFooterNote;
        EXPECT_EQ(file.queryText(c.select, {key}),
                  QStringLiteral("Rain cover|day-1") + (paged ? QStringLiteral("2") : QString()));
        // Lets events queued by the save run before the dialog is checked.
        QApplication::processEvents();
        EXPECT_FALSE(dialog && dialog->isVisible());

        target.noteKey = key;
        auto* again = NoteSheetEditor::open(file.production(), target, &window);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->sheet()->lblTitle()->text(), c.editTitle);
        EXPECT_EQ(again->sheet()->txtNote()->toPlainText(), QStringLiteral("Rain cover"));
        EXPECT_EQ(typeAndSave(again, QStringLiteral("Barn")), key);
        EXPECT_TRUE(file.queryText(c.select, {key}).startsWith(QStringLiteral("Barn|")));
    }
    // A production note is the user's; the footnote's hidden private box leaves it public.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblNote WHERE NoteOwnerUUID = ? AND "
                                "PrivateFlag = 0",
                                {file.production().currentUser()->participantUUID()}),
              2);
}

TEST_F(NoteSheetEditorTest, AnApproversNoteIsStoredOnTheApproval) {
    const QString me = file.production().currentUser()->participantUUID();
    // The approval belongs to the current user, which is why the owner label is compared with that
    // user's name.
    file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, CallSheetUUID, ParticipantUUID, "
        "Notes) VALUES ('a1', 'v1', ?, 'First look')",
        {me});
    // An approval is only edited here, not created: the second value is the approval's own key,
    // and one that matches no row gives null rather than an empty sheet.
    EXPECT_FALSE(NoteSheetEditor::open(
        file.production(), {NoteKind::CallSheetApproval, QStringLiteral("none")}, &window));
    auto* editor = NoteSheetEditor::open(
        file.production(), {NoteKind::CallSheetApproval, QStringLiteral("a1")}, &window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->sheet()->txtNote()->toPlainText(), QStringLiteral("First look"));
    EXPECT_EQ(editor->sheet()->lblOwner()->text(),
              kestrin::fullName(*file.production().currentUser()));
    EXPECT_TRUE(editor->sheet()->chkPrivate()->isHidden());
    // The key answered is that of the approval row itself, and the text lands in its Notes column.
    EXPECT_EQ(typeAndSave(editor, QStringLiteral("Approved with changes to scene 4")), "a1");
    EXPECT_EQ(file.queryText("SELECT Notes FROM tblCallSheetApproval"),
              "Approved with changes to scene 4");
}

TEST_F(NoteSheetEditorTest, TargetsThatNameNoLiveRecordOpenNothing) {
    file.execute(
        "INSERT INTO tblCallSheetSceneNote (CallSheetSceneNoteUUID, StripBoardDayUUID, Notes, "
        "DeletedFlag) VALUES ('gone', 'day-1', 'Deleted', 1)");
    // In order: a row that exists but is flagged deleted, a key with no row, a new note without an
    // owner, and a master note asked of a production file.
    const NoteSheetTarget targets[] = {
        {NoteKind::SceneNote, QStringLiteral("day-1"), QStringLiteral("gone")},
        {NoteKind::Note, QStringLiteral("e"), QStringLiteral("missing")},
        {NoteKind::ProductionNote, QString()},
        {NoteKind::MasterNote, QStringLiteral("e")},
    };
    for (const NoteSheetTarget& target : targets) {
        EXPECT_FALSE(NoteSheetEditor::open(file.production(), target, &window));
    }
    // A null result alone would not show that no sheet was left behind under the window.
    EXPECT_TRUE(window.findChildren<AddEditNoteSheet*>().isEmpty());
}

TEST_F(NoteSheetEditorTest, ARefusedWriteKeepsTheSheetAndItsTextAndTellsTheUser) {
    // The trigger makes SQLite abort inserts into this one table, so the sheet opens normally and
    // the failure comes only on saving.
    file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblCallSheetCastNote BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    auto* editor = NoteSheetEditor::open(
        file.production(), {NoteKind::CallSheetCastNote, QStringLiteral("day-1")}, &window);
    ASSERT_TRUE(editor);
    QSignalSpy cancelled(editor, &NoteSheetEditor::cancelled);
    EXPECT_TRUE(typeAndSave(editor, QStringLiteral("Fittings at 9")).isEmpty());
    EXPECT_TRUE(cancelled.isEmpty());
    EXPECT_TRUE(SheetHost::sheetOf(editor->sheet())->isVisible());
    EXPECT_EQ(editor->sheet()->txtNote()->toPlainText(), QStringLiteral("Fittings at 9"));
    // Searches the descendants of each top-level widget, so the test does not depend on which
    // window the alert hangs from.
    bool told = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (auto* alert : top->findChildren<AlertViewController*>()) {
            told = told || alert->message() == QStringLiteral("The note could not be saved.");
        }
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblCallSheetCastNote"), 0);
    // The sheet must still be usable after the refusal. The spy was empty before this call, so the
    // single signal comes from it.
    editor->sheet()->cancel();
    EXPECT_EQ(cancelled.size(), 1);
}

// A saved note names the master participant of the user the master database is open for, and
// leaves its creation date unfilled.
TEST(NoteSheetEditorSaved, ASavedNoteIsNamedForTheMasterDatabasesUser) {
    test::MasterFile master;
    master.execute(
        "INSERT INTO tblMasterParticipant (MasterParticipantUUID, TarvoSystemUserUUID, "
        "FirstName, LastName) VALUES ('mp', ?, 'Outi', 'Lehto')",
        {QString::fromLatin1(test::MasterFile::kUserUUID)});
    QWidget window;
    window.show();
    // The empty key asks for a new saved note; the call below passes the stored key to edit it.
    auto* editor = NoteSheetEditor::openSaved(master.masterData(), QStringLiteral("actor"),
                                              QString(), &window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->sheet()->lblTitle()->text(), QStringLiteral("Add Saved Note"));
    EXPECT_EQ(editor->sheet()->lblOwner()->text(), QStringLiteral("Outi Lehto"));
    // One click ticks the box, which is where the 1 in the expected row comes from.
    editor->sheet()->chkPrivate()->click();
    // Repeats the steps of typeAndSave, which belongs to the fixture and is out of reach of a
    // plain TEST.
    QSignalSpy saved(editor, &NoteSheetEditor::saved);
    editor->sheet()->txtNote()->setPlainText(QStringLiteral("Allergic to cats"));
    editor->sheet()->cmdSave()->click();
    ASSERT_EQ(saved.size(), 1);
    const QString key = saved.front().front().toString();
    EXPECT_EQ(master.queryText("SELECT Note || '|' || PrivateFlag || '|' || EntityUUID FROM "
                               "tblMasterNote WHERE MasterNoteUUID = ?",
                               {key}),
              "Allergic to cats|1|actor");
    auto* again =
        NoteSheetEditor::openSaved(master.masterData(), QStringLiteral("actor"), key, &window);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sheet()->lblTitle()->text(), QStringLiteral("Edit Saved Note"));
    EXPECT_EQ(again->sheet()->lblOwner()->text(), QStringLiteral("Outi Lehto"));
    EXPECT_EQ(again->sheet()->lblCreatedDate()->text(), QString());
    EXPECT_TRUE(again->sheet()->isPrivate());
}

}  // namespace
}  // namespace tarvo
