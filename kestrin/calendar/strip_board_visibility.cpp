/*
 * Chooses the stripboards the current user may see and sorts them into three kinds: active and
 * approved, active but not approved, and inactive. Each public finder pairs one of the VisibleList
 * rules with a query that narrows the candidates, and retainVisible applies the rule to each
 * candidate and marks the boards it adds with the rule's status. isApprovedForStripBoardUUID
 * stands apart: it tests one board and doesn't ask who the user is.
 */
#include "kestrin/calendar/strip_board_visibility.h"

#include "kestrin/calendar/strip_board_approval_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

const FinderText kBoardsByActive("SELECT StripBoardUUID FROM tblStripBoard WHERE ActiveFlag = ?");
const FinderText kBoardsByActiveOfProduction(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE ActiveFlag = ? AND ProductionUUID = ?");
const FinderText kBoardsByActiveOfUnit(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE ActiveFlag = ? AND UnitUUID = ?");

enum class Viewer { Anyone, OwnersAndApprovers, Owners };

// Grants are tried from the widest to the narrowest: everyone, the file owner, a schedule owner of
// the board's unit, then an approver of that unit. The roles belong to a unit, so a user can see
// one unit's unapproved boards and not another's.
bool currentUserMaySee(Production& production, const StripBoard& board, Viewer viewer) {
    if (viewer == Viewer::Anyone) {
        return true;
    }
    // Without a current user only the lists open to anyone have boards; the other two stay empty.
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    if (user->fileOwnerFlag() == 1) {
        return true;
    }
    if (participantUUIDIsScheduleOwnerForUnitUUID(production, user->participantUUID(),
                                                  board.unitUUID())) {
        return true;
    }
    // An approver passes only for the list of boards not yet approved. With Viewer::Owners this is
    // false without the role being looked up.
    return viewer == Viewer::OwnersAndApprovers &&
           participantUUIDIsStripBoardApproverForUnitUUID(production, user->participantUUID(),
                                                          board.unitUUID());
}

struct VisibleList {
    qint64 activeFlag;
    Viewer viewer;
    // Approved boards, boards not approved, or both (the inactive list does not ask).
    std::optional<bool> approved;
    qint64 status;
};

// Adds to whatever the list already holds, so one list can be filled by several finders in turn.
void retainVisible(Production& production, RecordList<StripBoard>& list, const VisibleList& kind,
                   const Query& query) {
    RetainedRecords<StripBoard> considered(production, query);
    for (const auto& board : considered) {
        // The flag is tested on the record as well as in the query, so a board whose record
        // differs from the row that matched is left out.
        if (board->activeFlag() != kind.activeFlag ||
            !currentUserMaySee(production, *board, kind.viewer)) {
            continue;
        }
        // An empty optional skips the approval lookup altogether. Otherwise the answer must equal
        // the wanted value: with false wanted, an approved board is dropped.
        if (kind.approved &&
            isStripBoardApproved(production, board->stripBoardUUID()) != *kind.approved) {
            continue;
        }
        // Must come before the status and the use count are touched: a board already in the list
        // keeps the status it has and gains no second use.
        if (listContainsUUID(list, board->key())) {
            continue;
        }
        board->setStatus(kind.status);
        // This use belongs to the caller's list, which outlives the local considered.
        board->setUserCount(board->userCount() + 1);
        list.push_back(board);
    }
}

const VisibleList kActiveApproved{1, Viewer::Anyone, true, kStripBoardActiveApproved};
const VisibleList kActiveNotApproved{1, Viewer::OwnersAndApprovers, false,
                                     kStripBoardActiveNotApproved};
const VisibleList kInactive{0, Viewer::Owners, std::nullopt, kStripBoardInactive};

}  // namespace

void retainActiveAndApprovedStripBoards(Production& production, RecordList<StripBoard>& list) {
    // The bound 1 has to agree with the rule's activeFlag. Were they to differ, the flag test in
    // retainVisible would turn down the rows the query found.
    retainVisible(production, list, kActiveApproved, Query(kBoardsByActive, {1}));
}

void retainActiveAndApprovedStripBoardsForProductionUUID(Production& production,
                                                         RecordList<StripBoard>& list,
                                                         const QString& productionUUID) {
    retainVisible(production, list, kActiveApproved,
                  Query(kBoardsByActiveOfProduction, {1, productionUUID}));
}

void retainActiveAndApprovedStripBoardsForUnitUUID(Production& production,
                                                   RecordList<StripBoard>& list,
                                                   const QString& unitUUID) {
    retainVisible(production, list, kActiveApproved, Query(kBoardsByActiveOfUnit, {1, unitUUID}));
}

void retainActiveNotApprovedStripBoards(Production& production, RecordList<StripBoard>& list) {
    retainVisible(production, list, kActiveNotApproved, Query(kBoardsByActive, {1}));
}

void retainActiveNotApprovedStripBoardsForProductionUUID(Production& production,
                                                         RecordList<StripBoard>& list,
                                                         const QString& productionUUID) {
    retainVisible(production, list, kActiveNotApproved,
                  Query(kBoardsByActiveOfProduction, {1, productionUUID}));
}

void retainInactiveStripBoards(Production& production, RecordList<StripBoard>& list) {
    retainVisible(production, list, kInactive, Query(kBoardsByActive, {0}));
}

bool isApprovedForStripBoardUUID(Production& production, const QString& stripBoardUUID) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    // The tests run from left to right, so a missing board is never dereferenced and the approval
    // of an inactive board isn't looked up.
    return board && board->activeFlag() == 1 && isStripBoardApproved(production, stripBoardUUID);
}

}  // namespace kestrin
