/*
 * Writes a board record through the caller's unit of work, for a copy, a lost calendar or a choice
 * of strip styles. A copy's board is inserted blank by addBoardForCopy, then either filled by
 * fillBoardFromCopy or soft-deleted by removeBoardForCopy. Edits to a board go through
 * writeRecordChange as a lambda.
 */
#include "kestrin/stripboards/strip_board_window_writes.h"

#include "kestrin/core/record_change.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_board_copy.h"

namespace kestrin {

StripBoardPtr addBoardForCopy(UnitOfWork& work) {
    auto board = std::make_shared<StripBoard>();
    return work.insert(board) ? board : nullptr;
}

bool removeBoardForCopy(UnitOfWork& work, const StripBoardPtr& board) {
    return softDeleteOne(work, board);
}

bool fillBoardFromCopy(UnitOfWork& work, const StripBoardPtr& board, const StripBoard& copied,
                       const QString& titlePattern) {
    return writeRecordChange(work, board, [&](StripBoard& record) {
        copyStripBoardFields(record, copied);
        // Runs after the field copy, since it reads the copied title: "Copy of %1" with "Plan A"
        // gives "Copy of Plan A".
        record.setTitle(titlePattern.arg(record.title()));
        record.setActiveFlag(1);
    });
}

bool forgetStripBoardCalendar(UnitOfWork& work, const StripBoardPtr& board) {
    return writeRecordChange(work, board,
                             [](StripBoard& record) { record.setCalendarUUID(QString()); });
}

bool setStripBoardStripStyles(UnitOfWork& work, const StripBoardPtr& board,
                              const QString& sceneStyleUUID, const QString& nonSceneStyleUUID) {
    if (!writeRecordChange(work, board, [&](StripBoard& record) {
            record.setSceneBasedStripStyleUUID(sceneStyleUUID);
            record.setNonSceneBasedStripStyleUUID(nonSceneStyleUUID);
        })) {
        return false;
    }
    // Both styles go in with one change, and a failed one returns before this, so nothing is
    // announced.
    work.emitAfterCommit(&StripStyleChanges::stripStyleSelectedForStripBoard,
                         board->stripBoardUUID());
    return true;
}

}  // namespace kestrin
