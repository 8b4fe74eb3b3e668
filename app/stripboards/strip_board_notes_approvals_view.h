// The stripboard window's Notes and Approvals tabs: the notes list with its add and delete buttons
// (the note sheet and the edit of one's own note come from the notes views), and the approvals
// list with the approve, add-approvers and delete buttons, the approver picker, and the questions
// they ask.

#pragma once

#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "app/stripboards/strip_board_notes_approvals.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

namespace tarvo {

class EntityNotesEditing;
class Popover;

// Main thread only. The production outlives the view.
class StripBoardNotesApprovalsView : public QObject,
                                     public AlertViewControllerDelegate,
                                     public StripPickListDelegate {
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

    QListWidget* tvNotes() const { return m_tvNotes; }
    QListWidget* tvApprovals() const { return m_tvApprovals; }
    QPushButton* cmdAddNote() const { return m_cmdAddNote; }
    QPushButton* cmdDeleteNote() const { return m_cmdDeleteNote; }
    QPushButton* cmdAddApproval() const { return m_cmdAddApproval; }
    QPushButton* cmdDeleteApproval() const { return m_cmdDeleteApproval; }
    QPushButton* cmdApprove() const { return m_cmdApprove; }
    EntityNotesEditing* notesEditing() const { return m_notesEditing; }

    // Each asks first; the answer acts on the record the question named.
    void deleteNote();
    void deleteApproval();
    void approveSelected();
    // The pick-list sheet of the unit's stripboard approvers not asked yet; its Save adds the
    // chosen ones.
    void selectApprovers();
    StripPickListSheet* approverPicker() const { return m_approverPicker; }

    void stripPickListWantsToCancel(StripPickListSheet* sheet) override;
    void stripPickListWantsToSave(StripPickListSheet* sheet,
                                  const kestrin::RecordList<kestrin::Record>& chosen) override;

    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

private:
    void ask(const QString& name, const QString& title, const QString& message,
             const QString& button1, const QString& button2, QWidget* anchor);
    void message(const QString& title, const QString& text);

    kestrin::Production& m_production;
    QWidget* m_owner;
    StripBoardNotesApprovals m_lists;
    kestrin::StripBoardPtr m_board;
    QWidget* m_notesPage = nullptr;
    QWidget* m_approvalsPage = nullptr;
    QListWidget* m_tvNotes = nullptr;
    QListWidget* m_attachments = nullptr;
    QListWidget* m_tvApprovals = nullptr;
    QPushButton* m_cmdAddNote = nullptr;
    QPushButton* m_cmdDeleteNote = nullptr;
    QPushButton* m_cmdAddApproval = nullptr;
    QPushButton* m_cmdDeleteApproval = nullptr;
    QPushButton* m_cmdApprove = nullptr;
    EntityNotesEditing* m_notesEditing = nullptr;
    QPointer<Popover> m_popover;
    QPointer<StripPickListSheet> m_approverPicker;
    // What the open question is about.
    kestrin::NotePtr m_askedNote;
    kestrin::StripBoardApprovalPtr m_askedApproval;
    std::function<bool()> m_verifyAccount;
};

}  // namespace tarvo
