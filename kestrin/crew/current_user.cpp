/*
 * Finds the production's user from an account key and derives from that user a permissions
 * department, a default unit and a line of text. Setting the user comes first: the unit and the
 * text line start from what the production then holds as its current user and roles. Each lookup
 * has a fallback for a missing record, so no caller needs a user to be set.
 */
#include "kestrin/crew/current_user.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_titles.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"

namespace kestrin {

ParticipantPtr setCurrentUserForTarvoSystemUserUUID(Production& production,
                                                    const QString& userUUID) {
    RecordList<Participant> participants;
    retainParticipantsForTarvoSystemUserUUID(production, participants, userUUID);
    if (participants.empty()) {
        production.setCurrentUser(nullptr);
        return nullptr;
    }
    // The use counted for the first participant stays with the current user.
    const ParticipantPtr user = participants.front();
    // Taken out before the release, so that only the other matches are given back: of three found,
    // the last two are released and the first keeps its use.
    participants.erase(participants.begin());
    releaseRecords(production, participants, false);
    user->setPermissionsDepartmentUUID(permissionsDepartmentUUIDForParticipant(production, *user));
    production.setCurrentUser(user);
    return user;
}

QString permissionsDepartmentUUIDForParticipant(Production& production,
                                                const Participant& participant) {
    if (!participant.departmentUUID().isEmpty()) {
        return participant.departmentUUID();
    }
    const auto membership = firstUnitParticipantFound(production, participant.participantUUID());
    return membership ? membership->departmentUUID() : QString();
}

QString defaultUnitForCurrentUser(Production& production) {
    const RecordList<UnitParticipantRole>& roles = production.currentUserRoles();
    // An empty list, a null first role or a role whose membership isn't found all end at the main
    // unit; later roles are not tried.
    if (!roles.empty() && roles.front()) {
        // A role's unit is the unit of the membership it belongs to.
        const auto membership =
            getRecordForUUID<UnitParticipant>(production, roles.front()->unitParticipantUUID());
        if (membership) {
            return membership->unitUUID();
        }
    }
    return mainUnitUUID(production);
}

QString scriptSupervisorInfo(Production& production) {
    const std::shared_ptr<Participant> user = production.currentUser();
    if (!user) {
        return QString();
    }
    // Empty phone and e-mail drop out with their separators: title T, name N, no phone and e-mail
    // E give "T * N * E".
    QString info = titleInFirstUnitFound(production, *user).value_or(QString());
    info += QStringLiteral(" * ") + fullName(*user);
    if (!user->phone().isEmpty()) {
        info += QStringLiteral(" * ") + user->phone();
    }
    if (!user->emailAddress().isEmpty()) {
        info += QStringLiteral(" * ") + user->emailAddress();
    }
    return info;
}

}  // namespace kestrin
