/*
 * Keeps one board's approvals in a list that holds a use of each record, and writes the changes to
 * them. Setting a board releases the old list, then fetches and sorts the new one. Each write runs
 * in its own unit of work, rolled back when the step or the commit fails. After a successful write
 * the list is fetched again for added approvers, loses the one record for a delete, and stays as
 * it is for an approval.
 */
#include "app/stripboards/strip_board_notes_approvals.h"

#include "kestrin/calendar/strip_board_approval_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/strip_board_approvers.h"
#include "kestrin/records/participant.h"
#include "kestrin/stripboards/strip_board_writes.h"

#include <QDateTime>

namespace tarvo {

using namespace kestrin;

StripBoardNotesApprovals::StripBoardNotesApprovals(Production& production)
    : m_production(production) {}

StripBoardNotesApprovals::~StripBoardNotesApprovals() {
    cleanHouse();
}

void StripBoardNotesApprovals::cleanHouse() {
    releaseRecords(m_production, m_approvals, false);
    m_approvals.clear();
}

void StripBoardNotesApprovals::setStripBoard(const StripBoardPtr& board) {
    cleanHouse();
    m_board = board;
    refreshApprovals();
}

void StripBoardNotesApprovals::refreshApprovals() {
    // The uses are given back before the list is cleared; clearing alone would drop the pointers
    // and leave the uses held.
    releaseRecords(m_production, m_approvals, false);
    m_approvals.clear();
    if (!m_board) {
        return;
    }
    retainStripBoardApprovalsForStripBoardUUID(m_production, m_approvals,
                                               m_board->stripBoardUUID());
    // Only a strictly lower name counts as out of order, so two approvals with equal names give no
    // reason to swap.
    mergeSort(m_approvals,
              [this](const StripBoardApprovalPtr& later, const StripBoardApprovalPtr& earlier) {
                  return sortByApproverName(m_production, *later, *earlier) < 0;
              });
}

bool StripBoardNotesApprovals::addApprovers(const QStringList& participantUUIDs) {
    if (!m_board || participantUUIDs.isEmpty()) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    // A failed add skips the commit, and either failure ends in the same rollback with the list
    // untouched.
    if (!addStripBoardApprovers(m_production, m_board->stripBoardUUID(), participantUUIDs, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    refreshApprovals();
    return true;
}

bool StripBoardNotesApprovals::approve(const StripBoardApprovalPtr& approval, qint64 method) {
    const auto user = m_production.currentUser();
    if (!approval || !user) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    if (!approveStripBoard(m_production, approval->stripBoardApprovalUUID(),
                           user->participantUUID(), method, QDateTime::currentDateTime(), work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool StripBoardNotesApprovals::deleteApproval(const StripBoardApprovalPtr& approval) {
    if (!approval) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    if (!deleteStripBoardApproval(m_production, approval->stripBoardApprovalUUID(), work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    // The record leaves the list only once the delete is committed, and its use is released here
    // because cleanHouse will no longer find it.
    std::erase(m_approvals, approval);
    releaseRecords(m_production, RecordList<StripBoardApproval>{approval}, true);
    return true;
}

}  // namespace tarvo
