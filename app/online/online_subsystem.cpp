// The online subsystem's hook into the shell: its log-in, account and projects windows, and the
// Tarvo System menu with the account commands (log in or out, update the account, the user's
// productions on the service).

#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/online/projects_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/account_window_interface.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/platform/user_defaults.h"

#include <QAction>
#include <QCoreApplication>
#include "app/online/tr.h"

namespace tarvo {

namespace {

using online::Tr;

// Logged in means a stored user UUID; the rules of the account items test the key itself.
bool isLoggedIn() {
    return !storedDefault(TRTarvoSystemUserUUID).isEmpty();
}

// An alert with one "OK" button, run application-modally.
void tell(ApplicationServices& services, const QString& name, const QString& title,
          const QString& message) {
    AlertViewController alert(name, title, message, Tr::tr("OK"), QString(), QString(), 1, 1);
    services.showModalAlert(&alert);
}

// The account commands' answer when the start-up test found no connection: their own alert, whose
// one button reads "Ok" and which acts on nothing when closed unanswered.
void tellNoConnection(ApplicationServices& services, const QString& title) {
    AlertViewController alert(AlertViewController::kMessageOnly, title, noInternetConnectionText(),
                              Tr::tr("Ok"), QString(), QString(), 1, 0);
    services.showModalAlert(&alert);
}

// Log In when nobody is logged in (which ends the run: the next start asks for a log-in);
// otherwise, with no production open and after a confirmation, the log-out.
void logInOrOut(ApplicationServices& services) {
    if (!isLoggedIn()) {
        services.terminate();
        return;
    }
    if (services.documentController().hasOpenDocuments()) {
        tell(services, QStringLiteral("closeDocuments"), Tr::tr("Log Out"),
             Tr::tr("You must close your open production files first."));
        return;
    }
    // Yes is button 1 and the default; a popover closed without a click would mean No.
    AlertViewController question(
        QStringLiteral("logOut"), Tr::tr("Log Out"),
        Tr::tr("Are you sure you want to log out of the Tarvo System on this device?"),
        Tr::tr("Yes"), Tr::tr("No"), QString(), 1, 2);
    if (services.showModalAlert(&question) != AlertAnswer::First) {
        return;
    }
    // The service's answer is not needed: the device logs out locally whatever it says.
    services.accountClient().logOut(storedDefault(TRTarvoSystemUserUUID), DeviceSecret::current());
    services.clearLoggedInUser();
    tell(services, QStringLiteral("logOut"), Tr::tr("Log Out"),
         Tr::tr("You have been logged out of the Tarvo System."));
    services.terminate();
}

void updateAccount(ApplicationServices& services) {
    if (!services.hasInternetConnection()) {
        tellNoConnection(services, Tr::tr("Update Account"));
        return;
    }
    QWidget* made =
        services.windows().instantiate(QString::fromLatin1(kAccountStoryboard),
                                       QString::fromLatin1(kAccountWindowIdentifier), nullptr);
    auto* window = qobject_cast<QDialog*>(made);
    auto* account = dynamic_cast<AccountWindowInterface*>(made);
    if (!window || !account) {
        delete made;
        return;
    }
    account->setMode(AccountWindowInterface::kModeLogIn);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->open();
}

void showProjects(ApplicationServices& services) {
    if (!services.hasInternetConnection()) {
        tellNoConnection(services, Tr::tr("My Projects"));
        return;
    }
    QWidget* made =
        services.windows().instantiate(QString::fromLatin1(kProjectsStoryboard),
                                       QString::fromLatin1(kProjectsWindowIdentifier), nullptr);
    auto* window = qobject_cast<QDialog*>(made);
    if (!window) {
        delete made;
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->open();
}

void registerOnlineSubsystem(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(
        QString::fromLatin1(kLoginStoryboard), QString::fromLatin1(kLoginWindowIdentifier),
        [&services](Document*) -> QWidget* { return new TarvoSystemLoginWindow(services); });
    shell.windows.registerFactory(
        QString::fromLatin1(kAccountStoryboard), QString::fromLatin1(kAccountWindowIdentifier),
        [&services](Document*) -> QWidget* { return new TarvoSystemUserAccountWindow(services); });
    shell.windows.registerFactory(
        QString::fromLatin1(kProjectsStoryboard), QString::fromLatin1(kProjectsWindowIdentifier),
        [&services](Document*) -> QWidget* { return new TarvoSystemProjectsWindow(services); });

    using G = MenuGroup;
    shell.menu.declareAll({
        {G::TarvoSystemLogIn, 10, "menuTSLogInLogOut", "menuLoginLogOutClicked", Tr::tr("Log In")},
        {G::TarvoSystemAccount, 10, "menuTSUpdateAccount", "menuUpdateAccountClicked",
         Tr::tr("Update Account…")},
        {G::TarvoSystemAccount, 20, "menuTSProjects", "menuTarvoSystemProjectsClicked",
         Tr::tr("My Productions…")},
    });

    // Log In / Log Out is always enabled and names the stored user each time the menu opens.
    shell.commands.addApplicationCommand(
        QStringLiteral("menuLoginLogOutClicked"),
        [&services](const QString&) { logInOrOut(services); },
        [](QAction* item) {
            item->setText(isLoggedIn()
                              ? Tr::tr("Log Out: %1").arg(storedDefault(TRTarvoSystemUserName))
                              : Tr::tr("Log In"));
            return true;
        });
    const auto whileLoggedIn = [](QAction*) { return isLoggedIn(); };
    shell.commands.addApplicationCommand(
        QStringLiteral("menuUpdateAccountClicked"),
        [&services](const QString&) { updateAccount(services); }, whileLoggedIn);
    shell.commands.addApplicationCommand(
        QStringLiteral("menuTarvoSystemProjectsClicked"),
        [&services](const QString&) { showProjects(services); }, whileLoggedIn);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(27, "online", tarvo::registerOnlineSubsystem)
