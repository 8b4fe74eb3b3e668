// The participant sharing flows' contact data: the changed accounts of a production's people, or
// of the saved participants, fetched and applied to their records.

#include "app/crew_views/participant_sharing_flows.h"

#include "app/crew_views/participant_sharing_run.h"
#include "app/crew_views/tr.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/person_sharing_writes.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvo {

namespace {

using kestrin::SoapOperationId;
using Anchor = ParticipantSharingUi::Anchor;

// Fields of an account-information reply that carries the contact data.
constexpr qsizetype kAccountInformationFields = 21;

using crew_views::Tr;

// Whether a reply of the account-information request may be applied to the record of `account`.
bool accountReplyFits(const CrewServiceReply& reply, const QString& account) {
    // The size is tested before field 1 is read. That field must name the record's own account,
    // compared without regard to case, so a reply about someone else is not written to this
    // person. A record without an account fits no reply.
    return reply.isSuccess() && reply.fields.size() >= kAccountInformationFields &&
           !account.isEmpty() && reply.fields.at(1).compare(account, Qt::CaseInsensitive) == 0;
}

// Applies a fitting reply to the record, saves it and tells who changed; false when the reply does
// not fit or the record was not saved.
template <class R>
bool applyAccountReply(R& record, const QString& key, const CrewServiceReply& reply) {
    // The order matters: the reply is matched to the record before a field is touched, and the
    // change is announced after the save, so listeners that read the record again find the new
    // data.
    if (!accountReplyFits(reply, record.tarvoSystemUserUUID())) {
        return false;
    }
    if (!kestrin::applyAccountContactFields(record, reply.fields)) {
        return false;
    }
    // A record without an owner has nobody to send the signal through; the update still counts as
    // done.
    if (kestrin::DatabaseObject* owner = record.owner()) {
        Q_EMIT owner->changes<kestrin::CrewChanges>().contactDataChanged(key);
    }
    return true;
}

}  // namespace

bool ParticipantSharingFlows::applyAccountInformation(kestrin::Participant& participant,
                                                      const CrewServiceReply& reply) {
    return applyAccountReply(participant, participant.participantUUID(), reply);
}

bool ParticipantSharingFlows::applyAccountInformation(kestrin::MasterParticipant& participant,
                                                      const CrewServiceReply& reply) {
    return applyAccountReply(participant, participant.masterParticipantUUID(), reply);
}

// Follows the same steps as the template, but an actor takes the names from the account along with
// the contact data, which needs a different writing function.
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

// The login and password are the ones the user confirmed in updateParticipantContactInfo, so they
// must be set before this is called. The account UUID says whose data is wanted, which need not be
// the caller's.
kestrin::RequestDictionary ParticipantSharingFlows::accountInformationValues(
    const QString& accountUUID) const {
    return {{kestrin::keyText(kestrin::TRSOAPLogin), m_login},
            {kestrin::keyText(kestrin::TRSOAPPassword), m_password},
            {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), accountUUID}};
}

// Asks for the credentials, keeps them for the requests of the run, and then takes one of two
// ways: with a production the service names the changed accounts, without one each shown saved
// participant is asked for.
void ParticipantSharingFlows::updateParticipantContactInfo(
    const std::vector<kestrin::MasterParticipantPtr>& shownSaved) {
    // Tested before the password is asked for, so a second call cannot replace the login and
    // password that a run in progress still uses.
    if (isRunning()) {
        return;
    }
    const std::optional<std::pair<QString, QString>> credentials = m_ui.confirmPassword();
    // No credentials means the user gave none: nothing is started and the ones kept before stay.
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

// There is no list of changed accounts here: one account request goes out for each shown person
// who has an account, and the closing step refreshes the list and gives one message for the whole
// run.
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
        // The handler keeps the saved participant with it, so each reply goes to the person it was
        // asked for, whatever order the replies come in.
        sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
                  accountInformationValues(saved->tarvoSystemUserUUID()),
                  [this, saved](const CrewServiceReply& reply, Run&) {
                      // The window is told of a person just when the reply fitted and the record
                      // was saved.
                      if (applyAccountInformation(*saved, reply)) {
                          m_ui.participantChanged(saved->masterParticipantUUID());
                      }
                  });
    }
    // Also reached when no shown participant had an account. No reply will come then, so this
    // check is what can end the run.
    m_run->sending = false;
    finishRunIfDone();
}

// Works in two stages within one run. The first request returns the accounts changed since the
// stored time; its handler then sends an account request for each person found. The closing step
// stores the new time and reports.
void ParticipantSharingFlows::updateProductionContactInfo() {
    kestrin::Production& production = *m_production;
    const auto user = production.currentUser();
    if (!user) {
        return;
    }
    // Taken before the first request, so that a contact changed while the run is under way is
    // later than the stored time and is named again next time.
    const QString updateTime = crew_views::nowUTC();
    // The number of changed accounts the service named; -1 until it answered.
    auto named = std::make_shared<int>(-1);
    // The count is shared because the reply handler writes it and the closing step reads it, both
    // possibly after this method has returned.
    startRun(Tr::tr("Updating Participant Contact Info"), [this, named, updateTime](Run& run) {
        // A reply that never came is no update: it says so and the stored time stays, so the
        // changed contacts are asked for again next time.
        if (!run.failures.isEmpty() && (run.anyWithoutText || *named < 0)) {
            m_ui.showSharingMessage(Anchor::UpdateContactInfo,
                                    Tr::tr("Check Participant Contact Info"),
                                    Tr::tr("Error: %1").arg(run.failures.front()));
            return;
        }
        // Kept in the production's settings, unlike the time of the acceptance check, which is in
        // the user defaults.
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
            // The count stays at -1 here, which the closing step takes as no list received.
            if (!reply.hasText) {
                return;
            }
            const auto current = m_production->currentUser();
            // The creator's own record follows its account whatever the list says.
            if (current && current->fileCreatorFlag() == 1 &&
                !current->tarvoSystemUserUUID().isEmpty()) {
                m_ui.updateSharingProgress(
                    QStringLiteral("Updating %1...").arg(kestrin::fullName(*current)));
                // Sent from inside the handler of the first reply, so this request joins the same
                // run and the closing step comes after it.
                sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
                          accountInformationValues(current->tarvoSystemUserUUID()),
                          [current](const CrewServiceReply& accountReply, Run&) {
                              applyAccountInformation(*current, accountReply);
                          });
            }
            // Comes after the creator's request, which is therefore sent even when the list was
            // refused. Returning before the count is set leaves it at -1, so the closing step
            // shows the error and the stored time stays.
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
                // An empty entry is not looked up, as it could otherwise be compared with people
                // who have no account.
                const auto participant =
                    account.isEmpty()
                        ? nullptr
                        : kestrin::getParticipantForTarvoSystemUserUUID(*m_production, account);
                if (!participant) {
                    // The order of these tests matters: updateActorContactInfo sends the request,
                    // so it has to run before the position is tested. With accounts at 1 to 3, an
                    // actor at 2 is updated and leaves the flag alone; an actor at 3 also sets it,
                    // which changes the title of the closing message.
                    if (!account.isEmpty() && m_invitees == Invitees::ParticipantsAndActors &&
                        updateActorContactInfo(account) && i == reply.fields.size() - 1) {
                        run.lastListedWasActor = true;
                    }
                    continue;
                }
                // The same person may also be kept in the master database. That record is found by
                // account and filled from the same reply, without a second request; without master
                // data this step falls away.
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
                              // Applied whether or not the production's record took the reply,
                              // since each record is checked and saved on its own.
                              if (saved) {
                                  applyAccountInformation(*saved, accountReply);
                              }
                          });
            }
        });
    // Just the first request has been sent at this point. The account requests follow from its
    // handler and are added to the run there.
    m_run->sending = false;
    finishRunIfDone();
}

// Returns whether a request was sent, not whether the actor changed: the reply is applied later.
bool ParticipantSharingFlows::updateActorContactInfo(const QString& account) {
    // Only an account that one actor alone stands for.
    kestrin::RetainedRecords<kestrin::Actor> actors(*m_production);
    kestrin::retainActorsForTarvoSystemUserUUID(*m_production, actors.list(), account);
    // With no actor, or with two or more sharing the account, it is not clear whose record should
    // change, so none is touched.
    if (actors.list().size() != 1) {
        return false;
    }
    // The handler holds this pointer, so the actor can still be reached when the reply comes,
    // after the retained list has gone with the end of this method.
    const kestrin::ActorPtr actor = actors.list().front();
    m_ui.updateSharingProgress(QStringLiteral("Updating %1...").arg(kestrin::fullName(*actor)));
    sendInRun(SoapOperationId::getTarvoSystemAccountInfo,
              accountInformationValues(actor->tarvoSystemUserUUID()),
              [actor](const CrewServiceReply& accountReply, Run&) {
                  applyAccountInformation(*actor, accountReply);
              });
    return true;
}

}  // namespace tarvo
