// The strip window's notes and attachments tabs over a real production: who sees the Delete of an
// attachment (the file owner only on a strip without department, the attachment's owner, the
// strip's owner, a department head of the strip's department) and of a note (its owner alone), and
// another user's public note, which is listed but not opened by a double-click; notes in their
// sort order, the user's own dragged into a new order that is stored at once, a new note first.

#include "app/common/reorder_list_view.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

using namespace kestrin;

// Puts a strip, its notes and its attachments into a production, opens a strip window on that
// strip and checks what the panes show, allow and store. The fixture supplies one department with
// a head and a plain member, and the helpers vary who is signed in, who owns the strip and who
// owns the row. Rows are written before the window opens, so they are there when the panes first
// load. The reorder test reads both the list and tblNote, because a list that looks right proves
// nothing about what was stored.
class StripNotesPanes : public ::testing::Test {
protected:
    // The department comes first because its key goes into both participants and both memberships.
    // Head and member belong to the same unit and department and differ in the role, which only
    // the head is given explicitly.
    void SetUp() override {
        grip = f.addDepartment(QStringLiteral("Grip"), 1);
        head = f.addParticipant(QStringLiteral("Hanna"), QStringLiteral("Head"), grip);
        f.addMembership(head, f.mainUnitUUID, grip, kUnitRoleDepartmentHead);
        member = f.addParticipant(QStringLiteral("Mikko"), QStringLiteral("Member"), grip);
        f.addMembership(member, f.mainUnitUUID, grip);
    }
    // An empty department makes a strip that belongs to none. The owner is set after the strip was
    // added, so it needs a save of its own: the window is later given only the UUID, not this
    // object.
    StripPtr stripOf(const QString& department, const QString& owner) {
        auto strip = f.addStrip(QStringLiteral("Strip"), 3, department);
        strip->setStripOwnerUUID(owner);
        EXPECT_TRUE(strip->save());
        return strip;
    }
    void attach(const StripPtr& strip, const QString& owner, const QString& description) {
        test::insertRow<Attachment>(f.production(), [&](Attachment& attachment) {
            attachment.setEntityUUID(strip->stripUUID());
            attachment.setAttachmentOwnerUUID(owner);
            attachment.setDescription(description);
        });
    }
    // The permissions department is set after the sign-in, since currentUser() has to be the new
    // participant by then.
    void signInAs(const QString& participant, const QString& department) {
        f.signInAs(participant);
        f.production().currentUser()->setPermissionsDepartmentUUID(department);
    }
    // The caller holds the window, which has to stay alive while the pane and its buttons are in
    // use.
    std::unique_ptr<StripWindow> open(const StripPtr& strip, int tab) {
        auto window = std::make_unique<StripWindow>(f.production(), nullptr);
        window->setStripsList({strip->stripUUID()});
        window->setStripUUID(strip->stripUUID());
        window->show();
        window->selectTab(tab);
        return window;
    }

    // The windows are locals of the tests, so they are gone before the production they refer to.
    test::StripsFixture f;
    QString grip;
    QString head;
    QString member;
};

TEST_F(StripNotesPanes, AnAttachmentsDeleteShowsByTheStripsRules) {
    const QString owner = f.owner->participantUUID();
    // The rows are built to differ in one field from a neighbour. The first two differ in the
    // strip's department, and the third changes only the attachment's owner against the second.
    // The two head rows differ in the department again, and the two member rows in the strip's
    // owner. A wrong result therefore points at one rule.
    const struct {
        const char* name;
        QString user;
        QString stripDepartment;
        QString stripOwner;
        QString attachmentOwner;
        bool deletable;
    } cases[] = {
        {"file owner, no department", owner, QString(), member, member, true},
        {"file owner, a department's strip", owner, grip, member, member, false},
        {"file owner, own attachment on it", owner, grip, member, owner, true},
        {"department head of the strip's department", head, grip, member, member, true},
        {"department head, no department", head, QString(), member, member, false},
        {"member of the department", member, grip, owner, owner, false},
        {"owner of the strip", member, grip, member, owner, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The head keeps Grip as permissions department even in the row whose strip has none, so
        // the refusal there comes from the strip's side.
        signInAs(c.user, c.user == owner ? QString() : grip);
        // Each pass makes its own strip in the same production. The count of 1 below thus also
        // shows that attachments of earlier strips are not listed.
        const auto strip = stripOf(c.stripDepartment, c.stripOwner);
        attach(strip, c.attachmentOwner, QStringLiteral("Rigging plan"));
        const auto window = open(strip, StripWindow::Attachments);
        EntityNotesEditing* pane = window->notesPane();
        ASSERT_TRUE(pane);
        ASSERT_EQ(pane->attachmentCount(), 1);
        // With no row selected the button is hidden even for a user who may delete, so the check
        // after the selection measures the right and not a button that is simply there.
        EXPECT_FALSE(pane->cmdDeleteAttachment()->isVisibleTo(window.get()));
        pane->tvAttachments()->setCurrentIndex(pane->tvAttachments()->model()->index(0, 0));
        EXPECT_EQ(pane->cmdDeleteAttachment()->isVisibleTo(window.get()), c.deletable);
        // Just one row is both deletable and the head's, so the picture is written once and not
        // overwritten by later cases.
        if (c.deletable && c.user == head) {
            test::saveScreenshot(window.get(), QStringLiteral("strip_editor/strip-attachments"));
        }
    }
}

TEST_F(StripNotesPanes, AnotherUsersPublicNoteIsListedButNotOpenedOrDeleted) {
    const auto strip = stripOf(QString(), f.owner->participantUUID());
    test::insertRow<Note>(f.production(), [&](Note& note) {
        note.setEntityUUID(strip->stripUUID());
        note.setNoteOwnerUUID(member);
        note.setNote(QStringLiteral("Bring the dolly track."));
        note.setSortOrder(1);
    });
    const auto window = open(strip, StripWindow::Notes);
    EntityNotesEditing* pane = window->notesPane();
    ASSERT_TRUE(pane);
    ASSERT_EQ(pane->noteCount(), 1);
    QListView* list = pane->tvNotes();
    const QModelIndex row = list->model()->index(0, 0);
    // Selected first, so that a hidden Delete comes from the note's owner and not from an empty
    // selection.
    list->setCurrentIndex(row);
    // The file owner deletes no other user's note here.
    EXPECT_FALSE(pane->cmdDeleteNote()->isVisibleTo(window.get()));
    // Opening is tried in two ways: the direct call has to return null, and the real double-click
    // below has to leave no note sheet under the window.
    EXPECT_EQ(pane->editNote(pane->noteKeyAt(0), true), nullptr);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    // Lets events posted by the double-click run, so that a sheet opened with a delay would be
    // found too.
    QApplication::processEvents();
    EXPECT_FALSE(window->findChild<AddEditNoteSheet*>());
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("strip_editor/strip-notes"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Bring the dolly track.")));
}

// The user's own long note wraps beside its Edit button, never under it: a click on the end of a
// line is no click on Edit, a click on the button opens the note.
TEST_F(StripNotesPanes, AnOwnNotesTextEndsBeforeItsEditButton) {
    const QString me = f.owner->participantUUID();
    signInAs(me, QString());
    const auto strip = stripOf(QString(), me);
    test::insertRow<Note>(f.production(), [&](Note& note) {
        note.setEntityUUID(strip->stripUUID());
        note.setNoteOwnerUUID(me);
        note.setNote(QStringLiteral(
            "Wet down the whole street before the first take and keep it wet until the last; the "
            "rain tower stands at the corner of the market, the two hoses run along the kerb "
            "behind the parked cars, and the water truck waits in the yard with its engine off "
            "so that the sound department hears nothing of it during the takes."));
        note.setPrivateFlag(1);
    });
    const auto window = open(strip, StripWindow::Notes);
    EntityNotesEditing* pane = window->notesPane();
    ASSERT_TRUE(pane);
    ASSERT_EQ(pane->noteCount(), 1);
    QListView* list = pane->tvNotes();
    // The rectangles are asked of the list's own delegate, so the test follows its layout instead
    // of repeating it.
    const auto* rows = qobject_cast<const NoteRowDelegate*>(list->itemDelegate());
    ASSERT_TRUE(rows);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QRect text = rows->textRect(row);
    const QRect button = rows->editButtonRect(row);
    // In a viewport 400 pixels wide, for example, the text gets 344.
    EXPECT_EQ(text.width(), list->viewport()->width() - 56);
    EXPECT_FALSE(text.intersects(button));
    // QRect::right() is the last column inside the rectangle, so this point is the text's nearest
    // one to the button, at the button's own height. An empty name means that no button was hit.
    EXPECT_EQ(pane->noteClicks()->buttonAtPoint(QPoint(text.right(), button.center().y())),
              QString());
    EXPECT_EQ(pane->noteClicks()->buttonAtPoint(button.center()),
              QLatin1String(NoteRowDelegate::kEditButton));
    test::saveScreenshot(window.get(), QStringLiteral("strip_editor/strip-notes-own"));
}

TEST_F(StripNotesPanes, OwnNotesAreDraggedIntoANewOrderThatIsStoredAtOnce) {
    const QString me = f.owner->participantUUID();
    signInAs(me, QString());
    const auto strip = stripOf(QString(), me);
    // Returns the new row's key, from which the drag texts below are made.
    const auto addNote = [&](const QString& owner, const char* text, qint64 sortOrder) {
        return test::insertRow<Note>(f.production(),
                                     [&](Note& note) {
                                         note.setEntityUUID(strip->stripUUID());
                                         note.setNoteOwnerUUID(owner);
                                         note.setNote(QLatin1String(text));
                                         note.setSortOrder(sortOrder);
                                     })
            ->key();
    };
    // Listed by sort order, not by when they were written.
    const QString c = addNote(me, "C", 3);
    const QString a = addNote(me, "A", 1);
    const QString b = addNote(me, "B", 2);
    const QString theirs = addNote(member, "Theirs", 4);
    const auto window = open(strip, StripWindow::Notes);
    EntityNotesEditing* pane = window->notesPane();
    ASSERT_TRUE(pane);
    const auto keys = [pane] {
        QStringList shown;
        for (int row = 0; row < pane->noteCount(); ++row) {
            shown << pane->noteKeyAt(row);
        }
        return shown;
    };
    // Reads the file and not the list: note B with order 1 gives "B1". The other user's note is
    // left out, so the text covers the user's own notes alone.
    const auto storedOrders = [&] {
        return f.file().queryText(
            "SELECT group_concat(Note || SortOrder, ',') FROM (SELECT Note, SortOrder FROM "
            "tblNote WHERE NoteUUID <> ? ORDER BY SortOrder)",
            {theirs});
    };
    ASSERT_EQ(keys(), (QStringList{a, b, c, theirs}));

    // Only the user's own rows carry a drag text.
    QAbstractItemModel* model = pane->tvNotes()->model();
    // mimeData() hands a new object to its caller, hence the unique_ptr. Row 3 is the other user's
    // note and gives null.
    const std::unique_ptr<QMimeData> own(model->mimeData({model->index(0, 0)}));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text(), QStringLiteral("Note:") + a);
    EXPECT_FALSE(std::unique_ptr<QMimeData>(model->mimeData({model->index(3, 0)})));

    // The first of three dropped above row 3 lands at index 2; through the list's own signal.
    auto* list = qobject_cast<ReorderListView*>(pane->tvNotes());
    ASSERT_TRUE(list);
    // The target row is counted before the move: 3 is the gap between C and the other user's note.
    // Once A is taken out of row 0 that gap is index 2, which gives B, C, A.
    Q_EMIT list->rowsDropped({QStringLiteral("Note:") + a}, 3);
    EXPECT_EQ(keys(), (QStringList{b, c, a, theirs}));
    // The user's notes are numbered anew from 1 in their shown order: B goes from 2 to 1, C from 3
    // to 2 and A from 1 to 3.
    EXPECT_EQ(storedOrders(), QStringLiteral("B1,C2,A3"));
    // The third above the first lands at index 0.
    EXPECT_TRUE(pane->reorderNotes({QStringLiteral("Note:") + a}, 0));
    EXPECT_EQ(keys(), (QStringList{a, b, c, theirs}));
    EXPECT_EQ(storedOrders(), QStringLiteral("A1,B2,C3"));
    // Another user's note, or a text of another kind, moves nothing.
    EXPECT_FALSE(pane->reorderNotes({QStringLiteral("Note:") + theirs}, 0));
    // The key is that of an own note that could be moved, so the prefix alone causes the refusal.
    EXPECT_FALSE(pane->reorderNotes({QStringLiteral("Scene:") + c}, 0));
    EXPECT_EQ(keys(), (QStringList{a, b, c, theirs}));
    test::saveScreenshot(window.get(), QStringLiteral("strip_editor/strip-notes-reordered"));

    // An order the file refuses is told, and the list shows the file's order again.
    QStringList told;
    pane->setMessageHandler([&told](const QString&, const QString& text) { told << text; });
    // The trigger makes updates of SortOrder fail while reading still works, so the pane can fetch
    // the stored order again.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF SortOrder ON tblNote BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    // Without the trigger this move would give C, A, B.
    EXPECT_FALSE(pane->reorderNotes({QStringLiteral("Note:") + c}, 0));
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(keys(), (QStringList{a, b, c, theirs}));
    EXPECT_EQ(storedOrders(), QStringLiteral("A1,B2,C3"));
    f.file().execute("DROP TRIGGER refuse");

    // A new note keeps sort order 0 and so comes first.
    AddEditNoteSheet* sheet = pane->addNote();
    ASSERT_TRUE(sheet);
    sheet->txtNote()->setPlainText(QStringLiteral("New"));
    sheet->cmdSave()->click();
    // Order 0 sorts before 1, so the new note comes first without any other note being renumbered.
    EXPECT_EQ(storedOrders(), QStringLiteral("New0,A1,B2,C3"));
    ASSERT_EQ(pane->noteCount(), 5);
    EXPECT_EQ(pane->tvNotes()->model()->index(0, 0).data().toString(), QStringLiteral("New"));
}

}  // namespace
}  // namespace tarvo
