#include "app/crew_views/participant_sharing_flows.h"

#include "app/crew_views/participant_sharing_run.h"
#include "app/crew_views/tr.h"
#include "app/service_client/service_transport.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/online/soap_keys.h"

#include <QDateTime>
#include <utility>

namespace tarvo {

namespace crew_views {

QString nowUTC() {
    return kestrin::stringWithUTCDateTimeFromDate(QDateTime::currentDateTimeUtc());
}

QString notSavedFailure() {
    return Tr::tr("The participant could not be saved.");
}

QString unreadAnswerFailure() {
    return Tr::tr("The Tarvo System's answer could not be read.");
}

}  // namespace crew_views

namespace {

using kestrin::SoapOperationId;
using Anchor = ParticipantSharingUi::Anchor;

using crew_views::Tr;

}  // namespace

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

std::shared_ptr<kestrin::Participant> ParticipantSharingFlows::userForANewRun() const {
    if (!m_production || isRunning()) {
        return nullptr;
    }
    return m_production->currentUser();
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
