// What a stripboard's row says in the stripboards list and in the character editor's strips list:
// title, unit, phase, calendar ("No calendar selected" without one) with the first and last day
// and the day count of its phase, the notes, and whether the board has unscheduled strips.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace tarvo {

// Main thread only; read once from the board and its calendar.
struct StripBoardCellTexts {
    QString title;
    QString unit;
    QString phase;
    QString calendar;
    QString from;
    QString to;
    QString days;
    QString notes;
    bool unscheduledStrips = false;

    static StripBoardCellTexts forStripBoard(kestrin::Production& production,
                                             const kestrin::StripBoard& board);
    // "From: <first day>  To: <last day>  Days: <count>".
    QString datesLine() const;
};

}  // namespace tarvo
