/*
 * Runs the cancellation as a chain of asynchronous replies. cancel() sends one removal per
 * participant, participantAnswered() records each result and, at the last one in the list, sends
 * the production's removal, and productionAnswered() resets the file. The run is over only when
 * both the count of waiting participants is zero and the production has answered, in whichever
 * order that happens. Requests that could not be sent go through the same handlers as failed
 * replies, so the counting holds for them too.
 */
#include "app/crew_views/data_sharing_cancellation.h"

#include "app/shell/device_secret.h"
#include "kestrin/core/change_log_changes.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/records/participant.h"
#include "kestrin/sharing/sharing_cancellation.h"

namespace tarvo {

namespace {

using kestrin::SoapOperationId;

}  // namespace

DataSharingCancellation::DataSharingCancellation(ServiceTransport& transport,
                                                 kestrin::Production& production, Ui ui,
                                                 QObject* parent)
    : QObject(parent), m_client(transport), m_production(production), m_ui(std::move(ui)) {}

bool DataSharingCancellation::cancel(const QString& option, const QString& login,
                                     const QString& password) {
    // The counters, credentials and last key belong to a single run, so a second one must not
    // start and overwrite them.
    if (m_running) {
        return false;
    }
    kestrin::RetainedRecords<kestrin::Participant> participants(m_production);
    kestrin::retainDataSharingParticipants(m_production, participants.list());
    m_running = true;
    m_productionSent = false;
    m_productionAnswered = false;
    m_login = login;
    m_password = password;
    // Set to the full number before the first send, because an unsent request is counted off
    // inside the loop below: with three participants and one unsent, the count drops from 3 to 2
    // before any reply arrives.
    m_waiting = static_cast<int>(participants.list().size());
    // With nobody to remove, no participant's answer would ever trigger the production's removal,
    // so it is sent directly with the placeholder key.
    if (participants.list().empty()) {
        m_lastParticipantUUID.clear();
        removeProduction(QString::fromLatin1(kNoParticipant), kLoneRemovalTimeoutSeconds);
        return true;
    }
    m_lastParticipantUUID = participants.list().back()->participantUUID();
    for (const auto& participant : participants.list()) {
        // Key and name are copied into the callback, since the retained list is local to this
        // function and gone when the reply arrives.
        const QString uuid = participant->participantUUID();
        const QString name = kestrin::fullName(*participant);
        const bool sent = m_client.send(
            SoapOperationId::removeParticipantFromDataSharing,
            {{kestrin::keyText(kestrin::TRSOAPParticipantUUID), uuid},
             {kestrin::keyText(kestrin::TRSOAPRemoveDataSharingOption), option},
             {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()}},
            this,
            [this, uuid, name](const CrewServiceReply& reply) {
                participantAnswered(uuid, name, reply);
            },
            DeviceSecret::current(), kRemovalTimeoutSeconds);
        // No completion follows an unsent request. Answering it here keeps the count right and, if
        // it is the last participant, still sends the production's removal.
        if (!sent) {
            CrewServiceReply unsent;
            unsent.problem = tr("The request could not be made.");
            participantAnswered(uuid, name, unsent);
        }
    }
    return true;
}

void DataSharingCancellation::participantAnswered(const QString& participantUUID,
                                                  const QString& name,
                                                  const CrewServiceReply& reply) {
    --m_waiting;
    // Only a readable reply without "Failure" marks the participant as removed in the file. A
    // missing reply and a refusal both end in the message, worded by failureText().
    if (reply.hasText && !reply.containsFailure()) {
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::markRemovedFromSharing(m_production, work, participantUUID) ||
            !work.commit()) {
            work.rollback();
        }
    } else if (m_ui.tell) {
        m_ui.tell(tr("Unable to cancel data sharing for %1 due to:\n\n%2")
                      .arg(name, reply.failureText()));
    }
    // The production's removal goes with the answer of the list's last participant, once.
    if (!m_productionSent && participantUUID == m_lastParticipantUUID) {
        removeProduction(participantUUID, kRemovalTimeoutSeconds);
    }
    finishWhenAllAnswered();
}

void DataSharingCancellation::removeProduction(const QString& participantUUID, int timeoutSeconds) {
    // Guards against a second removal should the last participant's key come up again.
    m_productionSent = true;
    const bool sent = m_client.send(
        SoapOperationId::removeProjectFromDataSharing,
        {{kestrin::keyText(kestrin::TRSOAPLogin), m_login},
         {kestrin::keyText(kestrin::TRSOAPPassword), m_password},
         {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
         {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participantUUID}},
        this, [this](const CrewServiceReply& reply) { productionAnswered(reply); },
        DeviceSecret::current(), timeoutSeconds);
    // The request has been built from the credentials by now and nothing else reads them, so they
    // are not kept while the reply is awaited. Another run gets them afresh through cancel().
    m_login.clear();
    m_password.clear();
    if (!sent) {
        CrewServiceReply unsent;
        unsent.problem = tr("The request could not be made.");
        productionAnswered(unsent);
    }
}

void DataSharingCancellation::productionAnswered(const CrewServiceReply& reply) {
    // Set before any of the exits below, because each of them calls finishWhenAllAnswered(), which
    // tests it.
    m_productionAnswered = true;
    // A refusal ends the run and says nothing; the file stays as it is.
    if (reply.containsFailure()) {
        finishWhenAllAnswered();
        return;
    }
    // No reply at all leaves the file as it is too, but is told: after the user confirmed, a
    // silent no-op would look as if nothing had been tried.
    if (!reply.hasText) {
        if (m_ui.tell) {
            m_ui.tell(tr("Unable to cancel data sharing due to:\n\n%1").arg(reply.failureText()));
        }
        finishWhenAllAnswered();
        return;
    }
    // Reset and commit count as one step: if either fails, the rollback leaves the file as it was,
    // although the service has already removed the production. The message says so.
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::resetCancelledSharing(m_production, work) || !work.commit()) {
        work.rollback();
        if (m_ui.tell) {
            m_ui.tell(tr("The service ended the data sharing, but this file could not be reset."));
        }
        finishWhenAllAnswered();
        return;
    }
    // The indicators look again: an unpublished production shows neither.
    Q_EMIT m_production.changes<kestrin::ChangeLogChanges>().dataChangeLogged();
    // Comes before the callback, so that isRunning() is already false there if every participant
    // has answered. If some have not, the callback still runs and the run stays open until they
    // do.
    finishWhenAllAnswered();
    if (m_ui.cancelled) {
        m_ui.cancelled();
    }
}

void DataSharingCancellation::finishWhenAllAnswered() {
    // Both conditions are needed, since the production's removal does not wait for the other
    // participants: its answer may come while the count is still 2, and the last of those two then
    // ends the run.
    if (m_productionAnswered && m_waiting == 0) {
        m_running = false;
    }
}

}  // namespace tarvo
