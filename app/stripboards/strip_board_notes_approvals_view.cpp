/*
 * Builds the approvals page, takes the notes page from the shared notes editing, and joins both to
 * one board. Note requests pass to the pane, which gets the board's key as its entity. Approvals
 * go from m_lists into the model through reloadApprovals, which also sets the buttons again. A
 * question opens in a popover beside its row, and its answer goes to writeOnYes, which writes,
 * tells a failure and reloads. Until a board is set, the button update, the approver picker and
 * the notices do nothing.
 */
#include "app/stripboards/strip_board_notes_approvals_view.h"

#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/stripboard/strip_board_approval_row.h"
#include "app/stripboards/strip_board_approval_cell_view.h"
#include "app/stripboards/strip_board_approvals_model.h"
#include "app/stripboards/strip_board_header.h"
#include "app/stripboards/strip_board_note_row_delegate.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

using namespace kestrin;

namespace {

const QString kDeleteNoteAlert = QStringLiteral("deleteNote");
const QString kDeleteApprovalAlert = QStringLiteral("deleteApproval");
const QString kApproveAlert = QStringLiteral("approveStripboard");

}  // namespace

StripBoardNotesApprovalsView::StripBoardNotesApprovalsView(Production& production, QWidget* owner)
    : QObject(owner), m_production(production), m_owner(owner), m_lists(production) {
    m_notesEditing = new EntityNotesEditing(production, owner);
    // The pane lists the public notes and the user's own private ones: another participant's
    // private note stays theirs, as listing it here would show it to everyone with the board.
    NotesPaneRules rules;
    // Asked with the owner of a note. Without a board the answer is no; the approval flag is
    // passed as false because only deleteNote is read from the rights.
    rules.mayDelete = [this](const QString& noteOwnerUUID) {
        return m_board &&
               StripBoardHeader::rights(m_production, *m_board, false, noteOwnerUUID).deleteNote;
    };
    m_notesEditing->setRules(std::move(rules));
    m_notesEditing->setNoteRowDelegate(new StripBoardNoteRowDelegate);
    m_notesEditing->setMessageHandler(
        [this](const QString& title, const QString& text) { message(title, text); });
    m_notesEditing->cmdAddNote()->setText(tr("Add Note"));
    m_notesEditing->cmdDeleteNote()->setText(tr("Delete Note"));
    m_notesPage = m_notesEditing->notesPage();
    // A board keeps notes only: the pane's attachments page, a child of the window in no tab,
    // would otherwise show its "Add" button over the header.
    m_notesEditing->attachmentsPage()->hide();

    // The page is a child of the owner, as this object is, so Qt destroys both with it and the
    // widget pointers kept here own nothing.
    m_approvalsPage = new QWidget(owner);
    m_tvApprovals = new QListView(m_approvalsPage);
    m_tvApprovals->setObjectName(QStringLiteral("tvApprovals"));
    m_approvalsModel = new StripBoardApprovalsModel(production, this);
    m_tvApprovals->setModel(m_approvalsModel);
    // A view does not take ownership of its item delegate, so the list is also made the delegate's
    // parent.
    m_tvApprovals->setItemDelegate(new StripBoardApprovalCellView(m_tvApprovals));
    // Keys and double-clicks open no editor in a row; approvals change only through the buttons.
    m_tvApprovals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_approvalClicks = new RowButtonClicks(m_tvApprovals, &StripBoardApprovalCellView::buttonAt);
    m_cmdAddApproval = new QPushButton(tr("Add Approvers"), m_approvalsPage);
    m_cmdDeleteApproval = new QPushButton(tr("Delete Approval"), m_approvalsPage);
    m_cmdSendApprovalNotices = new QPushButton(tr("Send Approval Notices"), m_approvalsPage);
    m_cmdSendApprovalNotices->setObjectName(QStringLiteral("cmdSendApprovalNotices"));
    m_vNoticesPending = new QLabel(m_approvalsPage);
    m_vNoticesPending->setObjectName(QStringLiteral("vNoticesPending"));
    auto* approvalButtons = new QHBoxLayout;
    approvalButtons->addWidget(m_cmdAddApproval);
    approvalButtons->addWidget(m_cmdDeleteApproval);
    // The stretch keeps the add and delete buttons at one end and the pending count with its
    // notices button at the other.
    approvalButtons->addStretch();
    approvalButtons->addWidget(m_vNoticesPending);
    approvalButtons->addWidget(m_cmdSendApprovalNotices);
    auto* approvalsLayout = new QVBoxLayout(m_approvalsPage);
    approvalsLayout->addWidget(m_tvApprovals);
    approvalsLayout->addLayout(approvalButtons);

    connect(m_cmdAddApproval, &QPushButton::clicked, this, [this] { selectApprovers(); });
    connect(m_cmdDeleteApproval, &QPushButton::clicked, this, [this] { deleteApproval(); });
    connect(m_cmdSendApprovalNotices, &QPushButton::clicked, this,
            [this] { sendApprovalNotices(); });
    // The row's key is passed on, not its number, so the handler looks the approval up in the
    // current list.
    connect(m_approvalClicks, &RowButtonClicks::clicked, this, [this](const QModelIndex& index) {
        stripBoardApprovalCellWantsToApproveStripBoard(
            index.data(StripBoardApprovalCellView::KeyRole).toString());
    });
    // Connected after setModel, since setting a model gives the list a new selection model and an
    // earlier connection would stay with the old one.
    connect(m_tvApprovals->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { configureForCurrentUser(); });
}

StripBoardNotesApprovalsView::~StripBoardNotesApprovalsView() = default;

QListView* StripBoardNotesApprovalsView::tvNotes() const {
    return m_notesEditing->tvNotes();
}

QPushButton* StripBoardNotesApprovalsView::cmdAddNote() const {
    return m_notesEditing->cmdAddNote();
}

QPushButton* StripBoardNotesApprovalsView::cmdDeleteNote() const {
    return m_notesEditing->cmdDeleteNote();
}

RowButtonClicks* StripBoardNotesApprovalsView::noteClicks() const {
    return m_notesEditing->noteClicks();
}

void StripBoardNotesApprovalsView::setStripBoard(const StripBoardPtr& board) {
    m_board = board;
    // Without a board the pane gets an empty key, so it does not stay on the previous board's
    // notes.
    m_notesEditing->setEntityUUID(board ? board->stripBoardUUID() : QString());
    // The list has to be fetched before reloadApprovals, which only hands over what m_lists
    // already holds.
    m_lists.setStripBoard(board);
    reloadApprovals();
}

void StripBoardNotesApprovalsView::reloadNotes() {
    m_notesEditing->refreshNotes();
}

void StripBoardNotesApprovalsView::reloadApprovals() {
    // Nothing is fetched here. Adding and deleting have already brought m_lists up to date, so the
    // model just takes the list as it stands.
    m_approvalsModel->setApprovals(m_lists.approvals());
    configureForCurrentUser();
}

int StripBoardNotesApprovalsView::currentRow(const QListView* list) const {
    // With no current row the answer is -1, which callers catch with their test for a row below 0.
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void StripBoardNotesApprovalsView::configureForCurrentUser() {
    // The rights are worked out for a board, so without one the buttons keep the state they were
    // last given.
    if (!m_board) {
        return;
    }
    // The row comes from the widget and the size from m_lists, so both ends are checked: with 3
    // approvals, rows 0 to 2 count as selected, while -1 and 3 do not.
    const int approvalRow = currentRow(m_tvApprovals);
    const bool approvalSelected =
        approvalRow >= 0 && approvalRow < static_cast<int>(m_lists.approvals().size());
    // The note owner can be empty here because deleteNote is not read from this result; the pane
    // sets its own buttons in the next call.
    const StripBoardHeaderRights rights =
        StripBoardHeader::rights(m_production, *m_board, approvalSelected, QString());
    m_notesEditing->configureButtons();
    m_cmdAddApproval->setVisible(rights.addApproval);
    m_cmdDeleteApproval->setVisible(rights.deleteApproval);
    // Someone who manages the board sees the notices button even when nobody is awaited, but
    // disabled and without the count. With two awaited, the button is enabled and the label reads
    // "Approvals pending: 2".
    const QStringList awaited = awaitedApprovers();
    m_cmdSendApprovalNotices->setVisible(rights.manage);
    m_cmdSendApprovalNotices->setEnabled(!awaited.isEmpty());
    m_vNoticesPending->setText(tr("Approvals pending: %1").arg(awaited.size()));
    m_vNoticesPending->setVisible(rights.manage && !awaited.isEmpty());
}

QStringList StripBoardNotesApprovalsView::awaitedApprovers() const {
    QStringList names;
    for (const auto& approval : m_lists.approvals()) {
        // An empty approver key marks an approval as still pending. The name is the one the
        // approval's row shows, so the message and the list agree.
        if (approval->approvedByUUID().isEmpty()) {
            names.append(StripBoardApprovalRow::fill(m_production, *approval).approverName);
        }
    }
    return names;
}

void StripBoardNotesApprovalsView::sendApprovalNotices() {
    // The names are gathered again at the click, so the message follows the list as it is now; an
    // empty result ends the call even if the button was not the caller.
    const QStringList awaited = awaitedApprovers();
    if (!m_board || awaited.isEmpty()) {
        return;
    }
    // The names are joined into one sentence: for Ann and Ben it ends with "is awaited from: Ann,
    // Ben."
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly,
                                              tr("Send Approval Notices"),
                                              tr("Approval of this stripboard is awaited from: %1.")
                                                  .arg(awaited.join(QStringLiteral(", "))),
                                              nullptr, m_cmdSendApprovalNotices);
}

void StripBoardNotesApprovalsView::ask(const QString& name, const QString& title,
                                       const QString& text, const QString& button1,
                                       const QString& button2, QListView* list, int row,
                                       std::function<void(AlertAnswer button)> act) {
    // One question at a time: an open one is closed without running its action before the next is
    // shown.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(name, title, text, button1, button2, QString(), 1, 0);
    alert->setAnswer(answerWhileAlive(this, [this, act = std::move(act)](AlertAnswer button) {
        // The popover is closed before the action runs, since the action may reload the rows it
        // points at or open a message of its own. The test is needed because the QPointer is null
        // once the popover is gone.
        if (m_popover) {
            m_popover->close();
        }
        act(button);
    }));
    // visualRect answers in viewport coordinates, so the viewport, not the list, is the widget the
    // rectangle is given with.
    m_popover = alert->showInPopoverRelativeToRect(list->visualRect(list->model()->index(row, 0)),
                                                   list->viewport());
}

void StripBoardNotesApprovalsView::noteCellWantsToEditNote(const QString& noteUUID) {
    m_notesEditing->editNote(noteUUID, true);
}

void StripBoardNotesApprovalsView::editNote(int row) {
    // The row is turned into the note's key first, so a double-click and the row's edit button end
    // in the same call.
    m_notesEditing->editNote(m_notesEditing->noteKeyAt(row), true);
}

void StripBoardNotesApprovalsView::deleteNote() {
    m_notesEditing->deleteNote();
}

void StripBoardNotesApprovalsView::deleteApproval() {
    const int row = currentRow(m_tvApprovals);
    if (row < 0 || row >= static_cast<int>(m_lists.approvals().size())) {
        return;
    }
    // A copy of the pointer, not a reference into the list: the selection or the list may change
    // while the question is open, and the answer must still act on this approval.
    const StripBoardApprovalPtr approval = m_lists.approvals()[static_cast<size_t>(row)];
    ask(kDeleteApprovalAlert, tr("Delete Approval"),
        tr("Are you sure you want to delete the selected Approval?"), tr("No"), tr("Yes"),
        m_tvApprovals, row, [this, approval](AlertAnswer button) {
            // "No" is the first button of this question, so the second one confirms. The approve
            // question has them the other way round.
            writeOnYes(
                button == AlertAnswer::Second, [&] { return m_lists.deleteApproval(approval); },
                tr("Delete Approval"), tr("The approval could not be deleted."),
                &StripBoardNotesApprovalsView::reloadApprovals);
        });
}

void StripBoardNotesApprovalsView::stripBoardApprovalCellWantsToApproveStripBoard(
    const QString& approvalUUID) {
    const auto& approvals = m_lists.approvals();
    const auto found =
        std::find_if(approvals.begin(), approvals.end(), [&approvalUUID](const auto& approval) {
            return approval->stripBoardApprovalUUID() == approvalUUID;
        });
    // An approval that has left the list since the row was drawn ends here, and so does an empty
    // key, which must not match any record.
    if (approvalUUID.isEmpty() || found == approvals.end()) {
        return;
    }
    // Copied out of the list so that the record stays the same through the account check or the
    // question that follows.
    const StripBoardApprovalPtr approval = *found;
    // Only the rows that offer the button are approved, whatever sent the request.
    if (!StripBoardApprovalRow::fill(m_production, *approval).approveShown) {
        return;
    }
    // With a published date there is no question: the account check takes its place, and the
    // approval is written as digital. When no verifier is set, or it answers false, the call ends
    // with nothing written. Without a published date the question below leads to a manual
    // approval.
    if (!m_production.publishedDate().isEmpty()) {
        // A published production's approval is proved by the online account.
        if (!m_verifyAccount || !m_verifyAccount()) {
            return;
        }
        if (!m_lists.approve(approval, StripBoardNotesApprovals::kDigitalApproval)) {
            message(tr("Approve Stripboard"), tr("The approval could not be saved."));
        }
        // Runs after a failed write too, so the rows and buttons are set again from the record as
        // it is.
        reloadApprovals();
        return;
    }
    // The popover's row is the approval's place in the list, so the third approval gives row 2.
    ask(kApproveAlert, tr("Approve Stripboard"),
        tr("Are you sure you want to mark this stripboard as approved for this stripboard "
           "approver?"),
        tr("Yes"), tr("No"), m_tvApprovals, static_cast<int>(found - approvals.begin()),
        [this, approval](AlertAnswer button) {
            // "Yes" is the first button here, so First confirms, unlike in the delete question.
            writeOnYes(
                button == AlertAnswer::First,
                [&] {
                    return m_lists.approve(approval, StripBoardNotesApprovals::kManualApproval);
                },
                tr("Approve Stripboard"), tr("The approval could not be saved."),
                &StripBoardNotesApprovalsView::reloadApprovals);
        });
}

void StripBoardNotesApprovalsView::selectApprovers() {
    if (!m_board) {
        return;
    }
    StripPickList::Inputs inputs;
    inputs.stripBoard = m_board;
    // Given and pending approvals both count, so someone who has already approved is not offered
    // again.
    for (const auto& approval : m_lists.approvals()) {
        inputs.alreadyThere.append(approval->participantUUID());
    }
    StripPickListSheet::openSheet(m_approverPicker, m_production, StripPickList::Approvers,
                                  std::move(inputs), this, m_owner);
}

void StripBoardNotesApprovalsView::stripPickListWantsToCancel(StripPickListSheet* sheet) {
    SheetHost::dismissSheet(sheet);
}

void StripBoardNotesApprovalsView::stripPickListWantsToSave(StripPickListSheet* sheet,
                                                            const RecordList<Record>& chosen) {
    // The sheet goes first, so a failure message opens on the window and not behind the sheet.
    SheetHost::dismissSheet(sheet);
    QStringList participantUUIDs;
    for (const auto& record : chosen) {
        // The sheet hands back plain records, and only unit participants carry the participant key
        // needed here; a record of another type is passed over.
        if (const auto member = std::dynamic_pointer_cast<UnitParticipant>(record)) {
            participantUUIDs.append(member->participantUUID());
        }
    }
    // An empty choice is tested first because addApprovers answers false for an empty list, and
    // saving without a choice would then be told as a failure.
    if (!participantUUIDs.isEmpty() && !m_lists.addApprovers(participantUUIDs)) {
        message(tr("Add Approvers"), tr("The approvers could not be added."));
    }
    reloadApprovals();
}

void StripBoardNotesApprovalsView::writeOnYes(bool yes, const std::function<bool()>& write,
                                              const QString& title, const QString& failure,
                                              void (StripBoardNotesApprovalsView::*reload)()) {
    // Any answer but yes ends here with no write and no reload, since nothing has changed.
    if (!yes) {
        return;
    }
    // A failure is told but does not stop the reload below, so the list is shown afresh in both
    // cases.
    if (!write()) {
        message(title, failure);
    }
    (this->*reload)();
}

AlertViewController* StripBoardNotesApprovalsView::popoverAlert() const {
    // The popover pointer turns null by itself when the popover is destroyed, and the cast gives
    // null for content that is not an alert.
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void StripBoardNotesApprovalsView::message(const QString& title, const QString& text) {
    // The popover of a message is not kept in m_popover, so popoverAlert does not find it and the
    // next question does not close it.
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, title, text,
                                              nullptr, m_owner);
}

}  // namespace tarvo
