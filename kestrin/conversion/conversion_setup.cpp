// What the conversion gives the new production before the phases: what a continuity host would
// have seeded, and the converting user as the current user and the main unit's script supervisor.

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

void seedContinuityHost(ConversionRun& run) {
    if (run.failed()) {
        return;
    }
    for (const ProductionSettingKey& entry : continuitySettingKeys()) {
        if (!run.work().check(verifySettingKeyExists(run.production(),
                                                     QString::fromLatin1(entry.key),
                                                     QString::fromLatin1(entry.defaultValue)))) {
            run.fail(QStringLiteral("The setting %1 can't be stored")
                         .arg(QString::fromLatin1(entry.key)));
            return;
        }
    }
    if (!run.work().check(verifySettingKeyExists(run.production(),
                                                 QString::fromLatin1(OSKELARPickupTakeTypeUUID),
                                                 QString::fromLatin1(kPickupTakeTypeUUID)))) {
        run.fail(QStringLiteral("The setting %1 can't be stored")
                     .arg(QString::fromLatin1(OSKELARPickupTakeTypeUUID)));
    }
}

void bindConvertingUser(ConversionRun& run, const CreatorIdentity& creator) {
    if (run.failed()) {
        return;
    }
    Production& production = run.production();
    const QString userUUID = creator.tarvoSystemUserUUID.isEmpty()
                                 ? creator.temporaryUserUUID.toLower()
                                 : creator.tarvoSystemUserUUID.toLower();
    const ParticipantPtr user = setCurrentUserForTarvoSystemUserUUID(production, userUUID);
    if (!user) {
        run.fail(QStringLiteral("The new production has no participant for the converting user"));
        return;
    }
    run.setOwner(user);
    run.setOwnerDepartmentUUID(user->departmentUUID());
    // The converting user is the main unit's script supervisor.
    const UnitParticipantPtr membership = getUnitParticipantForParticipantUUIDForUnitUUID(
        production, user->participantUUID(), mainUnitUUID(production));
    if (!membership) {
        return;
    }
    membership->setDepartmentUUID(
        settingValueForKey(production, QString::fromLatin1(TRContinuityDepartmentUUID)));
    membership->setDepartmentParticipantTitleUUID(
        settingValueForKey(production, QString::fromLatin1(TRScriptSupervisorTitleUUID)));
    if (run.save(membership, QStringLiteral("the converting user"))) {
        run.setOwnerDepartmentUUID(membership->departmentUUID());
    }
}

}  // namespace kestrin
