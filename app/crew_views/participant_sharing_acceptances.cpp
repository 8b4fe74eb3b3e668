// The participant sharing flows' check for accepted invitations: the time of each production's
// last check, and the acceptances each answer brings.

#include "app/crew_views/participant_sharing_flows.h"

#include "app/crew_views/participant_sharing_run.h"
#include "app/crew_views/tr.h"
#include "app/shell/application_defaults.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/person_sharing_writes.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/actor.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

namespace tarvo {

namespace {

using kestrin::SoapOperationId;
using Anchor = ParticipantSharingUi::Anchor;

// Sent as the time of the last check for a production that has none stored, so that the request
// carries a date instead of an empty text.
constexpr char kNeverCheckedUTC[] = "1959-01-09 03:40:00";

using crew_views::Tr;

}  // namespace

// One key for each production, used for both reading and writing the time. The UUID is lower-cased
// so that a different spelling of the same production does not lose the stored time.
QString ParticipantSharingFlows::lastAcceptedInvitationsCheckKey(const QString& productionUUID) {
    return kestrin::keyText(TRLastAcceptedInvitationsUTCUpdate) + QLatin1Char('.') +
           productionUUID.toLower();
}

QString ParticipantSharingFlows::lastAcceptedInvitationsCheck(const QString& productionUUID) {
    const QString stored = kestrin::UserDefaults::standard().stringForKey(
        lastAcceptedInvitationsCheckKey(productionUUID));
    return stored.isEmpty() ? QString::fromLatin1(kNeverCheckedUTC) : stored;
}

// Sends one request in a run of its own. applyAcceptances writes the reply to the records and
// fills the run's failures and count; the closure given to startRun then reads these to decide
// whether the check time moves on and what the user is told.
void ParticipantSharingFlows::checkForAcceptedInvitations(bool fromButton) {
    const auto user = userForANewRun();
    if (!user) {
        return;
    }
    kestrin::Production& production = *m_production;
    // With nobody left to accept, no request is made. The user hears of it just when the button
    // was pressed; other callers get a silent return.
    if (!kestrin::anyInvitedNotAcceptedParticipants(production)) {
        if (fromButton) {
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Check Accepted Invitations"),
                                    Tr::tr("There are no open invitations."));
        }
        return;
    }
    // Taken before the request goes out. An acceptance that comes in while the reply is under way
    // is then later than the stored time and falls into the next check; a time taken at the end
    // could skip it.
    const QString checkTime = crew_views::nowUTC();
    const QString productionUUID = production.productionUUID();
    startRun(Tr::tr("Checking Accepted Invitations"), [this, checkTime, productionUUID](Run& run) {
        if (!run.failures.isEmpty()) {
            // A check that failed leaves the stored time, so its acceptances come next time.
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Check Accepted Invitations"),
                                    Tr::tr("Error: %1").arg(run.failures.front()));
            return;
        }
        // Reached when the run has no failures, even if nobody accepted, so the next check starts
        // from this one. A person whose record could not be saved counts as a failure in
        // applyAcceptances and therefore also holds the time back.
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        defaults.setString(lastAcceptedInvitationsCheckKey(productionUUID), checkTime);
        defaults.synchronize();
        if (run.counted == 0) {
            return;
        }
        // The people who have just accepted are not in the copy already published, so the owner of
        // the callback is told that a new one is needed. The callback may be unset, hence the
        // second test.
        const bool published = !m_production->publishedDate().isEmpty();
        if (published && m_newCopyRequired) {
            m_newCopyRequired();
        }
        if (m_invitees == Invitees::ParticipantsAndActors) {
            // A published production's next publish gives the new people their copy: nothing to
            // tell then.
            if (!published) {
                m_ui.showSharingMessage(Anchor::CheckAccepted,
                                        QStringLiteral("Invitaions Accepted"),
                                        acceptedMessage(run.counted));
            }
            return;
        }
        QString message =
            run.counted == 1 ? QStringLiteral(
                                   "1 participant accepted the invitation to join the project. You "
                                   "will need to publish the updates before this participant will "
                                   "be able to download the file.")
                             : QStringLiteral(
                                   "%1 participants accepted the invitation to join the project. "
                                   "You will need to publish the updates before these participants "
                                   "will be able to download the file.")
                                   .arg(run.counted);
        // Joined to both the singular and the plural wording, because the text goes to a question
        // and not to a plain message.
        message += QStringLiteral("\n\nWould you like to update contact information at this time?");
        m_ui.askUpdateContactInfo(QStringLiteral("Invitations Accepted"), message);
    });
    kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user->tarvoSystemUserUUID()},
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), productionUUID},
        {kestrin::keyText(kestrin::TRSOAPLastAcceptedInvitationsUTCDate),
         lastAcceptedInvitationsCheck(productionUUID)}};
    // The key is left out when there is no device ID, rather than sent with an empty value.
    if (const QString device = deviceID(); !device.isEmpty()) {
        values.insert(kestrin::keyText(kestrin::TRSOAPDeviceID), device);
    }
    sendInRun(SoapOperationId::checkForAcceptedInvitations, values,
              [this](const CrewServiceReply& reply, Run& run) { applyAcceptances(reply, run); });
    // The request is out, so the run may now end. The flag has to be cleared before the check that
    // follows it.
    m_run->sending = false;
    finishRunIfDone();
}

// The caller returns earlier on a count of 0, so the plural form serves 2 and up. Actors that
// accepted are in the count as well.
QString ParticipantSharingFlows::acceptedMessage(int count) const {
    return count == 1
               ? QStringLiteral(
                     "1 participant accepted the invitation to join the project.\n\nYou will need "
                     "to publish the project before this participant will be able to download "
                     "the file.")
               : QStringLiteral(
                     "%1 participants accepted the invitation to join the project.\n\nYou will "
                     "need to publish the project before these participants will be able to "
                     "download the file.")
                     .arg(count);
}

// Field 0 of the reply is its result, and the rest are pairs of a person's UUID and account. Each
// pair is matched to a participant first and to an actor second, and the acceptance is saved on
// the record found.
void ParticipantSharingFlows::applyAcceptances(const CrewServiceReply& reply, Run& run) {
    if (!reply.hasText) {
        return;
    }
    if (reply.isFailure()) {
        run.failures.append(reply.fields.value(1));
        return;
    }
    // An answer that is neither a failure nor a success is recorded as a failure, which keeps the
    // stored check time as it was.
    if (!reply.isSuccess()) {
        run.failures.append(crew_views::unreadAnswerFailure());
        return;
    }
    // The production's commands match the people still waiting (participants invited or accepted,
    // actors invited); the participants window matches any participant of the file.
    kestrin::RetainedRecords<kestrin::Participant> invitedParticipants(*m_production);
    kestrin::RetainedRecords<kestrin::Actor> invitedActors(*m_production);
    // For the participants window both lists stay empty: its participants are looked up directly
    // by UUID, and the actor search further down then finds no one.
    if (m_invitees == Invitees::ParticipantsAndActors) {
        kestrin::retainInvitedNotAcceptedParticipants(*m_production, invitedParticipants.list());
        kestrin::retainInvitedNotAcceptedActors(*m_production, invitedActors.list());
    }
    // Expects a UUID already in lower case, since just the record's side is lowered in the
    // comparison.
    const auto acceptedParticipant =
        [&](const QString& personUUID) -> std::shared_ptr<kestrin::Participant> {
        if (m_invitees == Invitees::Participants) {
            return kestrin::getRecordForUUID<kestrin::Participant>(*m_production, personUUID);
        }
        const auto invited = std::find_if(
            invitedParticipants.begin(), invitedParticipants.end(),
            [&](const auto& person) { return person->participantUUID().toLower() == personUUID; });
        return invited == invitedParticipants.end() ? nullptr : *invited;
    };
    const QString today = kestrin::stringWithUTCDateFromDate(QDateTime::currentDateTimeUtc());
    // The bound asks for a complete pair. With 5 fields the pairs start at 1 and 3; with 4 fields
    // the one at 1 is read and the single field left at 3 is ignored. A reply holding the result
    // alone gives no pass.
    for (qsizetype i = 1; i + 1 < reply.fields.size(); i += 2) {
        const QString personUUID = reply.fields.at(i).toLower();
        if (personUUID.isEmpty()) {
            continue;
        }
        const QString account = reply.fields.at(i + 1);
        QString name;
        bool saved = false;
        if (const auto participant = acceptedParticipant(personUUID)) {
            name = kestrin::fullName(*participant);
            saved = kestrin::setInvitationAccepted(*participant, today, account);
        } else {
            const auto actor = std::find_if(
                invitedActors.begin(), invitedActors.end(),
                [&](const auto& invited) { return invited->actorUUID().toLower() == personUUID; });
            // A UUID that matches nobody is passed over without a failure, so it neither counts as
            // accepted nor keeps the check time from moving on.
            if (actor == invitedActors.end()) {
                continue;
            }
            name = kestrin::fullName(**actor);
            saved = kestrin::setInvitationAccepted(**actor, today, account);
        }
        m_ui.updateSharingProgress(QStringLiteral("%1 accepted...").arg(name));
        // One record that cannot be saved does not stop the others; the loop goes on with the next
        // pair.
        if (!saved) {
            run.failures.append(crew_views::notSavedFailure());
            continue;
        }
        // Counts saved acceptances. The closing step uses it to choose between silence, the
        // singular and the plural text.
        ++run.counted;
    }
}

}  // namespace tarvo
