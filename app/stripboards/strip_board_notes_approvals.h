// A stripboard's approvals, apart from the window's tab (the board's notes are the notes pane's):
// the approvals by approver, and what the tab writes: approvers added in one write, an approval
// given manually or after an online log-in, and an approval's delete. Every change to the
// approvals is announced with StripBoardChanges::stripBoardActiveChanged.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_approval.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only. The production outlives the object; every listed record holds one use.
class StripBoardNotesApprovals {
public:
    // How an approval was given.
    static constexpr qint64 kDigitalApproval = 1;
    static constexpr qint64 kManualApproval = 2;

    explicit StripBoardNotesApprovals(kestrin::Production& production);
    ~StripBoardNotesApprovals();
    StripBoardNotesApprovals(const StripBoardNotesApprovals&) = delete;
    StripBoardNotesApprovals& operator=(const StripBoardNotesApprovals&) = delete;

    // Lists the board's approvals; none empties the list.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    void refreshApprovals();
    void cleanHouse();

    const kestrin::RecordList<kestrin::StripBoardApproval>& approvals() const {
        return m_approvals;
    }

    // One pending approval per participant, all written as one action.
    bool addApprovers(const QStringList& participantUUIDs);
    // Marks the approval given by the current user now, by the method.
    bool approve(const kestrin::StripBoardApprovalPtr& approval, qint64 method);
    bool deleteApproval(const kestrin::StripBoardApprovalPtr& approval);

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::RecordList<kestrin::StripBoardApproval> m_approvals;
};

}  // namespace tarvo
