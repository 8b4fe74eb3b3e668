/*
 * Creates a unit and the records that hang on it by inserting them one after another into a unit
 * of work the caller owns. The unit goes in first, then the adding user's membership and role
 * where needed, then one calendar for each phase. The first failed insert stops the sequence, and
 * nothing here commits or rolls back, so ending the unit of work is left to the caller.
 */
#include "kestrin/crew/unit_addition.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/records/unit_participant_role.h"

namespace kestrin {

namespace {

// Whoever adds a unit without owning the file becomes its schedule owner, with the department
// and title of a membership they hold.
bool addScheduleOwner(Production& production, const Unit& unit, UnitOfWork& work) {
    const auto user = production.currentUser();
    // True without an insert is a success: with no current user, or with the file's owner, there
    // is no membership to add.
    if (!user || user->fileOwnerFlag() == 1) {
        return true;
    }
    auto membership = newUnitParticipant();
    membership->setUnitUUID(unit.unitUUID());
    membership->setParticipantUUID(user->participantUUID());
    // The search is by person alone, so the membership copied from may belong to a different unit.
    // Without one, the department and title stay as newUnitParticipant leaves them.
    if (const auto existing =
            getUnitParticipantForParticipantUUID(production, user->participantUUID())) {
        membership->setDepartmentUUID(existing->departmentUUID());
        membership->setDepartmentParticipantTitleUUID(existing->departmentParticipantTitleUUID());
    }
    if (!work.insert(membership)) {
        return false;
    }
    auto role = std::make_shared<UnitParticipantRole>();
    role->setUnitParticipantUUID(membership->unitParticipantUUID());
    role->setUnitRoleType(kUnitRoleScheduleOwner);
    return work.insert(role);
}

}  // namespace

UnitPtr addUnit(Production& production, UnitOfWork& work) {
    auto unit = std::make_shared<Unit>();
    unit->setProductionUUID(production.productionUUID());
    // One above the highest order in use, so 3 gives 4.
    unit->setSortOrder(maxUnitSortOrder(production) + 1);
    if (!work.insert(unit) || !addScheduleOwner(production, *unit, work)) {
        return nullptr;
    }
    RetainedRecords<CalendarPhase> phases(production);
    phases.retainAll();
    for (const auto& phase : phases) {
        auto calendar = std::make_shared<UnitCalendar>();
        calendar->setUnitUUID(unit->unitUUID());
        calendar->setCalendarPhaseUUID(phase->calendarPhaseUUID());
        calendar->setMainUnitCalendarFlag(1);
        calendar->setFromDate(phase->startDate());
        // The end date is worked out from the phase's total shoot days and its start date.
        calendar->setToDate(
            dateStringForDays(totalShootDays(production, *phase), phase->startDate()));
        if (!work.insert(calendar)) {
            return nullptr;
        }
    }
    // Registered after the last insert, so the paths that return null leave no announcement
    // behind.
    work.emitAfterCommit(&CrewChanges::unitAdded, unit->unitUUID());
    return unit;
}

}  // namespace kestrin
