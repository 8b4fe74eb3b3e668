#include "kestrin/crew/participant_titles.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

namespace kestrin {

namespace {

std::optional<QString> departmentTitleOf(Production& production, const QString& departmentUUID) {
    const auto department = getRecordForUUID<Department>(production, departmentUUID);
    return department ? std::optional<QString>(department->title()) : std::nullopt;
}

std::optional<QString> titleOf(Production& production, const QString& titleUUID) {
    const auto title = getRecordForUUID<DepartmentParticipantTitle>(production, titleUUID);
    return title ? std::optional<QString>(title->title()) : std::nullopt;
}

template <class R>
qint64 sortOrderOf(Production* production, const QString& key) {
    const auto record = production ? getRecordForUUID<R>(*production, key) : nullptr;
    return record ? record->sortOrder() : 0;
}

}  // namespace

UnitParticipantPtr firstUnitParticipantFound(Production& production,
                                             const QString& participantUUID) {
    RetainedRecords<UnitParticipant> memberships(production);
    retainUnitParticipantsForParticipantUUID(production, memberships.list(), participantUUID);
    sortUnitParticipantsByUnit(memberships.list());
    return memberships.empty() ? nullptr : memberships.front();
}

std::optional<QString> departmentTitle(Production& production, const Participant& participant) {
    if (participant.departmentUUID().isEmpty()) {
        return QString();
    }
    return departmentTitleOf(production, participant.departmentUUID());
}

std::optional<QString> titleInMainUnit(Production& production, const Participant& participant) {
    const auto membership = getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
        production, participant.participantUUID(), mainUnitUUID(production),
        participant.departmentUUID());
    if (!membership) {
        return std::nullopt;
    }
    return titleOf(production, membership->departmentParticipantTitleUUID());
}

QString departmentTitleInFirstUnitFound(Production& production, const Participant& participant) {
    const auto membership = firstUnitParticipantFound(production, participant.participantUUID());
    if (!membership) {
        return QString();
    }
    return departmentTitleOf(production, membership->departmentUUID()).value_or(QString());
}

std::optional<QString> titleInFirstUnitFound(Production& production,
                                             const Participant& participant) {
    const auto membership = firstUnitParticipantFound(production, participant.participantUUID());
    if (!membership) {
        return QString();
    }
    return titleOf(production, membership->departmentParticipantTitleUUID());
}

QString departmentTitleForUnitOrParticipant(Production& production,
                                            const Participant& participant) {
    const QString fromUnit = departmentTitleInFirstUnitFound(production, participant);
    if (!fromUnit.isEmpty() || participant.departmentUUID().isEmpty()) {
        return fromUnit;
    }
    return departmentTitleOf(production, participant.departmentUUID()).value_or(fromUnit);
}

QString participantTitleForUnitOrParticipant(Production& production,
                                             const Participant& participant) {
    const QString fromUnit = titleInFirstUnitFound(production, participant).value_or(QString());
    if (!fromUnit.isEmpty() || participant.departmentParticipantTitleUUID().isEmpty()) {
        return fromUnit;
    }
    return titleOf(production, participant.departmentParticipantTitleUUID()).value_or(fromUnit);
}

int sortParticipantsBySortOrderLastNameFirstName(const Participant& receiver,
                                                 const Participant& other) {
    Production* production = receiver.production() ? receiver.production() : other.production();
    if (const int byDepartment =
            compareIntegers(sortOrderOf<Department>(production, receiver.departmentUUID()),
                            sortOrderOf<Department>(production, other.departmentUUID()))) {
        return byDepartment;
    }
    if (const int byTitle =
            compareIntegers(sortOrderOf<DepartmentParticipantTitle>(
                                production, receiver.departmentParticipantTitleUUID()),
                            sortOrderOf<DepartmentParticipantTitle>(
                                production, other.departmentParticipantTitleUUID()))) {
        return byTitle;
    }
    if (const int byCallSheet =
            compareIntegers(receiver.callSheetSortOrder(), other.callSheetSortOrder())) {
        return byCallSheet;
    }
    return sortParticipantByLastNameFirstName(receiver, other);
}

void sortParticipantListBySortOrderLastNameFirstName(RecordList<Participant>& participants) {
    sortWithComparison(participants, &sortParticipantsBySortOrderLastNameFirstName);
}

}  // namespace kestrin
