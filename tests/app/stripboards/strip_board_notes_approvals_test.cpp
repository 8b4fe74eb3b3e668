// Tests of a stripboard's notes and approvals tabs on real files: another participant's private
// notes stay out of the list, approvers picked in the pick-list sheet are added in one write and
// not offered again, a manual and a digital approval (both through the row's approve button) are
// announced and keep their moment, a refused log-in changes nothing, and a delete takes the
// approval the question named; the note rows' edit button only on the user's own notes and their
// heights; managers see how many approvals are awaited and from whom; with a picture of the two
// tabs.

#include "app/stripboards/strip_board_notes_approvals.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/notes_views/text_row_height.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/stripboard/strip_board_approval_row.h"
#include "app/stripboards/strip_board_approval_cell_view.h"
#include "app/stripboards/strip_board_note_row_delegate.h"
#include "app/stripboards/strip_board_notes_approvals_view.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/note.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvo {
namespace {

using namespace kestrin;

// Puts notes and approval requests for one board into a fixture production, gives the board to the
// notes and approvals view and compares what its lists show with what the tables hold. The view is
// driven by mouse releases on the list viewports, by its pick-list sheet and alerts, or directly
// through view.lists(); after a direct change reloadApprovals() runs before the rows are read.
// Cases that click or measure rows call show() first, because row geometry needs pages laid out in
// a window. The recorder posted counts the announcements, so a case can tell one write from
// several and a refusal from a change.
class StripBoardNotesApprovalsTest : public ::testing::Test {
protected:
    // Every note gets the same created date, so that date cannot decide the order in which notes
    // are listed. A failing ASSERT returns from this helper only: the test is marked failed but
    // runs on without the note.
    void addNote(const QString& owner, const QString& text, bool isPrivate) {
        Note note;
        note.setEntityUUID(f.boardA);
        note.setNoteOwnerUUID(owner);
        note.setNote(text);
        note.setPrivateFlag(isPrivate ? 1 : 0);
        ASSERT_TRUE(note.setCreatedDate(QStringLiteral("03/04/2025")));
        ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
    }
    // The participant gets a membership of the main unit with the approver role. With Ann and Bob
    // made this way the pick-list holds exactly two items, so f.owner is not offered there.
    QString approver(const QString& first) {
        const QString participant = f.addParticipant(first, QStringLiteral("Approver"));
        f.addMembership(participant, f.mainUnitUUID, QString(), kUnitRoleStripBoardApprover);
        return participant;
    }
    StripBoardPtr boardA() { return getRecordForUUID<StripBoard>(f.production(), f.boardA); }
    // Lays both tabs out in a shown window, as the stripboard window does.
    static void show(QWidget& owner, StripBoardNotesApprovalsView& view) {
        // Adding the pages to the layout makes them children of owner. The tests declare owner
        // before the view, so the view is destroyed first.
        auto* layout = new QVBoxLayout(&owner);
        layout->addWidget(view.notesPage());
        layout->addWidget(view.approvalsPage());
        owner.resize(640, 480);
        owner.show();
        ASSERT_TRUE(test::waitFor([&owner] { return owner.isVisible(); }));
    }
    static QRect rowRect(QListView* list, int row) {
        // QListView can put its layout off, and visualRect() would then answer from old positions;
        // laying out here gives the current ones. The rectangle is in viewport coordinates, which
        // click() expects.
        list->doItemsLayout();
        return list->visualRect(list->model()->index(row, 0));
    }
    // Releases the mouse over the point of the list as a click does.
    static void click(QListView* list, const QPoint& point) {
        // Only the release is sent, so the list's own press handling, which moves the current row,
        // does not run. sendEvent() delivers at once: an alert or sheet opened by the click can be
        // looked up right after it.
        QMouseEvent release(QEvent::MouseButtonRelease, point, list->viewport()->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &release);
    }
    static QPoint approvePoint(StripBoardNotesApprovalsView& view, int row) {
        // The button's place is asked of the cell view, so a change of its layout moves the click
        // along with it.
        return StripBoardApprovalCellView::approveButtonRect(rowRect(view.tvApprovals(), row))
            .center();
    }
    // Clicks the row's approve button; answers whether the row offered it.
    static bool clickApprove(StripBoardNotesApprovalsView& view, int row) {
        // The hit test comes before the click: for a row without the button no event reaches the
        // list at all.
        const QPoint point = approvePoint(view, row);
        if (view.approvalClicks()->buttonAtPoint(point) !=
            QLatin1String(StripBoardApprovalCellView::kApproveButton)) {
            return false;
        }
        click(view.tvApprovals(), point);
        return true;
    }

    // Members are built from top to bottom and destroyed in reverse, so the temporary home is
    // there before the fixture and outlives it, and the recorder, which connects to the fixture's
    // production, has to stay below f.
    test::TemporaryHome home;
    test::StripsFixture f;
    test::SignalRecorder<StripBoardChanges, const QString&> posted{
        f.production().changes<StripBoardChanges>(), &StripBoardChanges::stripBoardActiveChanged};
};

TEST_F(StripBoardNotesApprovalsTest, AnotherParticipantsPrivateNotesAreNotListed) {
    const QString other = f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew"));
    addNote(other, QStringLiteral("public of Mia"), false);
    addNote(other, QStringLiteral("private of Mia"), true);
    addNote(f.owner->participantUUID(), QStringLiteral("private of mine"), true);
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    const QAbstractItemModel* notes = view.tvNotes()->model();
    QStringList texts;
    for (int row = 0; row < notes->rowCount(); ++row) {
        texts.append(notes->index(row, 0).data().toString());
    }
    // Three notes are stored and two listed: being private hides Mia's note but not the one of
    // f.owner. The comparison covers the order too, which is not that of insertion, as Mia's
    // public note was stored first.
    EXPECT_EQ(texts, (QStringList{"private of mine", "public of Mia"}));
}

TEST_F(StripBoardNotesApprovalsTest, ApproversAreAddedTogetherAndAManualApprovalIsAnnounced) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    // The tester is attached before the board is set, so the first filling of the model is checked
    // as well; in Fatal mode a breach of the model's contract ends the test program.
    QAbstractItemModelTester tester(view.tvApprovals()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    view.setStripBoard(boardA());
    view.selectApprovers();
    StripPickListSheet* picker = view.approverPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->lblHeading()->text(), QStringLiteral("Select A Stripboard Approvers"));
    ASSERT_EQ(picker->list().items().size(), 2u);
    picker->chooseRows({0, 1});
    picker->save();
    // Two approvers chosen, one announcement: saving once per approver would count 2 here.
    EXPECT_EQ(posted.count(), 1);
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = ?", {f.boardA}),
        2);
    // Being asked is not approving: with two open requests the board does not count as approved.
    EXPECT_FALSE(isApprovedForStripBoardUUID(f.production(), f.boardA));
    EXPECT_EQ(view.tvApprovals()->model()->rowCount(), 2);
    // The approvers already asked are not offered again.
    view.selectApprovers();
    ASSERT_TRUE(view.approverPicker());
    // Ann and Bob were the only candidates, so the second sheet is empty and has nothing to save.
    EXPECT_TRUE(view.approverPicker()->list().items().empty());
    EXPECT_FALSE(view.approverPicker()->cmdSave()->isEnabled());
    view.approverPicker()->cancel();
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = ?", {f.boardA}),
        2);

    view.reloadApprovals();
    show(owner, view);
    // The bounds are widened by a second on each side, so that a click near a change of second
    // still falls between them.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The loop counts on an approved row keeping its place. If row 0 moved to the end once
    // approved, row 1 would be that same row, without a button, and the ASSERT would stop the
    // test.
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(clickApprove(view, row));
        AlertViewController* question = view.popoverAlert();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->alertName(), QStringLiteral("approveStripboard"));
        question->button(1)->click();
    }
    // One announcement for adding the approvers and one for each of the two approvals.
    EXPECT_EQ(posted.count(), 3);
    // Method 2 is the manual approval. ApprovedByUUID holds the user who clicked, not the approver
    // who was asked, so both rows name the owner.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 2 AND "
                      "ApprovedByUUID = ?",
                      {f.owner->participantUUID()}),
              2);
    EXPECT_TRUE(isApprovedForStripBoardUUID(f.production(), f.boardA));
    // An approved row shows who approved and how, and offers the button no more.
    const QModelIndex first = view.tvApprovals()->model()->index(0, 0);
    EXPECT_EQ(first.data(StripBoardApprovalCellView::ApprovedByRole).toString(),
              QStringLiteral("Aino Virtanen"));
    EXPECT_EQ(first.data(StripBoardApprovalCellView::ApprovalMethodRole).toString(),
              QStringLiteral("Manual"));
    // It keeps the moment of the click and shows its date and time.
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // The first approval in view.lists() is taken as the one shown in row 0, whose texts are
    // checked around it.
    const std::optional<QDateTime> approved = dateFromSavedDateString(f.file().queryText(
        "SELECT ApprovedDateTime FROM tblStripBoardApproval WHERE StripBoardApprovalUUID = ?",
        {view.lists().approvals().front()->stripBoardApprovalUUID()}));
    ASSERT_TRUE(approved.has_value());
    // The lower bound is cut to whole seconds, since a stored moment may lack milliseconds. A
    // click at 10:00:05.400 gives a before of 10:00:04.400, cut to 10:00:04.000, and a stored
    // 10:00:05 passes.
    EXPECT_GE(*approved, before.addMSecs(-before.time().msec()));
    EXPECT_LE(*approved, after);
    // A moment of exactly 00:00 is left out of the text comparison. For others the expected text
    // goes through the formatting functions rather than a literal, so the machine's locale does
    // not matter.
    if (approved->time() != QTime(0, 0)) {
        EXPECT_EQ(first.data(StripBoardApprovalCellView::ApprovedDateRole).toString(),
                  localizedShortDateTimeStringForDateTime(
                      dateTimeStringForTransportingFromDate(*approved)));
    }
    // An approved row fails the hit test, so no click is sent and the count stays at 3.
    EXPECT_FALSE(clickApprove(view, 0));
    EXPECT_EQ(posted.count(), 3);
}

TEST_F(StripBoardNotesApprovalsTest, APublishedProductionApprovesDigitallyOnlyAfterTheLogIn) {
    const QString ann = approver(QStringLiteral("Ann"));
    // Publishing decides the path of the approve button: from here a click goes through the
    // account verifier, and the approval is stored with method 1 without an alert being answered.
    f.publish();
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    ASSERT_TRUE(view.lists().addApprovers({ann}));
    view.reloadApprovals();
    // Drops whatever adding the approver announced, so the counts below belong to the approve
    // clicks alone.
    posted.clear();
    bool loggedIn = false;
    // The verifier captures loggedIn by reference, so setting the variable later changes its
    // answer without installing another one.
    view.setAccountVerifier([&loggedIn] { return loggedIn; });
    show(owner, view);
    ASSERT_TRUE(clickApprove(view, 0));
    // After the refusal the request still has method 0, not yet approved, and its row must go on
    // offering the button for the second click to work.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 0"), 1);
    EXPECT_EQ(posted.count(), 0);
    loggedIn = true;
    ASSERT_TRUE(clickApprove(view, 0));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE ApprovalMethod = 1"), 1);
    EXPECT_EQ(posted.count(), 1);
}

TEST_F(StripBoardNotesApprovalsTest, ADeleteTakesTheApprovalTheQuestionNamed) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    ASSERT_TRUE(view.lists().addApprovers({ann, bob}));
    view.reloadApprovals();
    QListView* list = view.tvApprovals();
    list->setCurrentIndex(list->model()->index(0, 0));
    // Remembered before the question is put, because the current row is changed while it is open.
    const QString asked = view.lists().approvals().front()->participantUUID();
    view.deleteApproval();
    // The current row moves from the first approval to the second under the open question. A
    // delete that read the current row only on confirmation would take the wrong approval.
    list->setCurrentIndex(list->model()->index(1, 0));
    AlertViewController* question = view.popoverAlert();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->alertName(), QStringLiteral("deleteApproval"));
    question->button(2)->click();
    // The row stays in the table with its DeletedFlag set, while the list drops from two rows to
    // one.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE DeletedFlag = 1 AND "
                      "ParticipantUUID = ?",
                      {asked}),
              1);
    EXPECT_EQ(view.tvApprovals()->model()->rowCount(), 1);
}

TEST_F(StripBoardNotesApprovalsTest, ManagersSeeTheApprovalsAwaitedAndWhomTheyAwait) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    show(owner, view);
    view.setStripBoard(boardA());
    // Without approvals the notice button is there but disabled, and the pending label is hidden.
    // isHidden() tells whether the widget itself was hidden, whatever the state of its window.
    EXPECT_FALSE(view.cmdSendApprovalNotices()->isHidden());
    EXPECT_FALSE(view.cmdSendApprovalNotices()->isEnabled());
    EXPECT_TRUE(view.vNoticesPending()->isHidden());
    ASSERT_TRUE(view.lists().addApprovers({ann, bob}));
    view.reloadApprovals();
    // One of two approvals is given, which leaves 2 - 1 = 1 pending; the last in the list is then
    // the one still awaited.
    ASSERT_TRUE(view.lists().approve(view.lists().approvals().front(),
                                     StripBoardNotesApprovals::kManualApproval));
    view.reloadApprovals();
    EXPECT_TRUE(view.cmdSendApprovalNotices()->isEnabled());
    EXPECT_FALSE(view.vNoticesPending()->isHidden());
    EXPECT_EQ(view.vNoticesPending()->text(), QStringLiteral("Approvals pending: 1"));
    view.cmdSendApprovalNotices()->click();
    const QString awaited =
        StripBoardApprovalRow::fill(f.production(), *view.lists().approvals().back()).approverName;
    QStringList messages;
    // A popover is a window of its own, so it is sought among the top-level widgets. Comparing the
    // whole list of messages also proves that no second alert is showing.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popover = qobject_cast<Popover*>(widget); popover && popover->isVisible()) {
            if (auto* alert = qobject_cast<AlertViewController*>(popover->contentWidget())) {
                messages.append(alert->message());
            }
        }
    }
    EXPECT_EQ(messages,
              QStringList{
                  QStringLiteral("Approval of this stripboard is awaited from: %1.").arg(awaited)});

    f.signInAs(f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew")));
    // The view is already open when the user changes and is told to apply the new user's rights.
    // One approval is still pending, so the label goes because of the user, not because of the
    // count.
    view.configureForCurrentUser();
    EXPECT_TRUE(view.cmdSendApprovalNotices()->isHidden());
    EXPECT_TRUE(view.vNoticesPending()->isHidden());
}

TEST_F(StripBoardNotesApprovalsTest, OnlyTheOwnersNoteRowsOfferTheEditButton) {
    const QString other = f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew"));
    addNote(f.owner->participantUUID(), QStringLiteral("mine"), true);
    addNote(other, QStringLiteral("of Mia"), false);
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    QAbstractItemModelTester tester(view.tvNotes()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    view.setStripBoard(boardA());
    show(owner, view);
    QListView* list = view.tvNotes();
    ASSERT_EQ(list->model()->rowCount(), 2);
    const QModelIndex mine = list->model()->index(0, 0);
    EXPECT_EQ(mine.data().toString(), QStringLiteral("mine"));
    EXPECT_TRUE(mine.data(NoteRowDelegate::PrivateRole).toBool());
    EXPECT_FALSE(list->model()->index(1, 0).data(NoteRowDelegate::PrivateRole).toBool());

    // Mia's row has no button, and neither a double-click nor an edit request opens her note.
    EXPECT_TRUE(
        view.noteClicks()->buttonAtPoint(rowButtonRect(rowRect(list, 1), 0).center()).isEmpty());
    click(list, rowButtonRect(rowRect(list, 1), 0).center());
    // Besides the click, the edit is requested by row number and by note key; the ownership rule
    // has to hold on each of these ways, not only where the button is drawn.
    view.editNote(1);
    view.noteCellWantsToEditNote(view.notesEditing()->noteKeyAt(1));
    EXPECT_TRUE(owner.findChildren<AddEditNoteSheet*>().isEmpty());
    EXPECT_EQ(view.noteClicks()->buttonAtPoint(rowButtonRect(rowRect(list, 0), 0).center()),
              QString::fromLatin1(NoteRowDelegate::kEditButton));
    click(list, rowButtonRect(rowRect(list, 0), 0).center());
    const auto sheets = owner.findChildren<AddEditNoteSheet*>();
    // Exactly one sheet, so the click on the user's own row opened it and the three attempts on
    // Mia's note left none behind.
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.front()->note()->note(), QStringLiteral("mine"));
}

TEST_F(StripBoardNotesApprovalsTest, NoteRowsAreAtLeast24AndElseTheTextPlus5) {
    QFont font;
    const int width = 300;
    const float textWidth = NoteRowDelegate::noteWidth(width);
    // 32 characters repeated 8 times make 256, far too many for one line of a 300 pixel row.
    const QString longNote = QStringLiteral("The van leaves the base at six, ").repeated(8);
    // The shared row height is the wrapped text's height plus 5 (20 below 20).
    const int longText = textRowHeight(longNote, textWidth, font) - 5;
    // Makes sure the long note is governed by its text: at 24 or less the minimum could hide a
    // wrong sum.
    ASSERT_GT(longText, 24);
    // An empty and a short note both fall to the minimum of 24, while a wrapped text 96 high, for
    // example, would expect 96 + 5 = 101.
    for (const auto& [note, height] :
         {std::pair{QString(), 24}, std::pair{QStringLiteral("Short"), 24},
          std::pair{longNote, longText + 5}}) {
        EXPECT_EQ(StripBoardNoteRowDelegate::rowHeight(note, width, font), height)
            << note.toStdString();
    }

    addNote(f.owner->participantUUID(), QStringLiteral("A"), false);
    addNote(f.owner->participantUUID(), longNote, false);
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    show(owner, view);
    QListView* list = view.tvNotes();
    // Rows are laid out in the viewport, which is narrower than the list by its frame and any
    // scroll bar. Wrapping at another width could give another number of lines.
    const int rowWidth = list->viewport()->width();
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(rowRect(list, row).height(),
                  StripBoardNoteRowDelegate::rowHeight(
                      list->model()->index(row, 0).data().toString(), rowWidth, list->font()));
    }
    EXPECT_EQ(rowRect(list, 0).height(), 24);
    EXPECT_GT(rowRect(list, 1).height(), 24);
}

TEST_F(StripBoardNotesApprovalsTest, PictureOfTheNotesAndApprovalsTabs) {
    const QString ann = approver(QStringLiteral("Ann"));
    const QString bob = approver(QStringLiteral("Bob"));
    addNote(f.owner->participantUUID(), QStringLiteral("Rain cover for day 3 is the barn."), true);
    addNote(f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew")),
            QStringLiteral("Generator needs a second driver. ").repeated(4), false);
    QWidget owner;
    StripBoardNotesApprovalsView view(f.production(), &owner);
    view.setStripBoard(boardA());
    ASSERT_TRUE(view.lists().addApprovers({ann, bob}));
    // Approving one of the two before the reload puts an approved and an awaited row in the same
    // picture and makes the pending label read 1.
    ASSERT_TRUE(view.lists().approve(view.lists().approvals().front(),
                                     StripBoardNotesApprovals::kManualApproval));
    view.reloadApprovals();
    show(owner, view);
    const test::Screenshot shot =
        test::saveScreenshot(&owner, QStringLiteral("stripboards/stripboard_notes_approvals"));
    EXPECT_TRUE(shot.shows(view.tvApprovals()->model()->index(0, 0).data().toString()));
    EXPECT_TRUE(shot.shows(QStringLiteral("Approvals pending: 1")));
}

}  // namespace
}  // namespace tarvo
