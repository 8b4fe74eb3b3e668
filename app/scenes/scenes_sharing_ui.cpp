#include "app/scenes/scenes_sharing_ui.h"

#include "app/scenes/tr.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/password_confirmation.h"

#include <QWidget>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

ScenesSharingUi::ScenesSharingUi(ApplicationServices& services, QWidget* window, Tell tell)
    : m_services(services), m_window(window), m_tell(std::move(tell)) {}

ScenesSharingUi::~ScenesSharingUi() {
    closeSharingProgress();
}

void ScenesSharingUi::showSharingMessage(Anchor, const QString& title, const QString& message) {
    m_tell(title, message);
}

void ScenesSharingUi::showSharingProgress(const QString& title) {
    closeSharingProgress();
    m_progress = std::make_unique<ProgressViewController>(AlertViewController::kMessageOnly, title,
                                                          QString());
    m_progress->startProgress();
    if (m_window) {
        m_progress->presentAsSheet(m_window);
    }
}

void ScenesSharingUi::updateSharingProgress(const QString& text) {
    if (m_progress) {
        m_progress->updateMessage(text);
    }
}

void ScenesSharingUi::closeSharingProgress() {
    if (!m_progress) {
        return;
    }
    m_progress->dismiss();
    m_progress.reset();
}

AlertAnswer ScenesSharingUi::askIncludeUnAcceptedInvitees() {
    AlertViewController question(
        AlertViewController::kMessageOnly, Tr::tr("Send Invitations"),
        Tr::tr("Would you like to include invited participants who have not accepted as a "
               "reminder?"),
        Tr::tr("No"), Tr::tr("Yes"), Tr::tr("Cancel"), 1, 1);
    return m_services.showModalAlert(&question);
}

void ScenesSharingUi::askUpdateContactInfo(const QString& title, const QString& message) {
    m_tell(title, message);
}

std::optional<std::pair<QString, QString>> ScenesSharingUi::confirmPassword() {
    return confirmPasswordWithLogInWindow(m_services);
}

void ScenesSharingUi::openOwnParticipantWithMissingEmailMessage() {
    m_tell(Tr::tr("Send Invitations"),
           Tr::tr("Please enter your email address in your participant record before sending "
                  "invitations."));
}

}  // namespace tarvo
