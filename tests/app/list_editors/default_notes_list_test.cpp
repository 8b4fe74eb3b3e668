// The default notes list on real production and master files: notes hung on the call sheets'
// note holder, a new one after the list's highest order, every text stored, no holder no notes,
// Add and Delete for the file owner, a schedule owner or a paperwork PA while any user edits and
// drags, and the window driven through its buttons, note sheet and delete alert.

#include "app/list_editors/default_note_entries.h"
#include "app/list_editors/default_notes_kind.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/crew/current_user.h"
#include "support/app/row_clicks.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace tarvo {
namespace {

// Both files with one note holder each and no notes. A note belongs to the list through its
// EntityUUID, which must equal the key of the holder, a default note row of NoteType 1. The tests
// put in their own notes, so the orders and counts they expect start from nothing.
struct DefaultNotesFixture {
    DefaultNotesFixture() {
        // Needed before participant() is called, since that reads the current user without a null
        // check. The user is the file's owner, which the test of roles has to undo.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The production file comes with its holder, so the key is looked up and not inserted as
        // in the master.
        holder = file.queryText(
            "SELECT DefaultNoteUUID FROM tblDefaultNote WHERE NoteType = 1 AND DeletedFlag = 0");
        // A master file holds its holder from its first open on.
        master.execute(
            "INSERT INTO tblMasterDefaultNote (MasterDefaultNoteUUID, NoteType, DeletedFlag) "
            "VALUES ('master-holder', 1, 0)");
        masterHolder = master.queryText(
            "SELECT MasterDefaultNoteUUID FROM tblMasterDefaultNote WHERE NoteType = 1");
        // With an empty key the notes would be hung on nothing, and the tests would fail later in
        // ways that are harder to read.
        EXPECT_FALSE(holder.isEmpty());
        EXPECT_FALSE(masterHolder.isEmpty());
        file.execute("DELETE FROM tblNote");
        master.execute("DELETE FROM tblMasterNote");
    }
    // Notes "key:order" on the holder of the mode.
    void addNotes(bool masterMode, const QStringList& keysAndOrders) {
        // Each entry gives key and order, and the key doubles as the text: "a:1" becomes note 'a'
        // with the text "a" and the order 1. The colon is required, since parts[1] is read without
        // a check.
        for (const QString& keyAndOrder : keysAndOrders) {
            const QStringList parts = keyAndOrder.split(QLatin1Char(':'));
            if (masterMode) {
                master.execute(
                    "INSERT INTO tblMasterNote (MasterNoteUUID, EntityUUID, CreatedDate, Note, "
                    "PrivateFlag, SortOrder, DeletedFlag) VALUES (?, ?, '2025-01-02 00:00:00', ?, "
                    "0, ?, 0)",
                    {parts[0], masterHolder, parts[0], parts[1]});
            } else {
                // The owner is 'someone', not the current user, so these notes count as another
                // person's. The window test relies on this when it looks for the edit button.
                file.execute(
                    "INSERT INTO tblNote (NoteUUID, EntityUUID, NoteOwnerUUID, CreatedDate, Note, "
                    "PrivateFlag, SortOrder, DeletedFlag) VALUES (?, ?, 'someone', '2025-01-02 "
                    "00:00:00', "
                    "?, 0, ?, 0)",
                    {parts[0], holder, parts[0], parts[1]});
            }
        }
    }
    // A master list gets no production file, and a production list gets both. refresh loads the
    // rows, so notes put in by SQL should be there before this is called.
    PickList list(bool masterMode) {
        PickList made = makePickList(defaultNotesKind(), masterMode ? nullptr : &file.production(),
                                     &master.masterData(), QStringLiteral("u1"), masterMode);
        made.refresh();
        return made;
    }
    QString participant() { return file.production().currentUser()->participantUUID(); }
    // "entity|owner|date|text|private|order" of the production note.
    QString noteRow(const QString& key) {
        // There is no ifnull here, so a NULL in any column makes the whole result NULL. A note
        // text containing '|' would shift the parts for callers that split the row.
        return file.queryText(
            "SELECT EntityUUID || '|' || NoteOwnerUUID || '|' || CreatedDate || '|' || Note || '|' "
            "|| PrivateFlag || '|' || SortOrder FROM tblNote WHERE NoteUUID = ?",
            {key});
    }
    test::ProductionFile file;
    test::MasterFile master;
    QString holder;
    QString masterHolder;
};

// Both modes run on both sets of notes, and each add is then checked in the table itself.
TEST(DefaultNotesList, ANewNoteFollowsTheListsHighestOrderAndIsListedLast) {
    // The orders 1, 2 and 5 have a gap on purpose: the next order is 6, one past the highest,
    // where counting the notes would give 4.
    const struct {
        QStringList notes;
        qint64 order;
    } cases[] = {{{}, 1},
                 {{QStringLiteral("a:1"), QStringLiteral("b:2"), QStringLiteral("c:5")}, 6}};
    for (const bool masterMode : {false, true}) {
        for (const auto& shown : cases) {
            SCOPED_TRACE(
                (shown.notes.join(QLatin1Char(' ')) + (masterMode ? " master" : "")).toStdString());
            // A new fixture for each case, so that no note or order is carried over from the one
            // before.
            DefaultNotesFixture f;
            f.addNotes(masterMode, shown.notes);
            // A note of the production's other records counts for nothing.
            f.file.execute(
                "INSERT INTO tblNote (NoteUUID, EntityUUID, SortOrder) VALUES ('x', 'elsewhere', "
                "40)");
            PickList list = f.list(masterMode);
            ASSERT_EQ(list.count(), shown.notes.size());
            int row = -1;
            // Any text is a note, the empty one too.
            ASSERT_EQ(list.add(QString(), &row), PickList::SaveResult::Saved);
            // The count already includes the new note, so this is the last row.
            EXPECT_EQ(row, list.count() - 1);
            const QString key = list.keyAt(row);
            if (masterMode) {
                // The two bars together stand around the empty text. It has to be stored as an
                // empty text and not as NULL, which would make the joined result NULL.
                EXPECT_EQ(f.master.queryText("SELECT EntityUUID || '|' || Note || '|' || "
                                             "PrivateFlag || '|' || SortOrder FROM tblMasterNote "
                                             "WHERE MasterNoteUUID = ?",
                                             {key}),
                          QStringLiteral("%1||0|%2").arg(f.masterHolder).arg(shown.order));
            } else {
                // QString's split keeps empty parts by default, so the empty note text still
                // counts as one of the six.
                const QStringList stored = f.noteRow(key).split(QLatin1Char('|'));
                ASSERT_EQ(stored.size(), 6);
                EXPECT_EQ(stored[0], f.holder);
                EXPECT_EQ(stored[1], f.participant());
                // The creation time depends on when the test runs, so only the form of the date is
                // checked.
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d"))
                                .match(stored[2])
                                .hasMatch())
                    << stored[2].toStdString();
                // The last three parts are the text, the private flag and the order.
                EXPECT_EQ(stored.mid(3), (QStringList{QString(), QStringLiteral("0"),
                                                      QString::number(shown.order)}));
            }
            // Two notes may say the same.
            EXPECT_EQ(list.add(QString(), &row), PickList::SaveResult::Saved);
        }
    }
}

// Without a holder there is no key to list by, and an empty key must not be used in its place.
TEST(DefaultNotesList, WithNoHolderOfTheTypeNothingIsListedOrAddedUnderAnEmptyKey) {
    DefaultNotesFixture f;
    f.addNotes(false, {QStringLiteral("a:1")});
    // This note's EntityUUID is empty, so a list that searched with an empty holder key would show
    // it.
    f.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, SortOrder, DeletedFlag) VALUES ('blank', '', "
        "1, 0)");
    // Every holder is moved to type 2 before the list is made, which leaves none of type 1 to
    // find.
    f.file.execute("UPDATE tblDefaultNote SET NoteType = 2");
    PickList list = f.list(false);
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.mayAdd());
    // The refusal comes from add itself, not just from mayAdd, and the caller may pass no place
    // for the row.
    EXPECT_EQ(list.add(QStringLiteral("Lost"), nullptr), PickList::SaveResult::WriteFailed);
    // The two are 'a' and 'blank', both inserted above, so the refused add wrote nothing.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblNote"), 2);
}

TEST(DefaultNotesList, AddAndDeleteAreForTheOwnerAScheduleOwnerOrAPaperworkPaWhileAnyUserEdits) {
    // Role 0 stands for a user with no role at all; the flag beside each number says whether Add
    // and Delete are allowed.
    const struct {
        qint64 role;
        bool edits;
    } roles[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, true}, {5, false}};
    for (const auto& held : roles) {
        SCOPED_TRACE(held.role);
        DefaultNotesFixture f;
        f.addNotes(false, {QStringLiteral("a:1"), QStringLiteral("b:2")});
        // The fixture's user owns the file, which alone would allow Add and Delete. With the flag
        // off, the result depends on the role.
        f.file.production().currentUser()->setFileOwnerFlag(0);
        if (held.role != 0) {
            // A role is reached in two steps: a unit membership 'm1' for the participant, then the
            // role row on that membership.
            f.file.execute(
                "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID, "
                "DeletedFlag) VALUES ('m1', 'unit', ?, 0)",
                {f.participant()});
            f.file.execute(
                "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, "
                "UnitParticipantUUID, UnitRoleType, DeletedFlag) VALUES ('r1', 'm1', ?, 0)",
                {QString::number(held.role)});
        }
        PickList list = f.list(false);
        EXPECT_EQ(list.mayAdd(), held.edits);
        EXPECT_EQ(list.mayDelete(0), held.edits);
        // Row -1 means no row, and it can't be deleted even by a user who may delete.
        EXPECT_FALSE(list.mayDelete(-1));
        // Editing and dragging are expected to work on every pass of the loop, including those
        // where Add and Delete are refused.
        EXPECT_EQ(list.edit(QStringLiteral("a"), QStringLiteral("Lunch at one"), QVariantMap()),
                  PickList::SaveResult::Saved);
        // A dragged note is named by the prefix "DefaultNote:" and its key. Dropping 'b' at row 0
        // puts it before 'a', and the orders are written anew as 1 and 2.
        EXPECT_FALSE(list.acceptDrop({QStringLiteral("DefaultNote:b")}, 0).empty());
        EXPECT_EQ(f.file.queryText("SELECT group_concat(Note || ':' || SortOrder, ' ') FROM "
                                   "(SELECT * FROM tblNote ORDER BY SortOrder)"),
                  QStringLiteral("b:1 Lunch at one:2"));
    }
}

TEST(DefaultNotesList, NotesOfOneOrderAreListedByCreatedDateThenTextIgnoringCase) {
    DefaultNotesFixture f;
    // Each row tests one step of the sorting. 'first' has the latest date but order 0, so the
    // order comes first. 'late' has the text "a" but a later date, so the date comes before the
    // text. 'ant' must precede 'Bee', which a comparison by character codes would reverse, as 'B'
    // is 66 and 'a' is 97. 'gone' is deleted and must not appear.
    f.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, CreatedDate, Note, SortOrder, DeletedFlag) "
        "VALUES ('late', ?1, '2025-03-01 00:00:00', 'a', 1, 0), ('bee', ?1, '2025-01-01 00:00:00', "
        "'Bee', 1, 0), ('ant', ?1, '2025-01-01 00:00:00', 'ant', 1, 0), ('first', ?1, "
        "'2025-09-09 00:00:00', 'z', 0, 0), ('gone', ?1, '2025-01-01 00:00:00', 'gone', 0, 1)",
        {f.holder});
    PickList list = f.list(false);
    QStringList keys;
    for (int row = 0; row < list.count(); ++row) {
        keys.append(list.keyAt(row));
    }
    EXPECT_EQ(keys.join(QLatin1Char(' ')), QStringLiteral("first ant bee late"));
}

// Shows the list's window for one test and closes it at the end. It uses the fixture's files by
// address, so it must be declared after the fixture and is then destroyed before it.
struct NotesWindow {
    explicit NotesWindow(DefaultNotesFixture& f, bool masterMode = false)
        : window(defaultNotesKind(), masterMode ? nullptr : &f.file.production(),
                 &f.master.masterData(), QStringLiteral("u1"), masterMode) {
        // The window is a member of this struct, so Qt must not delete it on close; the destructor
        // closes it and the member is destroyed right after.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.refreshView();
        window.show();
    }
    ~NotesWindow() { window.close(); }
    ListEditorViewController* content() { return window.contentViewController(); }
    QRect rowRect(int row) {
        return content()->tableView()->visualRect(content()->model().index(row));
    }
    void doubleClickRow(int row) { test::doubleClickRow(content()->tableView(), row); }
    // Types into a sheet that is already open and saves it. A failed ASSERT here leaves only this
    // helper and the test goes on, so callers check the outcome themselves.
    void saveSheet(const QString& text) {
        AddEditNoteSheet* sheet = content()->noteSheet();
        ASSERT_TRUE(sheet);
        sheet->txtNote()->setPlainText(text);
        sheet->cmdSave()->click();
    }
    ListEditorWindowController window;
};

// A single note 'a' by another user is the starting point, and each later step depends on the
// notes the earlier ones left behind.
TEST(DefaultNotesWindow, AddEditCancelAndDeleteThroughTheButtonsSheetAndAlert) {
    DefaultNotesFixture f;
    f.addNotes(false, {QStringLiteral("a:1")});
    NotesWindow shown(f);
    ListEditorViewController* content = shown.content();
    EXPECT_EQ(content->lblHeading()->text(), QStringLiteral("Default Notes"));
    EXPECT_FALSE(content->chkSaveToMaster()->isVisible());
    ASSERT_TRUE(content->cmdAdd()->isVisible());
    content->cmdAdd()->click();
    ASSERT_TRUE(content->noteSheet());
    EXPECT_EQ(content->noteSheet()->lblTitle()->text(), QStringLiteral("Add Note"));
    EXPECT_FALSE(content->noteSheet()->chkPrivate()->isVisible());
    shown.saveSheet(QStringLiteral("Closed set: no visitors without a pass."));
    // A successful save closes the sheet, and the list holds the new note without being refreshed
    // by the test.
    ASSERT_FALSE(content->noteSheet());
    ASSERT_EQ(content->list().count(), 2);
    EXPECT_EQ(content->model().index(1).data().toString(),
              QStringLiteral("Closed set: no visitors without a pass."));
    // The new note's row is not selected, so no Delete is offered for it.
    EXPECT_TRUE(content->tableView()->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(content->cmdDelete()->isVisible());
    // The user's own note has its edit button; another's does not.
    EXPECT_TRUE(content->model().index(1).data(NoteRowDelegate::EditableRole).toBool());
    // Row 0 is 'a', owned by 'someone'. The missing button does not stop editing: a double click
    // on the same row opens the sheet below.
    EXPECT_FALSE(content->model().index(0).data(NoteRowDelegate::EditableRole).toBool());

    // An edit cancelled is forgotten: Add then makes a new note and the first keeps its text.
    shown.doubleClickRow(0);
    ASSERT_TRUE(content->noteSheet());
    EXPECT_EQ(content->noteSheet()->lblTitle()->text(), QStringLiteral("Edit Note"));
    EXPECT_EQ(content->noteSheet()->txtNote()->toPlainText(), QStringLiteral("a"));
    content->noteSheet()->txtNote()->setPlainText(QStringLiteral("changed"));
    // If the edited row were still remembered after this, the next save would write "Third" over
    // 'a' and not add a note.
    content->noteSheet()->cancel();
    content->cmdAdd()->click();
    shown.saveSheet(QStringLiteral("Third"));
    // The inner query sorts the notes first, so the joined text shows them in list order: 'a'
    // unchanged, then the two added ones.
    EXPECT_EQ(f.file.queryText("SELECT group_concat(Note, ' ') FROM (SELECT * FROM tblNote "
                               "ORDER BY SortOrder)"),
              QStringLiteral("a Closed set: no visitors without a pass. Third"));
    shown.doubleClickRow(0);
    shown.saveSheet(QStringLiteral("Call time is shooting call."));
    // Section 3, counted from 0, is the note text in the joined row.
    EXPECT_EQ(f.noteRow(QStringLiteral("a")).section(QLatin1Char('|'), 3, 3),
              QStringLiteral("Call time is shooting call."));

    // Delete is offered only once a row is selected, so the row is selected directly before the
    // button is looked for.
    content->tableView()->selectionModel()->select(content->model().index(0),
                                                   QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(content->cmdDelete()->isVisible());
    test::saveScreenshot(&shown.window, QStringLiteral("list_editors/default_notes"));
    content->cmdDelete()->click();
    ASSERT_TRUE(content->popover());
    auto* alert = qobject_cast<AlertViewController*>(content->popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("Are you sure you want to delete this note?"));
    // Button 2 is the one that confirms: the list goes from three notes to two.
    alert->button(2)->click();
    EXPECT_EQ(content->list().count(), 2);
    // Deleting sets the flag and keeps the row in the table, so the note can still be queried by
    // its key.
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'a'"), 1);
    // Reading the list again shows that the note stays away after a reload and was not just
    // dropped from the rows in memory.
    content->refreshView();
    EXPECT_EQ(content->list().rowOf(QStringLiteral("a")), -1);
}

TEST(DefaultNotesWindow, OnlyTheFirstKindOfNoteListsAndOffersButtons) {
    DefaultNotesFixture f;
    f.addNotes(false, {QStringLiteral("a:1")});
    NotesWindow shown(f);
    ListEditorViewController* content = shown.content();
    ASSERT_TRUE(content->cmbType());
    EXPECT_EQ(content->list().count(), 1);
    // Index -1 leaves the combo box with no type chosen, which must empty the list and hide Add.
    content->cmbType()->setCurrentIndex(-1);
    EXPECT_EQ(content->list().count(), 0);
    EXPECT_FALSE(content->cmdAdd()->isVisible());
    // Called directly because the button is hidden; the method has to refuse by itself, as other
    // callers could reach it without the button.
    content->addEntry();
    EXPECT_FALSE(content->noteSheet());
    // Choosing the first type again brings back the note and the button, so the change of type
    // lost nothing.
    content->cmbType()->setCurrentIndex(0);
    EXPECT_EQ(content->list().count(), 1);
    EXPECT_TRUE(content->cmdAdd()->isVisible());
}

// The same window in master mode, with its own heading and sheet titles.
TEST(DefaultNotesWindow, TheMasterListAddsSavedNotesOnTheMasterHolder) {
    DefaultNotesFixture f;
    f.addNotes(true, {QStringLiteral("m:3")});
    NotesWindow shown(f, true);
    ListEditorViewController* content = shown.content();
    EXPECT_EQ(content->lblHeading()->text(), QStringLiteral("Master Default Notes"));
    content->cmdAdd()->click();
    ASSERT_TRUE(content->noteSheet());
    EXPECT_EQ(content->noteSheet()->lblTitle()->text(), QStringLiteral("Add Saved Note"));
    shown.saveSheet(QStringLiteral("Master note"));
    // The new note takes order 4, one past the 3 of 'm', and is found under the master holder's
    // key.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(Note || ':' || SortOrder, ' ') FROM (SELECT "
                                 "* FROM tblMasterNote WHERE EntityUUID = ? ORDER BY SortOrder)",
                                 {f.masterHolder}),
              QStringLiteral("m:3 Master note:4"));
    shown.doubleClickRow(0);
    ASSERT_TRUE(content->noteSheet());
    EXPECT_EQ(content->noteSheet()->lblTitle()->text(), QStringLiteral("Edit Saved Note"));
    test::saveScreenshot(content->noteSheet()->window(),
                         QStringLiteral("list_editors/default_notes_master_sheet"));
    content->noteSheet()->cancel();
    // The production table was emptied by the fixture and must still be empty, so the master list
    // wrote nothing to the production file.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblNote"), 0);
}

}  // namespace
}  // namespace tarvo
