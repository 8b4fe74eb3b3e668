/*
 * Turns the steps of a crew sharing run into dialogs over the scenes window. Messages and
 * questions go through the application services as modal alerts built on the stack, so their calls
 * come back only with an answer, while progress lives in one owned controller that is shown,
 * updated and closed by separate calls. At most one progress sheet exists at a time, and
 * destruction closes it. People without an e-mail address are handed to the callback given at
 * construction, as a route to their window.
 */
#include "app/scenes/scenes_sharing_ui.h"

#include "app/actors/actor_window_route.h"
#include "app/crew_views/crew_windows.h"
#include "app/scenes/tr.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/password_confirmation.h"
#include "app/shell/window_route.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

#include <QWidget>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

ScenesSharingUi::ScenesSharingUi(ApplicationServices& services, kestrin::Production& production,
                                 QWidget* window, Open open)
    : m_services(services), m_production(production), m_window(window), m_open(std::move(open)) {}

ScenesSharingUi::~ScenesSharingUi() {
    closeSharingProgress();
}

void ScenesSharingUi::showSharingMessage(Anchor, const QString& title, const QString& message) {
    // The acceptances' message has its "OK"; the exchanges' other messages their "Ok".
    const QString button =
        title == QLatin1String("Invitaions Accepted") ? Tr::tr("OK") : Tr::tr("Ok");
    AlertViewController alert(AlertViewController::kMessageOnly, title, message, button, QString(),
                              QString(), 1, 0);
    m_services.showModalAlert(&alert);
}

void ScenesSharingUi::showSharingProgress(const QString& title) {
    // An earlier sheet is dismissed properly before its controller is replaced, since assigning
    // over the pointer would destroy it without the dismiss call.
    closeSharingProgress();
    m_progress = std::make_unique<ProgressViewController>(AlertViewController::kMessageOnly, title,
                                                          QString());
    m_progress->startProgress();
    // The window is held by a QPointer and reads as null once it is destroyed. The controller is
    // then made but not presented, and later updates and the close still work on it.
    if (m_window) {
        m_progress->presentAsSheet(m_window);
    }
}

void ScenesSharingUi::updateSharingProgress(const QString& text) {
    // Text that arrives after the progress was closed is dropped.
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
    showSharingMessage(Anchor::CheckAccepted, title, message);
}

std::optional<std::pair<QString, QString>> ScenesSharingUi::confirmPassword() {
    return confirmPasswordWithLogInWindow(m_services);
}

void ScenesSharingUi::openOwnParticipantWithMissingEmailMessage() {
    // Without a current user no window opens; otherwise the user is treated as an invitee who is
    // not an actor.
    if (const auto user = m_production.currentUser()) {
        openInviteeWithMissingEmailMessage(user->participantUUID(), false);
    }
}

void ScenesSharingUi::openInviteeWithMissingEmailMessage(const QString& uuid, bool actor) {
    if (m_open) {
        m_open(actor ? actorWindowRoute(uuid, true) : participantWindowRoute(uuid, true));
    }
}

}  // namespace tarvo
