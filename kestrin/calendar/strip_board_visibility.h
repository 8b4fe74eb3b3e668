// Which stripboards a user sees. Active boards without a pending approval are listed for everyone
// (status 1); active boards with one only for the file owner, a schedule owner or a stripboard
// approver of the board's unit (status 2); inactive boards only for the file owner and a schedule
// owner of the unit (status 3). Each list sets `status` on the boards it adds, adds a board once,
// and leaves the caller exactly one use of each board it added.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace kestrin {

enum StripBoardStatus : qint64 {
    kStripBoardActiveApproved = 1,
    kStripBoardActiveNotApproved = 2,
    kStripBoardInactive = 3,
};

void retainActiveAndApprovedStripBoards(Production& production, RecordList<StripBoard>& list);
void retainActiveAndApprovedStripBoardsForProductionUUID(Production& production,
                                                         RecordList<StripBoard>& list,
                                                         const QString& productionUUID);
void retainActiveAndApprovedStripBoardsForUnitUUID(Production& production,
                                                   RecordList<StripBoard>& list,
                                                   const QString& unitUUID);
// Empty without a current user.
void retainActiveNotApprovedStripBoards(Production& production, RecordList<StripBoard>& list);
void retainActiveNotApprovedStripBoardsForProductionUUID(Production& production,
                                                         RecordList<StripBoard>& list,
                                                         const QString& productionUUID);
void retainInactiveStripBoards(Production& production, RecordList<StripBoard>& list);

// Whether the board exists, is active and has no pending approval.
bool isApprovedForStripBoardUUID(Production& production, const QString& stripBoardUUID);

}  // namespace kestrin
