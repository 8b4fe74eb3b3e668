// A new stripboard as the add-stripboard sheet asks for it, apart from the sheet: which entry is
// missing, and the one action that makes the board with createStripBoard
// (kestrin/stripboards/strip_board_writes.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/stripboards/strip_board_writes.h"

#include <QString>
#include <functional>

namespace tarvo {

using NewStripBoardEntries = kestrin::NewStripBoardValues;

// The first missing entry of the sheet, in the order it checks them.
enum class NewStripBoardProblem { None, Title, Unit, Phase, Episode };

// Main thread only.
class NewStripBoard {
public:
    // A title of blanks counts as a title; the episode is asked only in a series (production type
    // 2) when strips are to be added.
    static NewStripBoardProblem validate(const QString& title, bool unitChosen, bool phaseChosen,
                                         bool series, bool addStrips, bool episodeChosen);
    static QString messageForProblem(NewStripBoardProblem problem);

    // Writes the board and everything under it as one action; none, with nothing left in the
    // file, when a write failed. `status` hears the progress texts while crew is added.
    static kestrin::StripBoardPtr save(kestrin::Production& production,
                                       const NewStripBoardEntries& entries,
                                       const std::function<void(const QString&)>& status = {});
};

}  // namespace tarvo
