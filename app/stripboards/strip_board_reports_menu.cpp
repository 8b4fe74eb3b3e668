#include "app/stripboards/strip_board_reports_menu.h"

#include "app/reports/report_actions.h"
#include "app/reports/report_dood_locations.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/report_names.h"
#include "app/stripboard_reports/report_dood_special_equipment.h"
#include "app/stripboard_reports/report_schedule.h"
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
        case StripBoardReportsMenu::kSpecialEquipmentDayOutOfDays:
            return OSKELARSpecialEquipmentDOODZoomPercentage;
        case StripBoardReportsMenu::kLocationsSetsDayOutOfDays:
            return OSKELARLocationsDOODZoomPercentage;
        default:
            return nullptr;
    }
}

// Keeps the zoom chosen for the report once its page settings were confirmed.
void storeZoom(Production& production, int report, qint64 zoom) {
    const QString key = QString::fromLatin1(zoomKey(report));
    verifySettingKeyExists(production, key, QStringLiteral("100"));
    setSettingValueForKey(production, QString::number(zoom), key);
}

// A Day-Out-of-Days printed through the pipeline, its zoom stored as the view is made.
template <class Report>
QString printDayOutOfDays(ApplicationServices& services, Production& production,
                          const StripBoardPtr& board, int report, const char* settingsKey,
                          const QString& fileName, const StripBoardDay& first,
                          const StripBoardDay& last, qint64 zoom) {
    return ReportPipeline::run(
        services, ReportRun{QString::fromLatin1(settingsKey), fileName, QString()},
        [&](const MasterReportSettingPtr& settings) {
            storeZoom(production, report, zoom);
            return std::make_unique<Report>(production, board, settings, first, last);
        });
}

}  // namespace

bool StripBoardReportsMenu::isDayRangeReport(int report) {
    return report == kSchedule || report == kShootingSchedule || report == kCastDayOutOfDays ||
           report == kSpecialEquipmentDayOutOfDays || report == kLocationsSetsDayOutOfDays;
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
        case kSchedule:
            return ReportPipeline::run(services,
                                       ReportRun{QString::fromLatin1(TRReportSchedule),
                                                 QStringLiteral("Schedule.pdf"), QString()},
                                       [&](const MasterReportSettingPtr& settings) {
                                           return std::make_unique<ReportSchedule>(
                                               production, board, settings, first, last);
                                       });
        case kShootingSchedule:
            return ReportActions::printShootingSchedule(services, production, board, first, last);
        case kCastDayOutOfDays:
            return ReportActions::printCastDayOutOfDays(services, production, board, first, last,
                                                        zoom);
        case kSpecialEquipmentDayOutOfDays:
            return printDayOutOfDays<ReportDooDSpecialEquipment>(
                services, production, board, report, TRReportSpecialEquipmentDooD,
                QStringLiteral("SpecialEquipmentDooD.pdf"), first, last, zoom);
        case kLocationsSetsDayOutOfDays:
            return printDayOutOfDays<ReportDOODLocations>(
                services, production, board, report, TRReportLocationsSetsDooD,
                QStringLiteral("LocationsSetsDOOD.pdf"), first, last, zoom);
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
