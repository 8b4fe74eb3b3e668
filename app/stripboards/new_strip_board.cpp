#include "app/stripboards/new_strip_board.h"

#include "kestrin/breakdown/strip_department_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/stripboards/strip_board_day_numbering.h"
#include "kestrin/stripboards/strip_board_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/unscheduled_strips.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::NewStripBoard", text);
}

bool insertDay(kestrin::UnitOfWork& write, const QString& stripBoardUUID, qint64 phaseDayNumber,
               qint64 accountingDayNumber) {
    auto day = std::make_shared<StripBoardDay>();
    day->setStripBoardUUID(stripBoardUUID);
    day->setPhaseDayNumber(phaseDayNumber);
    day->setAccountingDayNumber(accountingDayNumber);
    return write.insert(day);
}

// Leading days off: days are added after the first until one of them is a working day or the
// calendar phase's days are used up, so a calendar that never works still ends.
void addLeadingDays(Production& production, kestrin::UnitOfWork& write, const StripBoard& board) {
    const CalendarPhasePtr phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    const qint64 limit = phase ? phase->durationDays() : 0;
    for (qint64 counter = 1; write.ok();) {
        if (!write.check(calculateAccountingDayNumbersForStripBoardUUID(production,
                                                                        board.stripBoardUUID()))) {
            return;
        }
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board.stripBoardUUID());
        for (const auto& day : days.list()) {
            if (day->accountingDayNumber() > 0) {
                return;
            }
        }
        days.release();
        if (counter >= limit) {
            return;
        }
        ++counter;
        insertDay(write, board.stripBoardUUID(), counter, 0);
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

void addStrips(Production& production, kestrin::UnitOfWork& write, const StripBoard& board,
               const QString& firstDayUUID, const NewStripBoardEntries& entries,
               const std::function<void(const QString&)>& status) {
    RetainedRecords<Strip> strips(production);
    retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
        production, strips.list(), 1, board.stripBoardUUID(), entries.episodeUUID);
    mergeSort(strips.list(), [&production](const StripPtr& later, const StripPtr& earlier) {
        return sortBySceneStripSortOrder(production, *later, *earlier) < 0;
    });
    RetainedRecords<UnitParticipant> members(production);
    retainAddToAllStripsUnitParticipantsForUnitUUID(production, members.list(), board.unitUUID());

    qint64 sortOrder = 0;
    for (const auto& strip : strips.list()) {
        if (!write.ok()) {
            return;
        }
        auto placement = std::make_shared<StripBoardDayStrip>();
        placement->setStripBoardDayUUID(firstDayUUID);
        placement->setStripUUID(strip->stripUUID());
        placement->setSortOrder(++sortOrder);
        static_cast<void>(write.insert(placement));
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
            if (qualifies(production, groupRoles.list(), *member)) {
                StripBoardCrewList crew;
                retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
                    production, crew, department->stripDepartmentUUID(), board.stripBoardUUID(),
                    member->participantUUID());
                if (crew.empty()) {
                    auto row = std::make_shared<StripBoardStripDepartmentParticipant>();
                    row->setStripBoardUUID(board.stripBoardUUID());
                    row->setStripDepartmentUUID(department->stripDepartmentUUID());
                    row->setParticipantUUID(member->participantUUID());
                    static_cast<void>(write.insert(row));
                }
                releaseRecords(production, crew, false);
            }
            if (status) {
                status(
                    translate("Adding Unit Participants to Stripboard %1...").arg(strip->title()));
            }
        }
    }
}

}  // namespace

NewStripBoardProblem NewStripBoard::validate(const QString& title, bool unitChosen,
                                             bool phaseChosen, bool series, bool addStrips,
                                             bool episodeChosen) {
    if (title.isEmpty()) {
        return NewStripBoardProblem::Title;
    }
    if (!unitChosen) {
        return NewStripBoardProblem::Unit;
    }
    if (!phaseChosen) {
        return NewStripBoardProblem::Phase;
    }
    if (series && addStrips && !episodeChosen) {
        return NewStripBoardProblem::Episode;
    }
    return NewStripBoardProblem::None;
}

QString NewStripBoard::messageForProblem(NewStripBoardProblem problem) {
    switch (problem) {
        case NewStripBoardProblem::Title:
            return translate("The stripboard title cannot be blank.");
        case NewStripBoardProblem::Unit:
            return translate("Please select the unit.");
        case NewStripBoardProblem::Phase:
            return translate("Please select the phase.");
        case NewStripBoardProblem::Episode:
            return translate("Select the episode from which to pull the strips.");
        case NewStripBoardProblem::None:
            break;
    }
    return QString();
}

StripBoardPtr NewStripBoard::save(Production& production, const NewStripBoardEntries& entries,
                                  const std::function<void(const QString&)>& status) {
    auto board = std::make_shared<StripBoard>();
    board->setProductionUUID(production.productionUUID());
    board->setTitle(entries.title);
    board->setActiveFlag(entries.active ? 1 : 0);
    board->setUnitUUID(entries.unitUUID);
    board->setPhaseUUID(entries.phaseUUID);
    board->setCalendarUUID(entries.calendarUUID);
    board->setNotes(entries.notes);
    board->setSortOrder(newSortOrderForStripBoard(production));

    kestrin::UnitOfWork write(production);
    static_cast<void>(write.insert(board));
    auto firstDay = std::make_shared<StripBoardDay>();
    if (write.ok()) {
        firstDay->setStripBoardUUID(board->stripBoardUUID());
        firstDay->setPhaseDayNumber(1);
        firstDay->setAccountingDayNumber(1);
        static_cast<void>(write.insert(firstDay));
    }
    if (write.ok() && !entries.calendarUUID.isEmpty()) {
        addLeadingDays(production, write, *board);
    }
    if (write.ok() && entries.addStrips) {
        addStrips(production, write, *board, firstDay->stripBoardDayUUID(), entries, status);
    }
    if (status) {
        status(QString());
    }
    if (!write.commit()) {
        return nullptr;
    }
    addInsertedRecord(production, board);
    return board;
}

}  // namespace tarvo
