/*
 * Lists a board's approvals through retainRecords and answers three yes-or-no questions with COUNT
 * queries. The counts load no records, so they see what the database holds and not edits still
 * unsaved in memory. When a count fails, the answer is no in all three.
 */
#include "kestrin/calendar/strip_board_approval_repository.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// DeletedFlag isn't tested here because the retain step leaves deleted rows out; the counts below
// have no such step and test it themselves.
const FinderText kApprovalsOfBoard(
    "SELECT StripBoardApprovalUUID FROM tblStripBoardApproval WHERE StripBoardUUID = ?");
const FinderText kCountApprovalsOfBoardAndParticipant(
    "SELECT COUNT(StripBoardApprovalUUID) FROM tblStripBoardApproval WHERE StripBoardUUID = ? AND "
    "ParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kStripBoardApprovalCountApprovalsOfParticipant(
    "SELECT COUNT(StripBoardApprovalUUID) FROM tblStripBoardApproval WHERE ParticipantUUID = ? "
    "AND DeletedFlag = 0");
// Pending is an exact text match, so the marker must be stored in precisely this form. A row with
// any other text, or with NULL, isn't counted as pending.
const FinderText kCountPendingApprovalsOfBoard(
    "SELECT COUNT(StripBoardApprovalUUID) FROM tblStripBoardApproval WHERE StripBoardUUID = ? AND "
    "DeletedFlag = 0 AND ApprovedDateTime = '0001-01-01 00:00:00'");

}  // namespace

void retainStripBoardApprovalsForStripBoardUUID(Production& production,
                                                RecordList<StripBoardApproval>& list,
                                                const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kApprovalsOfBoard, {stripBoardUUID}));
}

bool hasStripBoardUUIDBeenApprovedByParticipantUUID(Production& production,
                                                    const QString& stripBoardUUID,
                                                    const QString& participantUUID) {
    return integerForQuery(production, kCountApprovalsOfBoardAndParticipant,
                           {stripBoardUUID, participantUUID})
               .value_or(0) > 0;
}

bool anyStripBoardApprovalsForParticipantUUID(Production& production,
                                              const QString& participantUUID) {
    return integerForQuery(production, kStripBoardApprovalCountApprovalsOfParticipant,
                           {participantUUID})
               .value_or(0) > 0;
}

// Zero means approved here, so a failed query must not fall back to 0 as in the functions above:
// it would read as an approval. With two live rows of which one still holds the marker, the count
// is 1 and the board isn't approved.
bool isStripBoardApproved(Production& production, const QString& stripBoardUUID) {
    const std::optional<qint64> pending =
        integerForQuery(production, kCountPendingApprovalsOfBoard, {stripBoardUUID});
    return pending && *pending == 0;
}

}  // namespace kestrin
