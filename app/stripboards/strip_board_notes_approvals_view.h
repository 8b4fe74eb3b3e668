// The stripboard window's Notes and Approvals tabs: the notes list (the shared note rows, their
// edit button on the user's own notes) with its add and delete buttons (the note sheet comes from
// the notes views), and the approvals list (approval rows with their approve button) with the
// add-approvers and delete buttons, the approver picker, and the questions they ask; for those who
// manage the board, the count of approvals still awaited and the button that names whom they await.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "app/stripboards/strip_board_notes_approvals.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class AlertViewController;
class EntityNotesEditing;
class Popover;
class RowButtonClicks;
class StripBoardApprovalsModel;

// Main thread only. The production outlives the view.
class StripBoardNotesApprovalsView : public QObject, public StripPickListDelegate {
    Q_OBJECT

public:
    StripBoardNotesApprovalsView(kestrin::Production& production, QWidget* owner);
    ~StripBoardNotesApprovalsView() override;

    QWidget* notesPage() const { return m_notesPage; }
    QWidget* approvalsPage() const { return m_approvalsPage; }
    StripBoardNotesApprovals& lists() { return m_lists; }

    // Answers whether the online account was proved again (published productions approve so).
    void setAccountVerifier(std::function<bool()> verifier) {
        m_verifyAccount = std::move(verifier);
    }

    void setStripBoard(const kestrin::StripBoardPtr& board);
    void reloadNotes();
    void reloadApprovals();
    // Buttons by the current user's rights and the selected rows.
    void configureForCurrentUser();

    QListView* tvNotes() const;
    QListView* tvApprovals() const { return m_tvApprovals; }
    QPushButton* cmdAddNote() const;
    QPushButton* cmdDeleteNote() const;
    QPushButton* cmdAddApproval() const { return m_cmdAddApproval; }
    QPushButton* cmdDeleteApproval() const { return m_cmdDeleteApproval; }
    QPushButton* cmdSendApprovalNotices() const { return m_cmdSendApprovalNotices; }
    QLabel* vNoticesPending() const { return m_vNoticesPending; }
    EntityNotesEditing* notesEditing() const { return m_notesEditing; }
    RowButtonClicks* noteClicks() const;
    RowButtonClicks* approvalClicks() const { return m_approvalClicks; }

    // The edit button of a note's row (shown on the user's own notes) and the double-click on a
    // row: the note sheet for the note, only when the user owns it.
    void noteCellWantsToEditNote(const QString& noteUUID);
    void editNote(int row);
    // The approve button of the approval's row: asks first, or proves the online account of a
    // published production; acts on the approval the row showed.
    void stripBoardApprovalCellWantsToApproveStripBoard(const QString& approvalUUID);

    // Each asks first; the answer acts on the record the question named.
    void deleteNote();
    void deleteApproval();
    // The pick-list sheet of the unit's stripboard approvers not asked yet; its Save adds the
    // chosen ones.
    void selectApprovers();
    // Tells the approvers still awaited, by name.
    void sendApprovalNotices();
    StripPickListSheet* approverPicker() const { return m_approverPicker; }

    void stripPickListWantsToCancel(StripPickListSheet* sheet) override;
    void stripPickListWantsToSave(StripPickListSheet* sheet,
                                  const kestrin::RecordList<kestrin::Record>& chosen) override;
    // The question shown in a popover, or null.
    AlertViewController* popoverAlert() const;

private:
    // The question in a popover beside the row; a click closes it, then `act` answers.
    void ask(const QString& name, const QString& title, const QString& message,
             const QString& button1, const QString& button2, QListView* list, int row,
             std::function<void(AlertAnswer button)> act);
    // The answer to a question: after a "Yes", runs `write` (telling a failure) and `reload`.
    void writeOnYes(bool yes, const std::function<bool()>& write, const QString& title,
                    const QString& failure, void (StripBoardNotesApprovalsView::*reload)());
    int currentRow(const QListView* list) const;
    void message(const QString& title, const QString& text);
    // The names of the approvers who have not approved yet, in list order.
    QStringList awaitedApprovers() const;

    kestrin::Production& m_production;
    QWidget* m_owner;
    StripBoardNotesApprovals m_lists;
    kestrin::StripBoardPtr m_board;
    QWidget* m_notesPage = nullptr;
    QWidget* m_approvalsPage = nullptr;
    QListView* m_tvApprovals = nullptr;
    StripBoardApprovalsModel* m_approvalsModel = nullptr;
    QPushButton* m_cmdAddApproval = nullptr;
    QPushButton* m_cmdDeleteApproval = nullptr;
    QPushButton* m_cmdSendApprovalNotices = nullptr;
    QLabel* m_vNoticesPending = nullptr;
    EntityNotesEditing* m_notesEditing = nullptr;
    RowButtonClicks* m_approvalClicks = nullptr;
    QPointer<Popover> m_popover;
    QPointer<StripPickListSheet> m_approverPicker;
    std::function<bool()> m_verifyAccount;
};

}  // namespace tarvo
