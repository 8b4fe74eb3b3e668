// The participant sharing flows' invitations: whom to invite, what the service is told of each
// person, and each invitation's answer.

#include "app/crew_views/participant_sharing_flows.h"

#include "app/common/record_lookup.h"
#include "app/crew_views/participant_sharing_run.h"
#include "app/crew_views/tr.h"
#include "app/service_client/service_transport.h"
#include "app/shell/dialogs/alert_answer.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/person_sharing_writes.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/strips/character_record.h"

#include <QDateTime>
#include <algorithm>
#include <utility>
#include <vector>

namespace tarvo {

namespace {

using kestrin::SoapOperationId;
using Anchor = ParticipantSharingUi::Anchor;

// The answer of -60020: the invitation has no e-mail address to go to.
constexpr qint64 kMissingEmailCode = -60020;

using crew_views::Tr;

// Titles joined by ", " with the white space and commas at either end trimmed away.
QString joinedTitles(const QStringList& titles) {
    QString text;
    for (const QString& title : titles) {
        if (!title.isEmpty()) {
            text += title + QStringLiteral(", ");
        }
    }
    text = text.trimmed();
    while (text.startsWith(QLatin1Char(','))) {
        text.remove(0, 1);
    }
    while (text.endsWith(QLatin1Char(','))) {
        text.chop(1);
    }
    return text;
}

}  // namespace

// One person to invite: a participant or an actor of the cast.
struct ParticipantSharingFlows::Invitee {
    kestrin::ParticipantPtr participant;
    kestrin::ActorPtr actor;

    QString uuid() const { return actor ? actor->actorUUID() : participant->participantUUID(); }
    QString name() const {
        return actor ? kestrin::fullName(*actor) : kestrin::fullName(*participant);
    }
    QString firstName() const { return actor ? actor->firstName() : participant->firstName(); }
    QString lastName() const { return actor ? actor->lastName() : participant->lastName(); }
    QString emailAddress() const {
        return actor ? actor->emailAddress() : participant->emailAddress();
    }
    // What the service is told the person does in the production; `ownTitleFirst`: a
    // participant's own title before its memberships' (the production's commands).
    QString title(kestrin::Production& production, bool ownTitleFirst) const {
        return actor ? actorTitleText(production, uuid())
                     : participantTitleText(production, uuid(), ownTitleFirst);
    }
    // The message that names a person without an e-mail address (the participant's keeps its
    // three s letters, as the service's users know it).
    QString missingEmailMessage() const {
        return actor ? QStringLiteral("Please enter an email address for %1.").arg(name())
                     : QStringLiteral("Please enter an email addresss for %1.").arg(name());
    }
    bool saveStatus(qint64 status, const QString& sentDate) const {
        return actor ? kestrin::setInvitationState(*actor, status, sentDate)
                     : kestrin::setInvitationState(*participant, status, sentDate);
    }
};

QString ParticipantSharingFlows::participantTitleText(kestrin::Production& production,
                                                      const QString& participantUUID,
                                                      bool ownTitleFirst) {
    const auto participant =
        ownTitleFirst ? kestrin::getRecordForUUID<kestrin::Participant>(production, participantUUID)
                      : kestrin::ParticipantPtr();
    if (participant && !participant->departmentParticipantTitleUUID().isEmpty()) {
        const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
            production, participant->departmentParticipantTitleUUID());
        return title ? title->title() : Tr::tr("To Be Determined");
    }
    kestrin::RetainedRecords<kestrin::UnitParticipant> memberships(production);
    kestrin::retainUnitParticipantsForParticipantUUID(production, memberships.list(),
                                                      participantUUID);
    if (memberships.empty()) {
        return Tr::tr("To Be Determined");
    }
    QStringList titles;
    for (const auto& membership : memberships) {
        titles.append(titleForKey<kestrin::DepartmentParticipantTitle>(
            production, membership->departmentParticipantTitleUUID()));
    }
    return joinedTitles(titles);
}

QString ParticipantSharingFlows::actorTitleText(kestrin::Production& production,
                                                const QString& actorUUID) {
    kestrin::RetainedRecords<kestrin::Character> characters(production);
    kestrin::retainCharactersForActorUUID(production, characters.list(), actorUUID);
    std::vector<kestrin::CharacterPtr> sorted(characters.begin(), characters.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& first, const auto& second) {
        return kestrin::sortByCharacterNumber(*first, *second) < 0;
    });
    QStringList names;
    for (const auto& character : sorted) {
        names.append(character->characterName());
    }
    const QString text = joinedTitles(names);
    return text.isEmpty() ? Tr::tr("To Be Determined") : text;
}

QString ParticipantSharingFlows::ownerTitle(kestrin::Production& production) {
    const auto user = production.currentUser();
    if (!user) {
        return QString();
    }
    const auto membership = kestrin::getUnitParticipantForParticipantUUIDForUnitUUID(
        production, user->participantUUID(), kestrin::mainUnitUUID(production));
    return membership ? titleForKey<kestrin::DepartmentParticipantTitle>(
                            production, membership->departmentParticipantTitleUUID())
                      : QString();
}

std::vector<ParticipantSharingFlows::Invitee> ParticipantSharingFlows::invitees(
    bool includeUnAccepted) {
    kestrin::Production& production = *m_production;
    std::vector<Invitee> list;
    {
        kestrin::RetainedRecords<kestrin::Participant> retained(production);
        kestrin::retainUninvitedParticipants(production, retained.list(), includeUnAccepted);
        for (const auto& participant : retained) {
            list.push_back(Invitee{participant, nullptr});
        }
    }
    if (m_invitees == Invitees::ParticipantsAndActors) {
        kestrin::RetainedRecords<kestrin::Actor> retained(production);
        kestrin::retainUninvitedActorsIncludeUnAccepted(production, retained.list(),
                                                        includeUnAccepted);
        for (const auto& actor : retained) {
            list.push_back(Invitee{nullptr, actor});
        }
    }
    return list;
}

void ParticipantSharingFlows::inviteParticipants() {
    const auto user = userForANewRun();
    if (!user) {
        return;
    }
    kestrin::Production& production = *m_production;
    if (user->emailAddress().isEmpty()) {
        m_ui.openOwnParticipantWithMissingEmailMessage();
        return;
    }
    bool includeUnAccepted = false;
    if (kestrin::anyInvitedNotAcceptedParticipants(production)) {
        const AlertAnswer answer = m_ui.askIncludeUnAcceptedInvitees();
        if (answer != AlertAnswer::First && answer != AlertAnswer::Second) {
            return;
        }
        includeUnAccepted = answer == AlertAnswer::Second;
    }
    const std::vector<Invitee> candidates = invitees(includeUnAccepted);
    if (candidates.empty()) {
        if (m_invitees == Invitees::Participants) {
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Invite Participants"),
                                    Tr::tr("You have no participants to invite."));
        }
        return;
    }
    // The production's command invites nobody while someone has no address to be invited at: the
    // first such participant, else actor, is opened to be given one.
    if (m_invitees == Invitees::ParticipantsAndActors) {
        const auto missing =
            std::find_if(candidates.begin(), candidates.end(),
                         [](const Invitee& invitee) { return invitee.emailAddress().isEmpty(); });
        if (missing != candidates.end()) {
            m_ui.openInviteeWithMissingEmailMessage(missing->uuid(), missing->actor != nullptr);
            return;
        }
    }
    const QString sentDate = kestrin::stringWithUTCDateFromDate(QDateTime::currentDateTimeUtc());
    // Each answer tells of its invitee as it comes; the run's end tells only of the requests
    // that could not be made.
    startRun(Tr::tr("Inviting Participant"), [this](Run& run) {
        for (const QString& failure : run.unmade) {
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Invite Participants Error"),
                                    Tr::tr("Error: %1").arg(failure));
        }
    });
    const QString owner = ownerTitle(production);
    const QString device = deviceID();
    for (const Invitee& candidate : candidates) {
        const bool last = &candidate == &candidates.back();
        m_ui.updateSharingProgress(QStringLiteral("Inviting %1...").arg(candidate.name()));
        kestrin::RequestDictionary values{
            {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user->tarvoSystemUserUUID()},
            {kestrin::keyText(kestrin::TRSOAPFileOwnerFirstName), user->firstName()},
            {kestrin::keyText(kestrin::TRSOAPFileOwnerLastName), user->lastName()},
            {kestrin::keyText(kestrin::TRSOAPFileOwnerTitle), owner},
            {kestrin::keyText(kestrin::TRSOAPFileOwnerEmailAddress), user->emailAddress()},
            {kestrin::keyText(kestrin::TRSOAPProductionUUID), production.productionUUID()},
            {kestrin::keyText(kestrin::TRSOAPProductionName), production.title()},
            {kestrin::keyText(kestrin::TRSOAPParticipantUUID), candidate.uuid()},
            {kestrin::keyText(kestrin::TRSOAPFirstName), candidate.firstName()},
            {kestrin::keyText(kestrin::TRSOAPLastName), candidate.lastName()},
            {kestrin::keyText(kestrin::TRSOAPEmailAddress), candidate.emailAddress()},
            {kestrin::keyText(kestrin::TRSOAPParticipantTitle),
             candidate.title(production, m_invitees == Invitees::ParticipantsAndActors)}};
        // Without a device of a log-in the request can't name its sender: it is not built.
        if (!device.isEmpty()) {
            values.insert(kestrin::keyText(kestrin::TRSOAPDeviceID), device);
        }
        sendInvitation(candidate, std::move(values), sentDate, last);
    }
    m_run->sending = false;
    finishRunIfDone();
}

void ParticipantSharingFlows::sendInvitation(const Invitee& invitee,
                                             kestrin::RequestDictionary values,
                                             const QString& sentDate, bool last) {
    sendInRun(SoapOperationId::inviteParticipant, values,
              [this, invitee, sentDate, last](const CrewServiceReply& reply, Run& run) {
                  const bool production = m_invitees == Invitees::ParticipantsAndActors;
                  // A refusal closes the sheet at once, whatever answers are still to come, and
                  // is told.
                  const auto refuse = [this, &run](const QString& reason) {
                      closeRunSheet(run);
                      m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Invite Participants Error"),
                                              Tr::tr("Error: %1").arg(reason));
                  };
                  if (!reply.hasText) {
                      refuse(reply.problem);
                      return;
                  }
                  if (reply.isFailure()) {
                      const qint64 code = reply.fields.value(1).toLongLong();
                      // The person shares the data already.
                      if (code == QString::fromLatin1(kAlreadySharing).toLongLong()) {
                          // The write announces the new status; the rows follow it.
                          if (!invitee.saveStatus(kestrin::kDataSharingSharing, QString())) {
                              refuse(crew_views::notSavedFailure());
                          } else if (production && last) {
                              closeRunSheet(run);
                          }
                      } else if (code == kMissingEmailCode && production) {
                          // The production's commands name the person the service has no address
                          // for; the participants window shows the code, as it shows every other
                          // refusal.
                          m_ui.showSharingMessage(Anchor::Invite,
                                                  invitee.actor
                                                      ? Tr::tr("Invite Actor Error")
                                                      : Tr::tr("Invite Participant Error"),
                                                  invitee.missingEmailMessage());
                          if (last) {
                              closeRunSheet(run);
                          }
                      } else {
                          refuse(reply.fields.value(1));
                      }
                      return;
                  }
                  // An answer that says neither SUCCESS nor FAILURE invited nobody: it is no
                  // invitation sent.
                  if (!reply.isSuccess()) {
                      refuse(crew_views::unreadAnswerFailure());
                      return;
                  }
                  if (!invitee.saveStatus(kestrin::kDataSharingInvited, sentDate)) {
                      refuse(crew_views::notSavedFailure());
                      return;
                  }
                  ++run.counted;
                  if (last) {
                      closeRunSheet(run);
                      m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Invitations Sent"),
                                              Tr::tr("The invitations have been sent."));
                  }
              });
}

}  // namespace tarvo
