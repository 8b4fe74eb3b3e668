#include "app/stripboards/strip_board_reports_menu.h"

#include "app/reports/report_actions.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

using namespace kestrin;

namespace {

// The setting that keeps a report's zoom; null for a report without one.
const char* zoomKey(int report) {
    switch (report) {
        case StripBoardReportsMenu::kCastDayOutOfDays:
            return OSKELARDOODZoomPercentage;
        case StripBoardReportsMenu::kLocationsSetsDayOutOfDays:
            return OSKELARLocationsDOODZoomPercentage;
        default:
            return nullptr;
    }
}

}  // namespace

bool StripBoardReportsMenu::isDayRangeReport(int report) {
    return report == kShootingSchedule || report == kCastDayOutOfDays ||
           report == kLocationsSetsDayOutOfDays;
}

qint64 StripBoardReportsMenu::zoomPreset(Production& production, int report) {
    const char* key = zoomKey(report);
    return key ? settingValueForKey(production, QString::fromLatin1(key)).toLongLong() : 0;
}

QString StripBoardReportsMenu::print(ApplicationServices& services, Production& production,
                                     const StripBoardPtr& board, int report,
                                     const StripBoardDay& first, const StripBoardDay& last,
                                     qint64 zoom) {
    switch (report) {
        case kShootingSchedule:
            return ReportActions::printShootingSchedule(services, production, board, first, last);
        case kCastDayOutOfDays:
            return ReportActions::printCastDayOutOfDays(services, production, board, first, last,
                                                        zoom);
        case kLocationsSetsDayOutOfDays:
            setSettingValueForKey(production, QString::number(zoom),
                                  QString::fromLatin1(OSKELARLocationsDOODZoomPercentage));
            return ReportActions::printLocationsDayOutOfDays(services, production, board, first,
                                                             last);
        default:
            return QString();
    }
}

QString StripBoardReportsMenu::printExtrasBreakdown(ApplicationServices& services,
                                                    Production& production,
                                                    const StripBoardPtr& board) {
    return ReportActions::printExtrasBreakdown(services, production, board);
}

}  // namespace tarvo
