/*
 * Turns a report's number and a range of days into a printed PDF and hands back its path. Two
 * routes lead there: some reports are built here, by giving ReportPipeline::run a report name, a
 * file name and a builder that makes the report once the settings are known, and the others go to
 * ReportActions. The zoom makes a round trip through the production's settings: zoomPreset reads
 * what an earlier print stored. An empty path stands for nothing printed, so no separate error
 * value is passed.
 */
#include "app/stripboards/strip_board_reports_menu.h"

#include "app/reports/report_actions.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/report_names.h"
#include "app/stripboard_reports/report_dood_special_equipment.h"
#include "app/stripboard_reports/report_schedule.h"
#include "app/stripboard_reports/report_stripboard.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"

namespace tarvo {

using namespace kestrin;

namespace {

// The setting that keeps a report's zoom; null for a report without one.
const char* zoomKey(int report) {
    // The cast and the characters reports share one setting, so a zoom kept for either is also the
    // one the other starts from. The remaining three day out of days reports have a key each.
    switch (report) {
        case StripBoardReportsMenu::kCastDayOutOfDays:
        case StripBoardReportsMenu::kCharactersDayOutOfDays:
            return OSKELARDOODZoomPercentage;
        case StripBoardReportsMenu::kDepartmentDayOutOfDays:
            return OSKELARDepartmentDOODZoomPercentage;
        case StripBoardReportsMenu::kSpecialEquipmentDayOutOfDays:
            return OSKELARSpecialEquipmentDOODZoomPercentage;
        case StripBoardReportsMenu::kLocationsSetsDayOutOfDays:
            return OSKELARLocationsDOODZoomPercentage;
        default:
            return nullptr;
    }
}

}  // namespace

// Takes a plain int, so a number outside the enum, such as 0 or 11, is possible and gives false.
// All ten present reports are named; a new enumerator stays refused by the window until it is
// added here as well as to the switch in print.
bool StripBoardReportsMenu::isDayRangeReport(int report) {
    return report == kStripboardInColor || report == kStripboardInBlackAndWhite ||
           report == kShotList || report == kSchedule || report == kShootingSchedule ||
           report == kCastDayOutOfDays || report == kSpecialEquipmentDayOutOfDays ||
           report == kDepartmentDayOutOfDays || report == kCharactersDayOutOfDays ||
           report == kLocationsSetsDayOutOfDays;
}

// The setting is read as a number, so one that is missing or doesn't hold a number gives 0, the
// same answer as for a report without a key.
qint64 StripBoardReportsMenu::zoomPreset(Production& production, int report) {
    const char* key = zoomKey(report);
    return key ? settingValueForKey(production, QString::fromLatin1(key)).toLongLong() : 0;
}

QString StripBoardReportsMenu::departmentFileName(const QString& departmentTitle) {
    return ReportActions::departmentFileName(departmentTitle);
}

// The zoom, the department and the characters matter only to the reports that read them; the other
// cases ignore them. The builders below capture by reference, so they may run only while this call
// is still on the stack.
QString StripBoardReportsMenu::print(ApplicationServices& services, Production& production,
                                     const StripBoardPtr& board, int report,
                                     const StripBoardDay& first, const StripBoardDay& last,
                                     qint64 zoom, const QString& departmentUUID,
                                     const QStringList& characterUUIDs) {
    switch (report) {
        case kStripboardInColor:
        case kStripboardInBlackAndWhite:
        case kShotList: {
            // One report class serves three numbers through two flags. Shot list (8) gives shots
            // true and colour true, black and white (2) gives both false, and colour (1) gives
            // shots false and colour true.
            const bool shots = report == kShotList;
            return ReportPipeline::run(
                services,
                ReportRun{QString::fromLatin1(shots ? TRReportShotList : TRReportStripBoard),
                          shots ? QStringLiteral("ShotList.pdf") : QStringLiteral("Stripboard.pdf"),
                          QString()},
                [&](const MasterReportSettingPtr& settings) {
                    return std::make_unique<ReportStripboard>(production, board, settings,
                                                              report != kStripboardInBlackAndWhite,
                                                              first, last, shots);
                });
        }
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
            return ReportPipeline::run(
                services,
                ReportRun{QString::fromLatin1(TRReportSpecialEquipmentDooD),
                          QStringLiteral("SpecialEquipmentDooD.pdf"), QString()},
                [&](const MasterReportSettingPtr& settings) {
                    // The zoom is stored inside the builder, so it is kept only when the pipeline
                    // gets as far as building the report. A run that ends before that leaves the
                    // earlier zoom in place.
                    ReportActions::storeDayOutOfDaysZoom(production, zoomKey(report), zoom);
                    return std::make_unique<ReportDooDSpecialEquipment>(production, board, settings,
                                                                        first, last);
                });
        case kDepartmentDayOutOfDays: {
            // The choice is kept as a UUID, so the record is looked up again at print time. A UUID
            // that finds no department, such as the default empty one, ends here with an empty
            // path.
            const auto department = getRecordForUUID<Department>(production, departmentUUID);
            if (!department) {
                return QString();
            }
            return ReportActions::printDepartmentDayOutOfDays(services, production, board,
                                                              *department, first, last, zoom);
        }
        case kCharactersDayOutOfDays: {
            // Characters are looked up one by one and those without a record are left out; the
            // rest keep the order in which their keys came. The list then goes to the same action
            // as the cast report, which is called without one.
            RecordList<Character> characters;
            for (const QString& key : characterUUIDs) {
                if (auto character = getRecordForUUID<Character>(production, key)) {
                    characters.push_back(character);
                }
            }
            return ReportActions::printCastDayOutOfDays(services, production, board, first, last,
                                                        zoom, characters);
        }
        case kLocationsSetsDayOutOfDays:
            return ReportActions::printLocationsDayOutOfDays(services, production, board, first,
                                                             last, zoom);
        default:
            return QString();
    }
}

QString StripBoardReportsMenu::printStripboardForSelectedStrips(
    ApplicationServices& services, Production& production, const StripBoardPtr& board,
    bool useColor, const std::vector<ScheduledEntity>& rows) {
    // Runs under the same report name as the whole stripboard but with a file name of its own. The
    // report gets the rows themselves here instead of a first and a last day.
    return ReportPipeline::run(
        services,
        ReportRun{QString::fromLatin1(TRReportStripBoard),
                  QStringLiteral("StripboardForSelectedStrips.pdf"), QString()},
        [&](const MasterReportSettingPtr& settings) {
            return std::make_unique<ReportStripboard>(production, board, settings, useColor, rows);
        });
}

QString StripBoardReportsMenu::printExtrasBreakdown(ApplicationServices& services,
                                                    Production& production,
                                                    const StripBoardPtr& board) {
    return ReportActions::printExtrasBreakdown(services, production, board);
}

}  // namespace tarvo
