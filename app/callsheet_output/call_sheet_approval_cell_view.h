// One approver or reviewer of a version, a call sheet's or a production report's, with the state
// of their approval: showing the row finds (or makes) the person's approval record; the approve
// button records an approval once the logged-in account's password was verified, and the add-notes
// button asks the owner to edit the approval's note.

#pragma once

#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"
#include "kestrin/records/unit_participant.h"

#include <QWidget>
#include <functional>
#include <initializer_list>

class QLabel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetApprovalCellView;

// Told by the row; every operation is optional.
class CallSheetApprovalCellDelegate {
public:
    virtual ~CallSheetApprovalCellDelegate() = default;
    virtual void callSheetApprovalCellApprovedCallSheetVersion(CallSheetApprovalCellView* cell) {
        Q_UNUSED(cell);
    }
    virtual void callSheetApprovalCellApprovedProductionReportVersion(
        CallSheetApprovalCellView* cell) {
        Q_UNUSED(cell);
    }
    virtual void callSheetApprovalCellWantsToEditNoteForCallSheetApproval(
        CallSheetApprovalCellView* cell, const kestrin::CallSheetApprovalPtr& approval) {
        Q_UNUSED(cell);
        Q_UNUSED(approval);
    }
    virtual void callSheetApprovalCellWantsToEditNoteForProductionReportVersionApproval(
        CallSheetApprovalCellView* cell,
        const kestrin::ProductionReportVersionApprovalPtr& approval) {
        Q_UNUSED(cell);
        Q_UNUSED(approval);
    }
    // The user was verified but the approval could not be written; nothing was recorded.
    virtual void callSheetApprovalCellCouldNotSaveApproval(CallSheetApprovalCellView* cell) {
        Q_UNUSED(cell);
    }
};

// Main thread only. The production outlives the row.
class CallSheetApprovalCellView : public QWidget {
    Q_OBJECT

public:
    // Asks the user to confirm the logged-in account's password: 1 verified, 0 cancelled (a refused
    // password is told by the asker, which lets the user try again or cancel).
    using Verifier = std::function<int()>;

    explicit CallSheetApprovalCellView(kestrin::Production& production, QWidget* parent = nullptr);
    ~CallSheetApprovalCellView() override;

    // Set in this order, the unit participant last (it fills the row). One of the two versions.
    void setCallSheet(const kestrin::CallSheetPtr& callSheet) { m_callSheet = callSheet; }
    void setProductionReportVersion(const kestrin::ProductionReportVersionPtr& version) {
        m_productionReportVersion = version;
    }
    void setUnitUUID(const QString& unitUUID) { m_unitUUID = unitUUID; }
    void setDelegate(CallSheetApprovalCellDelegate* delegate) { m_delegate = delegate; }
    void setVerifier(Verifier verifier) { m_verifier = std::move(verifier); }
    void setUnitParticipant(const kestrin::UnitParticipantPtr& unitParticipant);

    void approve();
    void addNotes();
    // The file owner, or a schedule owner or paperwork PA of the row's unit.
    bool canManageCallSheet() const;

    const kestrin::UnitParticipantPtr& unitParticipant() const { return m_unitParticipant; }
    const kestrin::CallSheetApprovalPtr& callSheetApproval() const { return m_callSheetApproval; }
    const kestrin::ProductionReportVersionApprovalPtr& productionReportVersionApproval() const {
        return m_productionReportVersionApproval;
    }
    QLabel* label(const QString& name) const;
    QPushButton* cmdApprove() const { return m_cmdApprove; }
    QPushButton* cmdAddNotes() const { return m_cmdAddNotes; }

private:
    // The fields of whichever approval the row shows.
    struct Shown {
        QString approvedDateTime;
        QString approvedByUUID;
        QString notes;
    };

    QLabel* addLabel(const char* name);
    // Gives back the use held on the approval shown.
    void releaseApproval();
    // Finds or makes the row's approval; none when neither version is set or the insert failed.
    bool findApproval(const QString& participantUUID, Shown& shown);
    void showLabels(std::initializer_list<const char*> names, bool shown);

    kestrin::Production& m_production;
    kestrin::CallSheetPtr m_callSheet;
    kestrin::ProductionReportVersionPtr m_productionReportVersion;
    QString m_unitUUID;
    kestrin::UnitParticipantPtr m_unitParticipant;
    // The approval shown, one use held while the row shows it.
    kestrin::CallSheetApprovalPtr m_callSheetApproval;
    kestrin::ProductionReportVersionApprovalPtr m_productionReportVersionApproval;
    CallSheetApprovalCellDelegate* m_delegate = nullptr;
    Verifier m_verifier;
    QPushButton* m_cmdApprove = nullptr;
    QPushButton* m_cmdAddNotes = nullptr;
};

}  // namespace tarvo
