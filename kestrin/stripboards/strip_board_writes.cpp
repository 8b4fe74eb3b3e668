/*
 * Creates, copies, orders and edits stripboards and their approvals, each inside the caller's unit
 * of work. createStripBoard is the long path: it inserts the board and its first day, adds days
 * while the calendar yields no working one, up to a limit, then places unscheduled strips on the
 * first day with crew rows for the members who qualify. The functions report failure by false or
 * null and roll nothing back themselves, so earlier writes of a failed call wait for the caller to
 * undo them. Edited records are touched before they change and saved after, and signals are queued
 * until the commit.
 */
#include "kestrin/stripboards/strip_board_writes.h"
#include "kestrin/calendar/calendar_changes.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_approval_repository.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_day_numbering.h"
#include "kestrin/strips/strip_board_copy.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/unscheduled_strips.h"

namespace kestrin {

namespace {

// The caller makes the day object, so createStripBoard can keep its first day and later put strips
// on it by key.
bool insertDay(UnitOfWork& unitOfWork, const StripBoardDayPtr& day, const QString& stripBoardUUID,
               qint64 phaseDayNumber, qint64 accountingDayNumber) {
    day->setStripBoardUUID(stripBoardUUID);
    day->setPhaseDayNumber(phaseDayNumber);
    day->setAccountingDayNumber(accountingDayNumber);
    return unitOfWork.insert(day);
}

// Leading days off: days are added after the first until one of them is a working day or the
// day counter reaches the calendar phase's span (totalShootDays, the calendar days that hold its
// working days). A span the counter never meets (0 or 1: the board starts at day 1) would let a
// calendar that never works add days for ever; the phase's working days (durationDays) bound it.
bool addLeadingDays(Production& production, UnitOfWork& unitOfWork, const StripBoard& board) {
    const CalendarPhasePtr phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    const qint64 span = phase ? totalShootDays(production, *phase) : 0;
    // With a span of 3 and no working day, days 2 and 3 are added and the loop stops at counter 3.
    // A span of 1 with a duration of 4 working days gives a limit of 4. Without a phase the limit
    // is 0, so the first day stays alone.
    const qint64 limit = span > 1 ? span : (phase ? phase->durationDays() : 0);
    for (qint64 counter = 1;;) {
        // The count has to come before the check: createStripBoard gives the first day accounting
        // number 1, which would otherwise end the loop at once even when the calendar has that day
        // off.
        if (!calculateAccountingDayNumbersForStripBoardUUID(production, board.stripBoardUUID(),
                                                            unitOfWork)) {
            return false;
        }
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board.stripBoardUUID());
        for (const auto& day : days.list()) {
            if (day->accountingDayNumber() > 0) {
                return true;
            }
        }
        days.release();
        if (counter >= limit) {
            return true;
        }
        ++counter;
        // The 0 stands in until the next pass, which counts the working days again before it looks
        // at them.
        if (!insertDay(unitOfWork, std::make_shared<StripBoardDay>(), board.stripBoardUUID(),
                       counter, 0)) {
            return false;
        }
    }
}

// Whether one of the group's roles is met by the unit participant (the first met role decides;
// a group without roles lets everybody in).
bool qualifies(Production& production, const RecordList<DepartmentGroupRole>& groupRoles,
               const UnitParticipant& member) {
    if (groupRoles.empty()) {
        return true;
    }
    const auto user = production.currentUser();
    RetainedRecords<UnitParticipantRole> memberRoles(production);
    retainUnitParticipantRolesForUnitParticipantUUID(production, memberRoles.list(),
                                                     member.unitParticipantUUID());
    for (const auto& role : groupRoles) {
        // The current user who owns the file meets a department head role without holding it,
        // provided the member is that same participant. Where this does not apply, the role is
        // still compared with the member's own roles below.
        if (role->roleType() == kUnitRoleDepartmentHead && user && user->fileOwnerFlag() == 1 &&
            member.participantUUID() == user->participantUUID()) {
            return true;
        }
        for (const auto& own : memberRoles.list()) {
            if (own->unitRoleType() == role->roleType()) {
                return true;
            }
        }
    }
    return false;
}

// The crew row of the member on the strip's department for the board, unless one is there.
bool addCrewRow(Production& production, UnitOfWork& unitOfWork, const StripBoard& board,
                const StripDepartment& department, const UnitParticipant& member) {
    StripBoardCrewList crew;
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
        production, crew, department.stripDepartmentUUID(), board.stripBoardUUID(),
        member.participantUUID());
    // One exit for both outcomes: this list is released by hand, unlike the RetainedRecords
    // elsewhere, so a return on a failed insert would leave it retained.
    bool written = true;
    if (crew.empty()) {
        auto row = std::make_shared<StripBoardStripDepartmentParticipant>();
        row->setStripBoardUUID(board.stripBoardUUID());
        row->setStripDepartmentUUID(department.stripDepartmentUUID());
        row->setParticipantUUID(member.participantUUID());
        written = unitOfWork.insert(row);
    }
    releaseRecords(production, crew, false);
    return written;
}

// Puts the unscheduled strips of the episode on the first day, numbered 1, 2, 3 in the sorted
// order, and adds crew rows for the unit members retained here. The sort must precede the loop
// because sortOrder just counts the iterations.
bool addStrips(Production& production, UnitOfWork& unitOfWork, const StripBoard& board,
               const QString& firstDayUUID, const QString& episodeUUID,
               const std::function<void(const QString&)>& addingCrew) {
    RetainedRecords<Strip> strips(production);
    retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
        production, strips.list(), 1, board.stripBoardUUID(), episodeUUID);
    sortStripsBySceneStripSortOrder(production, strips.list());
    RetainedRecords<UnitParticipant> members(production);
    retainAddToAllStripsUnitParticipantsForUnitUUID(production, members.list(), board.unitUUID());

    qint64 sortOrder = 0;
    for (const auto& strip : strips.list()) {
        auto placement = std::make_shared<StripBoardDayStrip>();
        placement->setStripBoardDayUUID(firstDayUUID);
        placement->setStripUUID(strip->stripUUID());
        placement->setSortOrder(++sortOrder);
        if (!unitOfWork.insert(placement)) {
            return false;
        }
        // Without members there is no crew to add, but the placement above is already written, so
        // the strip is still scheduled.
        if (members.list().empty()) {
            continue;
        }
        RetainedRecords<DepartmentGroupRole> groupRoles(production);
        retainDepartmentGroupRolesForDepartmentGroupUUID(production, groupRoles.list(),
                                                         strip->departmentGroupUUID());
        for (const auto& member : members.list()) {
            const StripDepartmentPtr department = getStripDepartmentForStripUUIDForDepartmentUUID(
                production, strip->stripUUID(), member->departmentUUID());
            if (!department) {
                continue;
            }
            if (qualifies(production, groupRoles.list(), *member) &&
                !addCrewRow(production, unitOfWork, board, *department, *member)) {
                return false;
            }
            // Called for each member whose department is on the strip, qualified or not, so two
            // such members report the same title twice.
            if (addingCrew) {
                addingCrew(strip->title());
            }
        }
    }
    return true;
}

}  // namespace

StripBoardPtr createStripBoard(Production& production, const NewStripBoardValues& values,
                               UnitOfWork& unitOfWork,
                               const std::function<void(const QString&)>& addingCrew) {
    auto board = std::make_shared<StripBoard>();
    board->setProductionUUID(production.productionUUID());
    board->setTitle(values.title);
    board->setActiveFlag(values.active ? 1 : 0);
    board->setUnitUUID(values.unitUUID);
    board->setPhaseUUID(values.phaseUUID);
    board->setCalendarUUID(values.calendarUUID);
    board->setNotes(values.notes);
    board->setSortOrder(newSortOrderForStripBoard(production));

    // Day 1 starts as working day 1. That number stands when the board has no calendar; with one,
    // addLeadingDays counts again.
    auto firstDay = std::make_shared<StripBoardDay>();
    // The chain stops at the first failure and its order matters: the day carries the board's key,
    // the leading days follow on from day 1, and the strips need the first day's key.
    const bool written =
        unitOfWork.insert(board) &&
        insertDay(unitOfWork, firstDay, board->stripBoardUUID(), 1, 1) &&
        (values.calendarUUID.isEmpty() || addLeadingDays(production, unitOfWork, *board)) &&
        (!values.addStrips ||
         addStrips(production, unitOfWork, *board, firstDay->stripBoardDayUUID(),
                   values.episodeUUID, addingCrew));
    if (!written) {
        return nullptr;
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardsChanged, QString());
    return board;
}

// Numbers the boards 1, 2, 3 in the order given. A key without a record uses up no number: A, a
// missing key and C give A 1 and C 2. No signal is queued here, so announcing the new order is
// left to the caller.
bool orderStripBoards(Production& production, const QList<StripBoardPlace>& order,
                      UnitOfWork& unitOfWork) {
    qint64 count = 0;
    for (const StripBoardPlace& place : order) {
        const auto board = getRecordForUUID<StripBoard>(production, place.stripBoardUUID);
        if (!board) {
            continue;
        }
        unitOfWork.touch(board);
        // Tests whether a flag was given, not its value: without one the board stays active or
        // inactive as it was, and a given 0 is written.
        if (place.activeFlag) {
            board->setActiveFlag(*place.activeFlag);
        }
        board->setSortOrder(++count);
        if (!unitOfWork.save(board)) {
            return false;
        }
    }
    return true;
}

StripBoardPtr copyStripBoardWithTitle(Production& production, const QString& sourceUUID,
                                      const QString& title, UnitOfWork& unitOfWork) {
    const auto source = getRecordForUUID<StripBoard>(production, sourceUUID);
    if (!source) {
        return nullptr;
    }
    auto copy = std::make_shared<StripBoard>();
    if (!unitOfWork.insert(copy) || !unitOfWork.check(copyStripBoard(*copy, *source))) {
        return nullptr;
    }
    // Set after the copy so that the given title is the one that stays, and saved again because
    // the insert came before these changes.
    copy->setTitle(title);
    return unitOfWork.save(copy) ? copy : nullptr;
}

bool setStripBoardTitle(Production& /*production*/, const StripBoardPtr& board,
                        const QString& title, UnitOfWork& unitOfWork) {
    if (!board) {
        return false;
    }
    unitOfWork.touch(board);
    board->setTitle(title);
    if (!unitOfWork.save(board)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardsChanged, board->stripBoardUUID());
    return true;
}

bool setStripBoardActive(Production& /*production*/, const StripBoardPtr& board, bool active,
                         UnitOfWork& unitOfWork) {
    if (!board) {
        return false;
    }
    unitOfWork.touch(board);
    board->setActiveFlag(active ? 1 : 0);
    if (!unitOfWork.save(board)) {
        return false;
    }
    // Announced with its own signal rather than stripBoardsChanged, so a listener connected to
    // that one alone is not told of this change.
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardActiveChanged,
                               board->stripBoardUUID());
    return true;
}

bool changeStripBoardCalendar(Production& production, const StripBoardPtr& board,
                              const QString& calendarUUID, UnitOfWork& unitOfWork) {
    if (!board) {
        return false;
    }
    // Read before the new key is set, since afterwards the board no longer tells whether it had a
    // calendar: going from none to one passes false to the reset.
    const bool hadCalendar = !board->calendarUUID().isEmpty();
    unitOfWork.touch(board);
    board->setCalendarUUID(calendarUUID);
    if (!unitOfWork.save(board) ||
        !resetStripBoardUUIDForNewCalendar(production, board->stripBoardUUID(), hadCalendar,
                                           unitOfWork)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardsChanged, board->stripBoardUUID());
    return true;
}

bool recountStripBoardsOfCalendar(Production& production, const QString& calendarUUID,
                                  const QString& phaseUUID, const QString& unitUUID,
                                  UnitOfWork& unitOfWork) {
    RetainedRecords<StripBoard> boards(production);
    // An empty unit key takes the boards of the calendar's phase whatever their unit; otherwise
    // the unit narrows them.
    if (unitUUID.isEmpty()) {
        retainStripBoardsForCalendarUUIDForPhaseUUID(production, boards.list(), calendarUUID,
                                                     phaseUUID);
    } else {
        // Unit comes before phase here, the reverse of this function's own parameters. Both are
        // strings, so a swap would still compile.
        retainStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(production, boards.list(),
                                                                calendarUUID, unitUUID, phaseUUID);
    }
    for (const auto& board : boards) {
        if (!calculateAccountingDayNumbersForStripBoardUUID(production, board->stripBoardUUID(),
                                                            unitOfWork)) {
            return false;
        }
    }
    // Queued even when no board matched, since it tells of the calendar and not of the boards.
    unitOfWork.emitAfterCommit(&CalendarChanges::calendarChanged, calendarUUID);
    return unitOfWork.ok();
}

// Inserts one approval per key, in the order given; a key listed twice gets two, as nothing here
// looks for an existing one.
bool addStripBoardApprovers(Production& /*production*/, const QString& stripBoardUUID,
                            const QStringList& participantUUIDs, UnitOfWork& unitOfWork) {
    for (const QString& participantUUID : participantUUIDs) {
        auto approval = std::make_shared<StripBoardApproval>();
        approval->setStripBoardUUID(stripBoardUUID);
        approval->setParticipantUUID(participantUUID);
        // Overwritten by approveStripBoard, which also fills in the approver and the time.
        approval->setApprovalMethod(0);
        if (!unitOfWork.insert(approval)) {
            return false;
        }
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardActiveChanged, QString());
    return true;
}

bool approveStripBoard(Production& production, const QString& stripBoardApprovalUUID,
                       const QString& approverUUID, qint64 method, const QDateTime& when,
                       UnitOfWork& unitOfWork) {
    const auto approval = getRecordForUUID<StripBoardApproval>(production, stripBoardApprovalUUID);
    if (!approval) {
        return false;
    }
    unitOfWork.touch(approval);
    // Kept apart from the approval's own participant, which stays as it was, so somebody else can
    // be recorded as having approved.
    approval->setApprovedByUUID(approverUUID);
    approval->setApprovalMethod(method);
    approval->setApprovedDateTime(dateTimeStringForTransportingFromDate(when));
    if (!unitOfWork.save(approval)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardActiveChanged, QString());
    return true;
}

bool deleteStripBoardApproval(Production& production, const QString& stripBoardApprovalUUID,
                              UnitOfWork& unitOfWork) {
    const auto approval = getRecordForUUID<StripBoardApproval>(production, stripBoardApprovalUUID);
    // A missing approval and a failed delete both return false with no signal queued.
    if (!approval || !unitOfWork.softDelete(approval)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardActiveChanged, QString());
    return true;
}

}  // namespace kestrin
