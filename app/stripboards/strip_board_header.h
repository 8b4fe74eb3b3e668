// What the stripboard window's header decides, apart from its widgets: who may manage the board,
// the boards its selector offers, the rename (a change of letter case only is no rename), the
// active flag, and the change of the board's calendar with its days laid out again, each saved as
// one write and announced after it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace tarvo {

// Which of the header's and tabs' controls the current user gets.
struct StripBoardHeaderRights {
    bool manage = false;          // title editable, calendar and active box enabled
    bool copy = false;            // the copy button
    bool addApproval = false;     // the add-approval button
    bool deleteApproval = false;  // shown while an approval row is selected
    bool deleteNote = false;      // shown while the user's own note is selected
};

// Main thread only.
class StripBoardHeader {
public:
    // The file owner and the schedule owners of the board's unit manage it.
    static bool mayManage(kestrin::Production& production, const kestrin::StripBoard& board);
    static StripBoardHeaderRights rights(kestrin::Production& production,
                                         const kestrin::StripBoard& board, bool approvalSelected,
                                         const QString& selectedNoteOwnerUUID);

    // The active boards, approved or not, by sort order, and an inactive board after them; the
    // selector is disabled (`enabled` false) for an inactive board. Holds no uses.
    static kestrin::RecordList<kestrin::StripBoard> selectorBoards(
        kestrin::Production& production, const kestrin::StripBoardPtr& board, bool* enabled);

    // What a rename did: saved, nothing to save (no board, or a change of letter case only), or
    // the write failed (the board keeps its title; the user is told).
    enum class Rename { Saved, Unchanged, Failed };
    // Saves a title that differs from the board's other than in letter case and announces
    // StripBoardChanges::stripBoardsChanged with the board's key.
    static Rename rename(kestrin::Production& production, const kestrin::StripBoardPtr& board,
                         const QString& title);
    // Saves the flag and announces StripBoardChanges::stripBoardActiveChanged with the board's
    // key; false, with the board as before, when the write failed.
    static bool setActive(kestrin::Production& production, const kestrin::StripBoardPtr& board,
                          bool active);
    // Stores the calendar ("" for none) and lays the board's days out on it, as one write;
    // announces StripBoardChanges::stripBoardsChanged with the board's key. False, with the board
    // as before, when a write failed.
    static bool changeCalendar(kestrin::Production& production, const kestrin::StripBoardPtr& board,
                               const QString& calendarUUID);
};

}  // namespace tarvo
