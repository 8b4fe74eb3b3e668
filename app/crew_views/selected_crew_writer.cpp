#include "app/crew_views/selected_crew_writer.h"

#include "app/crew_views/unit_strip_crew.h"
#include "kestrin/calendar/calendar_notifications.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_notifications.h"
#include "kestrin/crew/saved_participant_copy.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/unit_participant_role.h"

#include <QHash>
#include <array>
#include <memory>
#include <utility>

namespace tarvo {

namespace {

// The roles are written in this order.
constexpr std::array<std::pair<RoleBox, qint64>, 6> kRoleOrder{{
    {RoleBox::DepartmentHead, kestrin::kUnitRoleDepartmentHead},
    {RoleBox::ScheduleOwner, kestrin::kUnitRoleScheduleOwner},
    {RoleBox::PaperworkPA, kestrin::kUnitRolePaperworkPA},
    {RoleBox::StripboardApprover, kestrin::kUnitRoleStripBoardApprover},
    {RoleBox::CallSheetApprover, kestrin::kUnitRoleCallSheetApprover},
    {RoleBox::CallSheetReviewer, kestrin::kUnitRoleCallSheetReviewer},
}};

void post(const char* name, const char* key, const QString& value) {
    kestrin::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), nullptr,
                                                      {{QString::fromLatin1(key), value}});
}

}  // namespace

SelectedCrewWrites addSelectedCrewToUnit(kestrin::Production& production,
                                         kestrin::MasterData* masterData,
                                         const std::vector<SelectParticipantForUnitPtr>& entries,
                                         const QString& notifiedUnitUUID) {
    SelectedCrewWrites writes;
    QStringList addedPeople;
    const auto user = production.currentUser();
    // Each unit's boards are walked once for all its picks.
    QHash<QString, std::shared_ptr<UnitStripCrew>> stripsOfUnit;
    kestrin::UnitOfWork work(production);
    const auto fail = [&]() {
        work.rollback();
        return SelectedCrewWrites{};
    };
    for (const auto& entry : entries) {
        if (!entry || !entry->selected) {
            continue;
        }
        kestrin::ParticipantPtr participant = entry->participant;
        if (entry->participantSource == SelectParticipantForUnit::kSavedParticipant) {
            if (!entry->masterParticipant) {
                continue;
            }
            participant = kestrin::participantFromMasterParticipant(
                production, masterData, *entry->masterParticipant,
                kestrin::SavedParticipantCopy::Plain, work);
            if (!participant) {
                return fail();
            }
        }
        if (!participant) {
            continue;
        }
        auto member = kestrin::newUnitParticipant();
        member->setUnitUUID(entry->unitUUID);
        member->setDepartmentUUID(entry->departmentUUID);
        member->setParticipantUUID(participant->participantUUID());
        member->setDepartmentParticipantTitleUUID(entry->titleUUID);
        member->setAddToAllStripsFlag(entry->addAsStripsParticipant ? 1 : 0);
        if (!member->insertIntoDatabase(production, true)) {
            return fail();
        }
        ++writes.members;
        addedPeople.append(participant->participantUUID());
        QSet<qint64> newRoles;
        for (const auto& [box, type] : kRoleOrder) {
            if (!entry->roles.isChecked(box)) {
                continue;
            }
            auto role = std::make_shared<kestrin::UnitParticipantRole>();
            role->setUnitParticipantUUID(member->unitParticipantUUID());
            role->setUnitRoleType(type);
            if (!role->insertIntoDatabase(production, true)) {
                return fail();
            }
            newRoles.insert(type);
        }
        if (!entry->addAsStripsParticipant) {
            continue;
        }
        auto& strips = stripsOfUnit[member->unitUUID()];
        if (!strips) {
            strips = std::make_shared<UnitStripCrew>(production, member->unitUUID());
        }
        const bool ownerSelf = user && user->fileOwnerFlag() == 1 &&
                               user->participantUUID() == participant->participantUUID();
        const UnitStripCrew::Writes stripWrites = strips->addMember(*member, newRoles, ownerSelf);
        if (!stripWrites.written) {
            return fail();
        }
        writes.stripRows += stripWrites.inserted;
    }
    if (!work.commit()) {
        return SelectedCrewWrites{};
    }
    writes.written = true;
    for (int i = 0; i < writes.stripRows; ++i) {
        post(kestrin::TRUnitParticipantChangedNotification, kestrin::kUnitUUIDKey,
             notifiedUnitUUID);
    }
    for (const QString& person : addedPeople) {
        post(kestrin::TRUnitParticipantAddedRemovedNotification, kestrin::kParticipantUUIDKey,
             person);
    }
    return writes;
}

}  // namespace tarvo
