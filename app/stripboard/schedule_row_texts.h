// What the day rows and end-of-day rows of a schedule say, and in which colours: the day's title
// ("Shoot Day 3", "Non-Shoot Day", its own title), its date with weekday or "Not Scheduled", the
// end-of-day text with its variants, the blocked-day scheme and the red text of a day past the
// phase's planned length. Plain answers, so the painting delegate only draws them.

#pragma once

#include "app/stripboard/schedule_colors.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

struct ScheduleRowText {
    QString title;
    QString date;  // day rows only
    ColorScheme scheme;
    bool blocked = false;  // a blocked or non-working day on a board with a dated calendar
    bool overrun = false;  // the day's accounting number is past the phase's duration (red text)
};

// Main thread only; reads the production afresh on every call.
class ScheduleRowTexts {
public:
    // The day row: title, date and colours.
    static ScheduleRowText dayRow(kestrin::Production& production, const kestrin::StripBoard& board,
                                  const kestrin::StripBoardDay& day);
    // The end-of-day row of the day.
    static ScheduleRowText endOfDayRow(kestrin::Production& production,
                                       const kestrin::StripBoard& board,
                                       const kestrin::StripBoardDay& day);
};

}  // namespace tarvo
