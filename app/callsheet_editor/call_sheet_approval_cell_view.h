// One approver or reviewer of a call-sheet version with the state of their approval: showing
// the row finds (or makes) the person's approval record; the approve button records an approval
// after the logged-in account's password was verified.

#pragma once

#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/unit_participant.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetApprovalCellView;

class CallSheetApprovalCellDelegate {
public:
    virtual ~CallSheetApprovalCellDelegate() = default;
    virtual void callSheetApprovalCellApprovedCallSheetVersion(CallSheetApprovalCellView* cell) {
        Q_UNUSED(cell);
    }
    virtual void callSheetApprovalCellWantsToEditNoteForCallSheetApproval(
        CallSheetApprovalCellView* cell, const kestrin::CallSheetApprovalPtr& approval) {
        Q_UNUSED(cell);
        Q_UNUSED(approval);
    }
};

class CallSheetApprovalCellView : public QWidget {
    Q_OBJECT

public:
    // Asks the user to verify the logged-in account: 1 verified, 0 cancelled.
    using Verifier = std::function<int()>;

    explicit CallSheetApprovalCellView(kestrin::Production& production, QWidget* parent = nullptr);

    // Set in this order, the unit participant last (it fills the row).
    void setCallSheet(const kestrin::CallSheetPtr& callSheet) { m_callSheet = callSheet; }
    void setUnitUUID(const QString& unitUUID) { m_unitUUID = unitUUID; }
    void setDelegate(CallSheetApprovalCellDelegate* delegate) { m_delegate = delegate; }
    void setVerifier(Verifier verifier) { m_verifier = std::move(verifier); }
    void setUnitParticipant(const kestrin::UnitParticipantPtr& unitParticipant);

    void approve();
    void addNotes();
    bool canManageCallSheet() const;

    const kestrin::CallSheetApprovalPtr& callSheetApproval() const { return m_approval; }
    QLabel* label(const QString& name) const;
    QPushButton* cmdApprove() const { return m_cmdApprove; }
    QPushButton* cmdAddNotes() const { return m_cmdAddNotes; }

private:
    QLabel* addLabel(const char* name);

    kestrin::Production& m_production;
    kestrin::CallSheetPtr m_callSheet;
    QString m_unitUUID;
    kestrin::UnitParticipantPtr m_unitParticipant;
    kestrin::CallSheetApprovalPtr m_approval;
    CallSheetApprovalCellDelegate* m_delegate = nullptr;
    Verifier m_verifier;
    QPushButton* m_cmdApprove = nullptr;
    QPushButton* m_cmdAddNotes = nullptr;
};

}  // namespace tarvo
