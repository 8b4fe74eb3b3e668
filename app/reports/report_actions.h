// The report actions of the windows: each prints one report through the report pipeline with its
// page-settings key and file name, and answers the path of the PDF that opens (empty when the
// user cancelled the page set-up or nothing could be written). The windows that offer the
// reports call these; they choose the days, department, unit or actor first.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

#include <QString>
#include <optional>

namespace kestrin {
class Production;
}

namespace tarvo {

class ApplicationServices;

// Main thread only.
class ReportActions {
public:
    // "Cast List.pdf", settings of the cast list.
    static QString printCastList(ApplicationServices& services, kestrin::Production& production);
    // The unit's crew: "Cast List.pdf", settings of the cast list.
    static QString printCrewList(ApplicationServices& services, kestrin::Production& production,
                                 const kestrin::Unit& unit);
    // "ScenesSchedule.pdf", settings of the stripboard report.
    static QString printScenesSchedule(ApplicationServices& services,
                                       kestrin::Production& production);
    // "ShootingSchedule.pdf" (printed through "TempShootingSchedule.pdf").
    static QString printShootingSchedule(ApplicationServices& services,
                                         kestrin::Production& production,
                                         const kestrin::StripBoardPtr& stripBoard,
                                         const kestrin::StripBoardDay& firstDay,
                                         const kestrin::StripBoardDay& lastDay);
    // "ExtrasBreakdown.pdf" (printed through "TempExtrasBreakdown.pdf").
    static QString printExtrasBreakdown(ApplicationServices& services,
                                        kestrin::Production& production,
                                        const kestrin::StripBoardPtr& stripBoard);
    // Keeps the zoom chosen on the day-range sheet as the production setting of that key, which
    // the Day-Out-of-Days reads, in a unit of work of its own. A refused write keeps the stored
    // zoom, with which the report is then printed. The prints store it once the page settings are
    // confirmed (in their report's factory): a cancelled page-layout panel keeps the stored zoom.
    static void storeDayOutOfDaysZoom(kestrin::Production& production, const char* settingKey,
                                      qint64 zoomPercentage);
    // "<department>DooD.pdf", the title without the characters a file name can't hold.
    static QString departmentFileName(const QString& departmentTitle);
    // The zoom is stored as the department Day-Out-of-Days zoom; "<department>DooD.pdf".
    static QString printDepartmentDayOutOfDays(ApplicationServices& services,
                                               kestrin::Production& production,
                                               const kestrin::StripBoardPtr& stripBoard,
                                               const kestrin::Department& department,
                                               const kestrin::StripBoardDay& firstDay,
                                               const kestrin::StripBoardDay& lastDay,
                                               qint64 zoomPercentage);
    // The zoom is stored as the cast Day-Out-of-Days zoom; "DooD.pdf".
    static QString printCastDayOutOfDays(
        ApplicationServices& services, kestrin::Production& production,
        const kestrin::StripBoardPtr& stripBoard, const kestrin::StripBoardDay& firstDay,
        const kestrin::StripBoardDay& lastDay, qint64 zoomPercentage,
        const std::optional<kestrin::RecordList<kestrin::Character>>& characters = std::nullopt);
    // The zoom is stored as the locations Day-Out-of-Days zoom; "LocationsSetsDOOD.pdf".
    static QString printLocationsDayOutOfDays(ApplicationServices& services,
                                              kestrin::Production& production,
                                              const kestrin::StripBoardPtr& stripBoard,
                                              const kestrin::StripBoardDay& firstDay,
                                              const kestrin::StripBoardDay& lastDay,
                                              qint64 zoomPercentage);
    // "Schedule for <name>.pdf"; nothing is printed for an actor on no active stripboard.
    static QString printActorSchedule(ApplicationServices& services,
                                      kestrin::Production& production, const kestrin::Actor& actor);
    // "Sides Distribution List.pdf", settings of the cast list.
    static QString printSidesDistribution(
        ApplicationServices& services, kestrin::Production& production,
        const kestrin::StripBoard& stripBoard, const kestrin::StripBoardDay& stripBoardDay,
        const kestrin::RecordList<kestrin::Participant>& crew,
        const kestrin::RecordList<kestrin::ScheduledActor>& actors, const QString& reportTitle);
};

}  // namespace tarvo
