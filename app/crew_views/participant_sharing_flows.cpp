#include "app/crew_views/participant_sharing_flows.h"

#include "app/common/record_lookup.h"
#include "app/crew_views/tr.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_answer.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/person_sharing_writes.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>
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
// Fields of an account-information reply that carries the contact data.
constexpr qsizetype kAccountInformationFields = 21;
constexpr char kNeverCheckedUTC[] = "1959-01-09 03:40:00";

using crew_views::Tr;

QString nowUTC() {
    return kestrin::stringWithUTCDateTimeFromDate(QDateTime::currentDateTimeUtc());
}

// Whether a reply of the account-information request may be applied to the record of `account`.
bool accountReplyFits(const CrewServiceReply& reply, const QString& account) {
    return reply.isSuccess() && reply.fields.size() >= kAccountInformationFields &&
           !account.isEmpty() && reply.fields.at(1).compare(account, Qt::CaseInsensitive) == 0;
}

// The failure of a run whose reply could not be kept in the file.
QString notSavedFailure() {
    return Tr::tr("The participant could not be saved.");
}

// A reply with text that says neither SUCCESS nor FAILURE: it counts as failed.
QString unreadAnswerFailure() {
    return Tr::tr("The Tarvo System's answer could not be read.");
}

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

// Applies a fitting reply to the record, saves it and tells who changed; false when the reply does
// not fit or the record was not saved.
template <class R>
bool applyAccountReply(R& record, const QString& key, const CrewServiceReply& reply) {
    if (!accountReplyFits(reply, record.tarvoSystemUserUUID())) {
        return false;
    }
    if (!kestrin::applyAccountContactFields(record, reply.fields)) {
        return false;
    }
    if (kestrin::DatabaseObject* owner = record.owner()) {
        Q_EMIT owner->changes<kestrin::CrewChanges>().contactDataChanged(key);
    }
    return true;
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

struct ParticipantSharingFlows::Run {
    explicit Run(ServiceTransport& transport) : client(transport) {}

    // The run's own client: the replies of another run or exchange never reach this one.
    CrewServiceClient client;
    int pending = 0;
    bool sending = true;
    // Requests that failed: their messages, and whether one ended without any reply text.
    QStringList failures;
    bool anyWithoutText = false;
    // The requests that could not be made, so no answer tells of them.
    QStringList unmade;
    // An answer closed the progress sheet before the run's end (the invitations').
    bool sheetClosed = false;
    // What the run counted (invitations sent, acceptances read).
    int counted = 0;
    // The last account of a contact list went to an actor.
    bool lastListedWasActor = false;
    std::function<void(Run&)> finish;
};

ParticipantSharingFlows::ParticipantSharingFlows(ServiceTransport& transport,
                                                 kestrin::Production* production,
                                                 kestrin::MasterData* masterData,
                                                 ParticipantSharingUi& ui, Invitees invitees)
    : m_transport(transport),
      m_production(production),
      m_masterData(masterData),
      m_ui(ui),
      m_invitees(invitees) {}

ParticipantSharingFlows::~ParticipantSharingFlows() = default;

void ParticipantSharingFlows::setNewCopyRequired(std::function<void()> newCopyRequired) {
    m_newCopyRequired = std::move(newCopyRequired);
}

QString ParticipantSharingFlows::deviceID() const {
    return DeviceSecret::current();
}

void ParticipantSharingFlows::startRun(const QString& title, std::function<void(Run&)> finish) {
    m_run = std::make_unique<Run>(m_transport);
    m_run->finish = std::move(finish);
    m_ui.showSharingProgress(title);
}

void ParticipantSharingFlows::sendInRun(SoapOperationId operation,
                                        const kestrin::RequestDictionary& values,
                                        std::function<void(const CrewServiceReply&, Run&)> handle) {
    Run* run = m_run.get();
    const bool sent = run->client.send(
        operation, values, this,
        [this, run, handle = std::move(handle)](const CrewServiceReply& reply) {
            if (m_run.get() != run) {
                return;
            }
            if (!reply.hasText) {
                run->anyWithoutText = true;
                run->failures.append(reply.problem);
            }
            handle(reply, *run);
            requestDone();
        },
        deviceID());
    if (sent) {
        ++run->pending;
    } else {
        const QString unmade = Tr::tr(
            "The request could not be made: you may need to log in to the Tarvo System again.");
        run->anyWithoutText = true;
        run->failures.append(unmade);
        run->unmade.append(unmade);
    }
}

void ParticipantSharingFlows::requestDone() {
    if (m_run) {
        --m_run->pending;
        finishRunIfDone();
    }
}

void ParticipantSharingFlows::finishRunIfDone() {
    if (!m_run || m_run->sending || m_run->pending > 0) {
        return;
    }
    std::unique_ptr<Run> run = std::move(m_run);
    m_login.clear();
    m_password.clear();
    closeRunSheet(*run);
    run->finish(*run);
}

void ParticipantSharingFlows::closeRunSheet(Run& run) {
    if (!run.sheetClosed) {
        run.sheetClosed = true;
        m_ui.closeSharingProgress();
    }
}

// --- invitations ----------------------------------------------------------------------------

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
    if (!m_production || isRunning()) {
        return;
    }
    kestrin::Production& production = *m_production;
    const auto user = production.currentUser();
    if (!user) {
        return;
    }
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
                              refuse(notSavedFailure());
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
                      refuse(unreadAnswerFailure());
                      return;
                  }
                  if (!invitee.saveStatus(kestrin::kDataSharingInvited, sentDate)) {
                      refuse(notSavedFailure());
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

// --- accepted invitations ---------------------------------------------------------------------

QString ParticipantSharingFlows::lastAcceptedInvitationsCheckKey(const QString& productionUUID) {
    return kestrin::keyText(TRLastAcceptedInvitationsUTCUpdate) + QLatin1Char('.') +
           productionUUID.toLower();
}

QString ParticipantSharingFlows::lastAcceptedInvitationsCheck(const QString& productionUUID) {
    const QString stored = kestrin::UserDefaults::standard().stringForKey(
        lastAcceptedInvitationsCheckKey(productionUUID));
    return stored.isEmpty() ? QString::fromLatin1(kNeverCheckedUTC) : stored;
}

void ParticipantSharingFlows::checkForAcceptedInvitations(bool fromButton) {
    if (!m_production || isRunning()) {
        return;
    }
    kestrin::Production& production = *m_production;
    const auto user = production.currentUser();
    if (!user) {
        return;
    }
    if (!kestrin::anyInvitedNotAcceptedParticipants(production)) {
        if (fromButton) {
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Check Accepted Invitations"),
                                    Tr::tr("There are no open invitations."));
        }
        return;
    }
    const QString checkTime = nowUTC();
    const QString productionUUID = production.productionUUID();
    startRun(Tr::tr("Checking Accepted Invitations"), [this, checkTime, productionUUID](Run& run) {
        if (!run.failures.isEmpty()) {
            // A check that failed leaves the stored time, so its acceptances come next time.
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Check Accepted Invitations"),
                                    Tr::tr("Error: %1").arg(run.failures.front()));
            return;
        }
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        defaults.setString(lastAcceptedInvitationsCheckKey(productionUUID), checkTime);
        defaults.synchronize();
        if (run.counted == 0) {
            return;
        }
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
        message += QStringLiteral("\n\nWould you like to update contact information at this time?");
        m_ui.askUpdateContactInfo(QStringLiteral("Invitations Accepted"), message);
    });
    kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user->tarvoSystemUserUUID()},
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), productionUUID},
        {kestrin::keyText(kestrin::TRSOAPLastAcceptedInvitationsUTCDate),
         lastAcceptedInvitationsCheck(productionUUID)}};
    if (const QString device = deviceID(); !device.isEmpty()) {
        values.insert(kestrin::keyText(kestrin::TRSOAPDeviceID), device);
    }
    sendInRun(SoapOperationId::checkForAcceptedInvitations, values,
              [this](const CrewServiceReply& reply, Run& run) { applyAcceptances(reply, run); });
    m_run->sending = false;
    finishRunIfDone();
}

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

void ParticipantSharingFlows::applyAcceptances(const CrewServiceReply& reply, Run& run) {
    if (!reply.hasText) {
        return;
    }
    if (reply.isFailure()) {
        run.failures.append(reply.fields.value(1));
        return;
    }
    if (!reply.isSuccess()) {
        run.failures.append(unreadAnswerFailure());
        return;
    }
    // The production's commands match the people still waiting (participants invited or accepted,
    // actors invited); the participants window matches any participant of the file.
    kestrin::RetainedRecords<kestrin::Participant> invitedParticipants(*m_production);
    kestrin::RetainedRecords<kestrin::Actor> invitedActors(*m_production);
    if (m_invitees == Invitees::ParticipantsAndActors) {
        kestrin::retainInvitedNotAcceptedParticipants(*m_production, invitedParticipants.list());
        kestrin::retainInvitedNotAcceptedActors(*m_production, invitedActors.list());
    }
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
            if (actor == invitedActors.end()) {
                continue;
            }
            name = kestrin::fullName(**actor);
            saved = kestrin::setInvitationAccepted(**actor, today, account);
        }
        m_ui.updateSharingProgress(QStringLiteral("%1 accepted...").arg(name));
        if (!saved) {
            run.failures.append(notSavedFailure());
            continue;
        }
        ++run.counted;
    }
}

// --- contact data ------------------------------------------------------------------------------

bool ParticipantSharingFlows::applyAccountInformation(kestrin::Participant& participant,
                                                      const CrewServiceReply& reply) {
    return applyAccountReply(participant, participant.participantUUID(), reply);
}

bool ParticipantSharingFlows::applyAccountInformation(kestrin::MasterParticipant& participant,
                                                      const CrewServiceReply& reply) {
    return applyAccountReply(participant, participant.masterParticipantUUID(), reply);
}

bool ParticipantSharingFlows::applyAccountInformation(kestrin::Actor& actor,
                                                      const CrewServiceReply& reply) {
    if (!accountReplyFits(reply, actor.tarvoSystemUserUUID()) ||
        !kestrin::applyAccountNamesAndContact(actor, reply.fields)) {
        return false;
    }
    if (kestrin::DatabaseObject* owner = actor.owner()) {
        Q_EMIT owner->changes<kestrin::CrewChanges>().contactDataChanged(actor.actorUUID());
    }
    return true;
}

kestrin::RequestDictionary ParticipantSharingFlows::accountInformationValues(
    const QString& accountUUID) const {
    return {{kestrin::keyText(kestrin::TRSOAPLogin), m_login},
            {kestrin::keyText(kestrin::TRSOAPPassword), m_password},
            {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), accountUUID}};
}

void ParticipantSharingFlows::updateParticipantContactInfo(
    const std::vector<kestrin::MasterParticipantPtr>& shownSaved) {
    if (isRunning()) {
        return;
    }
    const std::optional<std::pair<QString, QString>> credentials = m_ui.confirmPassword();
    if (!credentials) {
        return;
    }
    m_login = credentials->first;
    m_password = credentials->second;
    if (m_production) {
        updateProductionContactInfo();
    } else {
        updateSavedContactInfo(shownSaved);
    }
}

void ParticipantSharingFlows::updateSavedContactInfo(
    const std::vector<kestrin::MasterParticipantPtr>& shownSaved) {
    startRun(Tr::tr("Updating Participant Contact Info"), [this](Run& run) {
        m_ui.refreshParticipantList();
        // A reply that never came is no update: it is not reported as one.
        m_ui.showSharingMessage(
            Anchor::UpdateContactInfo, Tr::tr("Check Participant Contact Info"),
            run.anyWithoutText
                ? Tr::tr("Error: %1").arg(run.failures.front())
                : QStringLiteral("Contact information updated for all participants."));
    });
    for (const auto& saved : shownSaved) {
        // A saved participant without an account is not asked for: the service would answer with
        // the caller's own account.
        if (!saved || saved->tarvoSystemUserUUID().isEmpty()) {
            continue;
        }
        m_ui.updateSharingProgress(QStringLiteral("Updating %1...").arg(kestrin::fullName(*saved)));
        sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
                  accountInformationValues(saved->tarvoSystemUserUUID()),
                  [this, saved](const CrewServiceReply& reply, Run&) {
                      if (applyAccountInformation(*saved, reply)) {
                          m_ui.participantChanged(saved->masterParticipantUUID());
                      }
                  });
    }
    m_run->sending = false;
    finishRunIfDone();
}

void ParticipantSharingFlows::updateProductionContactInfo() {
    kestrin::Production& production = *m_production;
    const auto user = production.currentUser();
    if (!user) {
        return;
    }
    const QString updateTime = nowUTC();
    // The number of changed accounts the service named; -1 until it answered.
    auto named = std::make_shared<int>(-1);
    startRun(Tr::tr("Updating Participant Contact Info"), [this, named, updateTime](Run& run) {
        // A reply that never came is no update: it says so and the stored time stays, so the
        // changed contacts are asked for again next time.
        if (!run.failures.isEmpty() && (run.anyWithoutText || *named < 0)) {
            m_ui.showSharingMessage(Anchor::UpdateContactInfo,
                                    Tr::tr("Check Participant Contact Info"),
                                    Tr::tr("Error: %1").arg(run.failures.front()));
            return;
        }
        kestrin::setSettingValueForKey(
            *m_production, updateTime,
            kestrin::keyText(kestrin::TRLastParticipantContactInfoUTCUpdate));
        m_ui.refreshParticipantList();
        if (*named <= 0) {
            m_ui.showSharingMessage(Anchor::Invite, Tr::tr("Check Participant Contact Info"),
                                    Tr::tr("All participant contact info is up to date."));
        } else {
            m_ui.showSharingMessage(
                Anchor::UpdateContactInfo,
                run.lastListedWasActor ? Tr::tr("Check Participant/Actor Contact Info")
                                       : Tr::tr("Check Participant Contact Info"),
                QStringLiteral("Contact information updated for %1 participants.").arg(*named));
        }
    });
    // The production's commands say what the sheet waits for; the participants window shows none.
    if (m_invitees == Invitees::ParticipantsAndActors) {
        m_ui.updateSharingProgress(QStringLiteral("Requesting list of updated contacts..."));
    }
    kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user->tarvoSystemUserUUID()},
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), production.productionUUID()},
        {kestrin::keyText(kestrin::TRSOAPLastContactInfoUpdateUTCDate),
         kestrin::settingValueForKey(
             production, kestrin::keyText(kestrin::TRLastParticipantContactInfoUTCUpdate))}};
    if (const QString device = deviceID(); !device.isEmpty()) {
        values.insert(kestrin::keyText(kestrin::TRSOAPDeviceID), device);
    }
    sendInRun(
        SoapOperationId::checkForUpdatedContactInfo, values,
        [this, named](const CrewServiceReply& reply, Run& run) {
            if (!reply.hasText) {
                return;
            }
            const auto current = m_production->currentUser();
            // The creator's own record follows its account whatever the list says.
            if (current && current->fileCreatorFlag() == 1 &&
                !current->tarvoSystemUserUUID().isEmpty()) {
                m_ui.updateSharingProgress(
                    QStringLiteral("Updating %1...").arg(kestrin::fullName(*current)));
                sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
                          accountInformationValues(current->tarvoSystemUserUUID()),
                          [current](const CrewServiceReply& accountReply, Run&) {
                              applyAccountInformation(*current, accountReply);
                          });
            }
            if (reply.isFailure()) {
                run.failures.append(reply.fields.value(1));
                return;
            }
            const QString first = reply.fields.value(1);
            *named = first.isEmpty() ? 0 : static_cast<int>(reply.fields.size() - 1);
            if (first.isEmpty()) {
                return;
            }
            for (qsizetype i = 1; i < reply.fields.size(); ++i) {
                const QString account = reply.fields.at(i).toLower();
                const auto participant =
                    account.isEmpty()
                        ? nullptr
                        : kestrin::getParticipantForTarvoSystemUserUUID(*m_production, account);
                if (!participant) {
                    if (!account.isEmpty() && m_invitees == Invitees::ParticipantsAndActors &&
                        updateActorContactInfo(account) && i == reply.fields.size() - 1) {
                        run.lastListedWasActor = true;
                    }
                    continue;
                }
                const auto saved = m_masterData
                                       ? kestrin::getMasterParticipantForTarvoSystemUserUUID(
                                             *m_masterData, participant->tarvoSystemUserUUID())
                                       : nullptr;
                m_ui.updateSharingProgress(
                    QStringLiteral("Updating %1...").arg(kestrin::fullName(*participant)));
                sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
                          accountInformationValues(participant->tarvoSystemUserUUID()),
                          [this, participant, saved](const CrewServiceReply& accountReply, Run&) {
                              if (applyAccountInformation(*participant, accountReply)) {
                                  m_ui.participantChanged(participant->participantUUID());
                              }
                              if (saved) {
                                  applyAccountInformation(*saved, accountReply);
                              }
                          });
            }
        });
    m_run->sending = false;
    finishRunIfDone();
}

bool ParticipantSharingFlows::updateActorContactInfo(const QString& account) {
    // Only an account that one actor alone stands for.
    kestrin::RetainedRecords<kestrin::Actor> actors(*m_production);
    kestrin::retainActorsForTarvoSystemUserUUID(*m_production, actors.list(), account);
    if (actors.list().size() != 1) {
        return false;
    }
    const kestrin::ActorPtr actor = actors.list().front();
    m_ui.updateSharingProgress(QStringLiteral("Updating %1...").arg(kestrin::fullName(*actor)));
    sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
              accountInformationValues(actor->tarvoSystemUserUUID()),
              [actor](const CrewServiceReply& accountReply, Run&) {
                  applyAccountInformation(*actor, accountReply);
              });
    return true;
}

// --- removal -----------------------------------------------------------------------------------

QString ParticipantSharingFlows::removalFailureMessage(const CrewServiceReply& reply) {
    // The reason is the reply's third field, empty when the reply has fewer.
    const QString reason = !reply.hasText ? reply.problem : reply.fields.value(2);
    return QStringLiteral("Unable to cancel data sharing due to:\n\n%1").arg(reason);
}

void ParticipantSharingFlows::removeDeletedParticipantFromDataSharing(
    const QString& participantUUID) {
    removeFromDataSharing(participantUUID, QStringLiteral("1"), Anchor::Delete);
}

void ParticipantSharingFlows::removeFromDataSharing(const QString& participantUUID,
                                                    const QString& option, Anchor anchor,
                                                    std::function<void()> removed,
                                                    const QString& removedMessage) {
    if (!m_production || participantUUID.isEmpty()) {
        return;
    }
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participantUUID},
        {kestrin::keyText(kestrin::TRSOAPRemoveDataSharingOption), option},
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_production->productionUUID()}};
    // The removal names no caller in its values: the logged-in device goes with it. Its own client,
    // as every exchange.
    CrewServiceClient(m_transport)
        .send(
            SoapOperationId::removeParticipantFromDataSharing, values, this,
            [this, anchor, removed = std::move(removed),
             removedMessage](const CrewServiceReply& reply) {
                // No reply text changes nothing and says so, as a refusal does.
                if (!reply.hasText || reply.text.isEmpty() ||
                    reply.text.contains(QLatin1String("Failure"))) {
                    m_ui.showSharingMessage(anchor, Tr::tr("Cancel Data Sharing"),
                                            removalFailureMessage(reply));
                    return;
                }
                if (removed) {
                    removed();
                    m_ui.showSharingMessage(anchor, Tr::tr("Cancel Data Sharing"),
                                            removedMessage.isEmpty()
                                                ? Tr::tr("Participant removed from data sharing.")
                                                : removedMessage);
                }
            },
            deviceID());
}

void ParticipantSharingFlows::updateDataSharingParticipantName(
    const kestrin::Participant& participant) {
    if (!m_production || participant.participantUUID().isEmpty()) {
        return;
    }
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_production->productionUUID()},
        {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participant.participantUUID()},
        {kestrin::keyText(kestrin::TRSOAPFirstName), participant.firstName()},
        {kestrin::keyText(kestrin::TRSOAPLastName), participant.lastName()},
        {kestrin::keyText(kestrin::TRSOAPEmailAddress), participant.emailAddress()}};
    // As the removal, it names its caller through the logged-in device.
    CrewServiceClient(m_transport)
        .send(
            SoapOperationId::updateDataSharingParticipantName, values, this,
            [](const CrewServiceReply&) {}, deviceID());
}

}  // namespace tarvo
