// What the day rows and end-of-day rows of a schedule say, and in which colours: the day's title
// ("Shoot Day 3", "Non-Shoot Day", its own title), its date with weekday or "Not Scheduled", the
// end-of-day text with its variants, the blocked-day scheme and the red text of a day past the
// phase's planned length. Plain answers, so the painting delegate only draws them.

#pragma once

#include "app/common/schedule_colors.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>
#include <functional>

namespace tarvo {

struct ScheduleRowText {
    QString title;
    QString date;  // day rows only
    // Day rows of a dated board: the day's full weekday name ("Sunday") and its short date.
    QString weekday;
    QString shortDate;
    ColorScheme scheme;
    bool blocked = false;  // a blocked or non-working day on a board with a dated calendar
    bool overrun = false;  // the day's accounting number is past the phase's duration (red text)
};

// What every row of one board shares: read once for a whole board of rows.
struct ScheduleBoardFacts {
    QString phaseTitle;
    kestrin::CalendarPhasePtr calendarPhase;  // of the board's calendar and phase; null without
};

// Main thread only; the forms without facts read the production afresh on every call.
class ScheduleRowTexts {
public:
    // The colours of a row kind: the production's settings, or a caller's copy of them.
    using SchemeOf = std::function<ColorScheme(ScheduleColors::Set)>;

    static ScheduleBoardFacts boardFacts(kestrin::Production& production,
                                         const kestrin::StripBoard& board);
    // The day row: title, date and colours.
    static ScheduleRowText dayRow(kestrin::Production& production, const kestrin::StripBoard& board,
                                  const kestrin::StripBoardDay& day);
    static ScheduleRowText dayRow(kestrin::Production& production, const kestrin::StripBoard& board,
                                  const kestrin::StripBoardDay& day,
                                  const ScheduleBoardFacts& facts, const SchemeOf& schemeOf);
    // The end-of-day row of the day.
    static ScheduleRowText endOfDayRow(kestrin::Production& production,
                                       const kestrin::StripBoard& board,
                                       const kestrin::StripBoardDay& day);
    static ScheduleRowText endOfDayRow(kestrin::Production& production,
                                       const kestrin::StripBoard& board,
                                       const kestrin::StripBoardDay& day,
                                       const ScheduleBoardFacts& facts, const SchemeOf& schemeOf);
};

}  // namespace tarvo
