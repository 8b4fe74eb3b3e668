// Each action names its report key and file and makes its view from the confirmed settings; the
// pipeline does the rest.

#include "app/reports/report_actions.h"

#include "app/reports/report_actor_schedule.h"
#include "app/reports/report_cast_list.h"
#include "app/reports/report_crew_list.h"
#include "app/reports/report_dood.h"
#include "app/reports/report_dood_department_elements.h"
#include "app/reports/report_dood_locations.h"
#include "app/reports/report_extras_breakdown.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_pipeline.h"
#include "app/reports/report_scenes_schedule.h"
#include "app/reports/report_shooting_schedule.h"
#include "app/reports/report_sides_distribution.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/report_names.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

namespace {

using Settings = kestrin::MasterReportSettingPtr;

// The braces fill the result in order: key, final file name, intermediate file name. Reports that
// leave out the third argument hand the pipeline an empty intermediate name.
ReportRun runOf(const char* key, const QString& fileName,
                const QString& intermediateFileName = QString()) {
    return {QString::fromLatin1(key), fileName, intermediateFileName};
}

}  // namespace

void ReportActions::storeDayOutOfDaysZoom(kestrin::Production& production, const char* settingKey,
                                          qint64 zoomPercentage) {
    kestrin::UnitOfWork work(production);
    // The zoom is stored as decimal text, 75 as "75". The commit is tried only after a successful
    // write, and a failure of either ends in the same rollback and warning. The caller gets no
    // sign of it, so printing goes on.
    if (!kestrin::writeSettingValueForKey(production, QString::number(zoomPercentage),
                                          QString::fromLatin1(settingKey), work) ||
        !work.commit()) {
        work.rollback();
        qCWarning(lcTarvo) << "The Day-Out-of-Days zoom could not be stored:" << settingKey;
    }
}

QString ReportActions::departmentFileName(const QString& departmentTitle) {
    // A department titled "Camera" gives "CameraDooD.pdf". The title is stripped before the suffix
    // is added, so the suffix and extension stay intact.
    return QStringLiteral("%1DooD.pdf")
        .arg(kestrin::stringByStrippingIllegalFileNameCharacters(departmentTitle));
}

QString ReportActions::printCastList(ApplicationServices& services,
                                     kestrin::Production& production) {
    // The pipeline calls the factory with the settings the user confirmed, so the view isn't built
    // before then. The lambda captures by reference, here and in the other prints, so it must run
    // before run() returns, while the arguments are still alive; it must not be stored for later.
    return ReportPipeline::run(services, runOf(TRReportCastList, QStringLiteral("Cast List.pdf")),
                               [&](const Settings& settings) {
                                   return std::make_unique<ReportCastList>(production, settings);
                               });
}

QString ReportActions::printCrewList(ApplicationServices& services, kestrin::Production& production,
                                     const kestrin::Unit& unit) {
    // Key and file name are those of printCastList, so both reports share one set of page
    // settings. Changing the key here would separate the crew list from settings already chosen
    // for the cast list.
    return ReportPipeline::run(services, runOf(TRReportCastList, QStringLiteral("Cast List.pdf")),
                               [&](const Settings& settings) {
                                   return std::make_unique<ReportCrewList>(production, settings,
                                                                           unit);
                               });
}

QString ReportActions::printScenesSchedule(ApplicationServices& services,
                                           kestrin::Production& production) {
    // Runs under the stripboard report's key, so page settings confirmed here and there are the
    // same ones.
    return ReportPipeline::run(
        services, runOf(TRReportStripBoard, QStringLiteral("ScenesSchedule.pdf")),
        [&](const Settings& settings) {
            return std::make_unique<ReportScenesSchedule>(production, settings);
        });
}

QString ReportActions::printShootingSchedule(ApplicationServices& services,
                                             kestrin::Production& production,
                                             const kestrin::StripBoardPtr& stripBoard,
                                             const kestrin::StripBoardDay& firstDay,
                                             const kestrin::StripBoardDay& lastDay) {
    return ReportPipeline::run(
        services,
        runOf(TRReportShootingSchedule, QStringLiteral("ShootingSchedule.pdf"),
              QStringLiteral("TempShootingSchedule.pdf")),
        [&](const Settings& settings) {
            // The day range goes to the view as it came; nothing here checks that firstDay
            // precedes lastDay.
            return std::make_unique<ReportShootingSchedule>(production, stripBoard, settings,
                                                            firstDay, lastDay);
        });
}

QString ReportActions::printExtrasBreakdown(ApplicationServices& services,
                                            kestrin::Production& production,
                                            const kestrin::StripBoardPtr& stripBoard) {
    return ReportPipeline::run(services,
                               runOf(TRReportExtrasBreakdown, QStringLiteral("ExtrasBreakdown.pdf"),
                                     QStringLiteral("TempExtrasBreakdown.pdf")),
                               [&](const Settings& settings) {
                                   // No day range is passed, unlike the shooting schedule: the
                                   // view gets the stripboard alone.
                                   return std::make_unique<ReportExtrasBreakdown>(
                                       production, stripBoard, settings);
                               });
}

QString ReportActions::printDepartmentDayOutOfDays(ApplicationServices& services,
                                                   kestrin::Production& production,
                                                   const kestrin::StripBoardPtr& stripBoard,
                                                   const kestrin::Department& department,
                                                   const kestrin::StripBoardDay& firstDay,
                                                   const kestrin::StripBoardDay& lastDay,
                                                   qint64 zoomPercentage) {
    return ReportPipeline::run(
        services, runOf(TRReportDepartmentalDooD, departmentFileName(department.title())),
        [&](const Settings& settings) {
            // Must come before the view is made: the zoom isn't a constructor argument, and the
            // report reads it from this production setting. Stored afterwards, it would take
            // effect only at the next print.
            storeDayOutOfDaysZoom(production, kestrin::OSKELARDepartmentDOODZoomPercentage,
                                  zoomPercentage);
            return std::make_unique<ReportDOODDepartmentElements>(
                production, stripBoard, department, settings, firstDay, lastDay);
        });
}

QString ReportActions::printCastDayOutOfDays(
    ApplicationServices& services, kestrin::Production& production,
    const kestrin::StripBoardPtr& stripBoard, const kestrin::StripBoardDay& firstDay,
    const kestrin::StripBoardDay& lastDay, qint64 zoomPercentage,
    const std::optional<kestrin::RecordList<kestrin::Character>>& characters) {
    return ReportPipeline::run(
        services, runOf(TRReportDooD, QStringLiteral("DooD.pdf")), [&](const Settings& settings) {
            // The cast, department and locations reports each have a zoom key of their own, so a
            // zoom chosen for one leaves the other two as they were. As in the department report,
            // it is stored ahead of the view that reads it.
            storeDayOutOfDaysZoom(production, kestrin::OSKELARDOODZoomPercentage, zoomPercentage);
            // The optional is handed on untouched, so the view can still tell "no list given"
            // (nullopt) from a list that is given but empty.
            return std::make_unique<ReportDooD>(production, stripBoard, settings, firstDay, lastDay,
                                                characters);
        });
}

QString ReportActions::printLocationsDayOutOfDays(ApplicationServices& services,
                                                  kestrin::Production& production,
                                                  const kestrin::StripBoardPtr& stripBoard,
                                                  const kestrin::StripBoardDay& firstDay,
                                                  const kestrin::StripBoardDay& lastDay,
                                                  qint64 zoomPercentage) {
    return ReportPipeline::run(
        services, runOf(TRReportLocationsSetsDooD, QStringLiteral("LocationsSetsDOOD.pdf")),
        [&](const Settings& settings) {
            // Same order as in the other two Day-Out-of-Days prints: store first, then build the
            // view that reads the setting.
            storeDayOutOfDaysZoom(production, kestrin::OSKELARLocationsDOODZoomPercentage,
                                  zoomPercentage);
            return std::make_unique<ReportDOODLocations>(production, stripBoard, settings, firstDay,
                                                         lastDay);
        });
}

QString ReportActions::printActorSchedule(ApplicationServices& services,
                                          kestrin::Production& production,
                                          const kestrin::Actor& actor) {
    // Named once and used twice below: for clearing an older file when there is nothing to print,
    // and for the run itself.
    const QString fileName = QStringLiteral("Schedule for %1.pdf").arg(kestrin::fullName(actor));
    {
        // The list serves only to learn whether the actor is on a stripboard. The inner block
        // releases it before the pipeline starts; ReportActorSchedule reads the boards again for
        // itself with the same query.
        kestrin::RetainedRecords<kestrin::StripBoard> boards(production);
        kestrin::retainStripBoardsForActorUUID(production, boards.list(), actor.actorUUID());
        if (boards.empty()) {
            // No schedule, and no older one of the actor left beside the reports.
            ReportOutputFolder::pathForFile(fileName);
            // The test comes ahead of the pipeline, so the user isn't asked for page settings for
            // a report without rows. To the caller the empty path looks the same as a cancelled
            // page set-up.
            return {};
        }
    }
    return ReportPipeline::run(
        services, runOf(TRReportSchedule, fileName), [&](const Settings& settings) {
            return std::make_unique<ReportActorSchedule>(production, actor, settings);
        });
}

QString ReportActions::printSidesDistribution(
    ApplicationServices& services, kestrin::Production& production,
    const kestrin::StripBoard& stripBoard, const kestrin::StripBoardDay& stripBoardDay,
    const kestrin::RecordList<kestrin::Participant>& crew,
    const kestrin::RecordList<kestrin::ScheduledActor>& actors, const QString& reportTitle) {
    // Uses the cast list's settings key but a file name of its own, so printing the distribution
    // list doesn't replace "Cast List.pdf".
    return ReportPipeline::run(
        services, runOf(TRReportCastList, QStringLiteral("Sides Distribution List.pdf")),
        [&](const Settings& settings) {
            // Crew, actors and title are the caller's choice and pass through unchanged; empty
            // lists aren't caught here.
            return std::make_unique<ReportSidesDistribution>(
                production, settings, stripBoard, stripBoardDay, crew, actors, reportTitle);
        });
}

}  // namespace tarvo
