/*
 * Answers what the current user may do with a board, which boards the selector offers, and carries
 * out the header's edits. Each edit runs in its own unit of work: the change is written first,
 * then committed, and a failure of either step rolls back. The edits do not check rights
 * themselves, so callers ask rights() or mayManage() beforehand.
 */
#include "app/stripboards/strip_board_header.h"

#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/stripboards/strip_board_writes.h"

namespace tarvo {

using namespace kestrin;

// A file owner may manage any board; others need to be schedule owner of the unit this board
// belongs to. Without a current user the answer is no.
bool StripBoardHeader::mayManage(Production& production, const StripBoard& board) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    return user->fileOwnerFlag() == 1 || participantUUIDIsScheduleOwnerForUnitUUID(
                                             production, user->participantUUID(), board.unitUUID());
}

StripBoardHeaderRights StripBoardHeader::rights(Production& production, const StripBoard& board,
                                                bool approvalSelected,
                                                const QString& selectedNoteOwnerUUID) {
    StripBoardHeaderRights rights;
    rights.manage = mayManage(production, board);
    rights.copy = rights.manage;
    rights.addApproval = rights.manage;
    rights.deleteApproval = rights.manage && approvalSelected;
    const auto user = production.currentUser();
    // Depends on who owns the note, not on managing the board. The empty check keeps a missing
    // selection from matching a user whose participant UUID is empty.
    rights.deleteNote = user && !selectedNoteOwnerUUID.isEmpty() &&
                        selectedNoteOwnerUUID == user->participantUUID();
    return rights;
}

RecordList<StripBoard> StripBoardHeader::selectorBoards(Production& production,
                                                        const StripBoardPtr& board, bool* enabled) {
    RetainedRecords<StripBoard> boards(production);
    retainActiveAndApprovedStripBoards(production, boards.list());
    retainActiveNotApprovedStripBoards(production, boards.list());
    sortStripBoardListBySortOrder(production, boards.list());
    // Copied before release(), so the result does not rely on the retained list.
    RecordList<StripBoard> offered = boards.list();
    boards.release();
    const bool inactive = board && board->activeFlag() == 0;
    if (inactive) {
        // The two queries fetch only active boards, so an inactive current board is added by hand,
        // after the sort and therefore last. With three active boards the list has four entries
        // and enabled is set to false; a null board leaves three and true.
        offered.push_back(board);
    }
    if (enabled) {
        *enabled = !inactive;
    }
    return offered;
}

StripBoardHeader::Rename StripBoardHeader::rename(Production& production,
                                                  const StripBoardPtr& board,
                                                  const QString& title) {
    // The comparison ignores case, so changing "Main Unit" to "MAIN UNIT" writes nothing. A
    // missing board also reports Unchanged, not Failed.
    if (!board || board->title().toUpper() == title.toUpper()) {
        return Rename::Unchanged;
    }
    kestrin::UnitOfWork work(production);
    // The || skips the commit when the write fails, so a partial change is never committed.
    if (!setStripBoardTitle(production, board, title, work) || !work.commit()) {
        work.rollback();
        return Rename::Failed;
    }
    return Rename::Saved;
}

bool StripBoardHeader::setActive(Production& production, const StripBoardPtr& board, bool active) {
    kestrin::UnitOfWork work(production);
    if (!setStripBoardActive(production, board, active, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// True means the change is committed; on false the unit of work was rolled back.
bool StripBoardHeader::changeCalendar(Production& production, const StripBoardPtr& board,
                                      const QString& calendarUUID) {
    kestrin::UnitOfWork work(production);
    if (!changeStripBoardCalendar(production, board, calendarUUID, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace tarvo
