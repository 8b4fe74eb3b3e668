// The stripboard window's writes of its board: a copy's empty board reserved before the copy runs
// in the background, taken away again when the copy fails and filled from the copy when it ends; a
// board's calendar that is gone forgotten; and the strip styles chosen for the board. Each runs in
// the caller's unit of work; a board is touched before it changes, so a rollback puts it back as
// the file holds it.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace kestrin {

// An empty board whose key the background copy writes under; null when the insert failed. It
// joins the cache only once it is filled.
StripBoardPtr addBoardForCopy(UnitOfWork& work);
// The copy wrote nothing: its empty board goes.
bool removeBoardForCopy(UnitOfWork& work, const StripBoardPtr& board);
// The reserved board takes the copy's fields, the title `titlePattern` with the copied title for
// "%1", and becomes active. The caller adds it to the cache after commit and announces it.
bool fillBoardFromCopy(UnitOfWork& work, const StripBoardPtr& board, const StripBoard& copied,
                       const QString& titlePattern);

// The board's calendar is not in the file any more: the board keeps none, its days as they are.
bool forgetStripBoardCalendar(UnitOfWork& work, const StripBoardPtr& board);

// The strip styles of the board's scene and non-scene strips (empty: none); announced with
// StripStyleChanges::stripStyleSelectedForStripBoard and the board's key.
bool setStripBoardStripStyles(UnitOfWork& work, const StripBoardPtr& board,
                              const QString& sceneStyleUUID, const QString& nonSceneStyleUUID);

}  // namespace kestrin
