// The scenes window's invitation commands of the Production menu: sending the production's
// invitations to share its data, and checking which were accepted. The exchanges are the crew's;
// their messages show beside the Publish button.

#include "app/crew_views/participant_sharing_flows.h"
#include "app/scenes/scenes_sharing_ui.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/network_probe.h"

#include <QPushButton>
#include <functional>

namespace tarvo {

ParticipantSharingFlows& ScenesWindow::invitations() {
    if (!m_invitations) {
        m_invitationUi = std::make_unique<ScenesSharingUi>(m_services, *m_production, this,
                                                           [this](const WindowRoute& route) {
                                                               if (m_document) {
                                                                   m_document->openWindow(route);
                                                               }
                                                           });
        m_invitations = std::make_unique<ParticipantSharingFlows>(
            m_services.accountClient().transport(), m_production, m_services.masterData(),
            *m_invitationUi, ParticipantSharingFlows::Invitees::ParticipantsAndActors);
        m_invitations->setNewCopyRequired([this] { newCopyRequiredForAcceptedPeople(); });
    }
    return *m_invitations;
}

void ScenesWindow::sendDataSharingInvitations() {
    runInvitationCommand(tr("Send Invitations"),
                         [](ParticipantSharingFlows& flows) { flows.inviteParticipants(); });
}

void ScenesWindow::updateContactInfo() {
    // The log-in window that the refresh opens first stands for a connection test.
    if (m_production) {
        invitations().updateParticipantContactInfo();
    }
}

void ScenesWindow::checkForAcceptedInvitations() {
    runInvitationCommand(tr("Check for Accepted Invitations"), [](ParticipantSharingFlows& flows) {
        flows.checkForAcceptedInvitations(true);
    });
}

void ScenesWindow::runInvitationCommand(const QString& title,
                                        const std::function<void(ParticipantSharingFlows&)>& run) {
    if (!m_production) {
        return;
    }
    if (!m_services.hasInternetConnection()) {
        m_services.showMessage(title, noInternetConnectionText());
        return;
    }
    run(invitations());
}

void ScenesWindow::newCopyRequiredForAcceptedPeople() {
    // The people who accepted get the file after the next publish has brought it up to date. That
    // publish starts at once, without the Publish question: the version check, then the log-in.
    setFileUploadRequiredAfterNextPost(true);
    if (m_production && !sharingJobRunning()) {
        checkForNewVersionThenPublish();
    }
}

}  // namespace tarvo
