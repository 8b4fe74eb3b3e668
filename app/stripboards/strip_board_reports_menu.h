// The reports a stripboard window prints, apart from its menu items: each report's number, the
// zoom its day-range sheet starts from (the production's setting for the report), and the print
// of a chosen report over the chosen days through the report actions. A zoom is kept as the
// report's setting for the next time.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

class ApplicationServices;

// Main thread only.
class StripBoardReportsMenu {
public:
    enum Report : int {
        kSchedule = 3,
        kShootingSchedule = 4,
        kCastDayOutOfDays = 5,
        kSpecialEquipmentDayOutOfDays = 6,
        kLocationsSetsDayOutOfDays = 10,
    };

    // Whether the window prints the report after a day range.
    static bool isDayRangeReport(int report);
    // The zoom the day-range sheet starts from; 0 for a report without one.
    static qint64 zoomPreset(kestrin::Production& production, int report);
    // Prints the report over the days; the PDF's path, empty when nothing was printed (a report
    // number of no report, or the page set-up cancelled).
    static QString print(ApplicationServices& services, kestrin::Production& production,
                         const kestrin::StripBoardPtr& board, int report,
                         const kestrin::StripBoardDay& first, const kestrin::StripBoardDay& last,
                         qint64 zoom);
    // The extras breakdown of the whole board.
    static QString printExtrasBreakdown(ApplicationServices& services,
                                        kestrin::Production& production,
                                        const kestrin::StripBoardPtr& board);
};

}  // namespace tarvo
