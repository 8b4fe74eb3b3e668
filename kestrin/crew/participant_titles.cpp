#include "kestrin/crew/participant_titles.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kMembershipsOfParticipant(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

QString fullName(const Participant& participant) {
    return QStringLiteral("%1 %2").arg(participant.firstName(), participant.lastName());
}

std::optional<QString> titleInFirstUnitFound(Production& production,
                                             const Participant& participant) {
    RetainedRecords<UnitParticipant> memberships(
        production, Query(kMembershipsOfParticipant, {participant.participantUUID()}));
    const QString mainUnit = mainUnitUUID(production);
    auto unitOrder = [&](const UnitParticipantPtr& membership) -> qint64 {
        if (membership->unitUUID() == mainUnit) {
            return std::numeric_limits<qint64>::max();
        }
        const auto unit = getRecordForUUID<Unit>(production, membership->unitUUID());
        return unit ? unit->sortOrder() : 0;
    };
    std::stable_sort(memberships.list().begin(), memberships.list().end(),
                     [&](const UnitParticipantPtr& first, const UnitParticipantPtr& second) {
                         return unitOrder(first) < unitOrder(second);
                     });
    std::optional<QString> title = QString();
    if (!memberships.empty()) {
        const auto titleRecord = getRecordForUUID<DepartmentParticipantTitle>(
            production, memberships.front()->departmentParticipantTitleUUID());
        title = titleRecord ? std::optional<QString>(titleRecord->title()) : std::nullopt;
    }
    return title;
}

}  // namespace kestrin
