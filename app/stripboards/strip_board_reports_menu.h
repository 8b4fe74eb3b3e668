// The reports a stripboard window prints, apart from its menu items: each report's number, the
// zoom its day-range sheet starts from (the production's setting for the report), and the print
// of a chosen report over the chosen days through the report actions. A zoom is kept as the
// report's setting for the next time.

#pragma once

#include "app/stripboard/scheduled_entity.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>
#include <utility>
#include <vector>

namespace tarvo {

class ApplicationServices;

// Main thread only.
class StripBoardReportsMenu {
public:
    enum Report : int {
        kStripboardInColor = 1,
        kStripboardInBlackAndWhite = 2,
        kSchedule = 3,
        kShootingSchedule = 4,
        kCastDayOutOfDays = 5,
        kSpecialEquipmentDayOutOfDays = 6,
        kDepartmentDayOutOfDays = 7,
        kShotList = 8,
        kCharactersDayOutOfDays = 9,
        kLocationsSetsDayOutOfDays = 10,
    };

    // Whether the window prints the report after a day range.
    static bool isDayRangeReport(int report);
    // The zoom the day-range sheet starts from; 0 for a report without one.
    static qint64 zoomPreset(kestrin::Production& production, int report);
    // The department's file name: "<title>DooD.pdf" with the characters a file name can't hold
    // taken out.
    static QString departmentFileName(const QString& departmentTitle);

    // Prints the report over the days (the department and characters are those chosen for the
    // department and character reports); the PDF's path, empty when nothing was printed (a report
    // number of no report, or the page set-up cancelled).
    static QString print(ApplicationServices& services, kestrin::Production& production,
                         const kestrin::StripBoardPtr& board, int report,
                         const kestrin::StripBoardDay& first, const kestrin::StripBoardDay& last,
                         qint64 zoom, const QString& departmentUUID = QString(),
                         const QStringList& characterUUIDs = QStringList());
    // The rows selected in the schedule, in colour or black and white.
    static QString printStripboardForSelectedStrips(ApplicationServices& services,
                                                    kestrin::Production& production,
                                                    const kestrin::StripBoardPtr& board,
                                                    bool useColor,
                                                    const std::vector<ScheduledEntity>& rows);
    // The extras breakdown of the whole board.
    static QString printExtrasBreakdown(ApplicationServices& services,
                                        kestrin::Production& production,
                                        const kestrin::StripBoardPtr& board);
};

}  // namespace tarvo
