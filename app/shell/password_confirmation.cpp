/*
 * Creates the registered log-in window, runs it as a modal dialog that lives only for this call,
 * and hands back what was typed if it ended as logged in.
 */
#include "app/shell/password_confirmation.h"

#include "app/shell/application_services.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/window_registry.h"

#include <QDialog>
#include <memory>

namespace tarvo {

std::optional<std::pair<QString, QString>> confirmPasswordWithLogInWindow(
    ApplicationServices& services, bool* windowMissing, bool verifyOnly) {
    std::unique_ptr<QWidget> made(
        services.windows().instantiate(QString::fromLatin1(kLoginStoryboard),
                                       QString::fromLatin1(kLoginWindowIdentifier), nullptr));
    // Both pointers are views of the object `made` owns; a missing window leaves both null.
    auto* window = qobject_cast<QDialog*>(made.get());
    auto* login = dynamic_cast<LoginWindowInterface*>(made.get());
    if (windowMissing) {
        *windowMissing = !window || !login;
    }
    if (!window || !login) {
        return std::nullopt;
    }
    login->setVerifyOnly(verifyOnly);
    window->setWindowModality(Qt::ApplicationModal);
    if (window->exec() != LoginWindowInterface::kResultLoggedIn) {
        return std::nullopt;
    }
    // The pair is built before `made` destroys the window the strings come from.
    return std::pair{login->enteredLogin(), login->enteredPassword()};
}

}  // namespace tarvo
