// The application's controller: start-up (defaults, network test, the log-in loop, the run's
// master preferences database with its first-run progress window, menus from master settings,
// the update check), the application's services that every window reaches through the
// ApplicationServices interface, the registries the window subsystems fill, and the dispatch and
// validation of the menus' commands.

#pragma once

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/progress_view_controller.h"  // before the window: its header needs it
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/start_window.h"
#include "app/shell/window_registry.h"
#include "kestrin/settings/master_report_settings.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kestrin {
class MasterData;
}

namespace tarvo {

class AccountClient;
class AlertViewController;
class DocumentController;
class MainMenu;
class NetworkProbe;
class ProgressViewController;
class ProgressWindowController;
class ServiceTransport;
class StartWindow;

// Main thread only; one instance lives for the whole run. Constructed, it runs every window
// subsystem's registration and offers its services; applicationDidFinishLaunching() then runs the
// start-up (tests use the services without it). Start-up is a state machine
// driven by the windows' finished signals, so no step runs a nested event loop of its own:
//
//   NotStarted -> LoggingIn <-> CreatingAccount          (no stored user)
//              -> ConfiguringMaster (first run: progress window, 0.1 s later the set-up)
//              -> Ready (file items enabled, menus set, update check started, start window shown)
//   LoggingIn  -> Terminated (log-in cancelled: "tempUUID" alert, then the run ends)
class AppController : public QObject, public ApplicationServices {
    Q_OBJECT

public:
    enum class StartupState {
        NotStarted,
        LoggingIn,
        CreatingAccount,
        ConfiguringMaster,
        Ready,
        Terminated
    };
    // How checkForUpdates was asked for.
    enum class UpdateCheckSender { AutoCheck, MenuItem };

    explicit AppController(QObject* parent = nullptr);
    ~AppController() override;

    // --- start-up ------------------------------------------------------------------------
    // Runs the start-up sequence; `arguments` are the process arguments, of which every path
    // ending in ".tarvo" is opened once start-up is ready.
    void applicationDidFinishLaunching(const QStringList& arguments);
    // The application never opens an untitled production by itself.
    bool applicationShouldOpenUntitledFile() const;
    StartupState startupState() const { return m_state; }
    // A launch by a stored user shows its start window first; its remaining steps (the master
    // file, the menus' settings, the update check, the device secret) wait for the window's first
    // painting, or for the user's first command or menu, and then run once.
    bool launchWorkPending() const { return m_launchWorkPending; }

    // Starts the network test: the probe pages when set, else the configured service itself; the
    // local service counts as up at once. Until it has answered, the update check and the
    // productions of the launch wait for it.
    void testForInternetConnection();
    bool hasInternetConnection() const override { return m_hasInternetConnection; }
    void whenInternetTested(std::function<void()> step) override;
    // Sets the test's answer (tests).
    void setHasInternetConnection(bool value);

    // Asks the service for the latest version without blocking, once the network test has
    // answered. A newer one opens the product page when one is set up; the menu item's check also
    // reports "up to date", a newer version without a page, and every failure.
    void checkForUpdates(UpdateCheckSender sender);

    // --- services (ApplicationServices) ---------------------------------------------------
    kestrin::MasterData* masterData() override;
    QString currentUserTarvoSystemUserUUID() const override { return m_currentUser; }
    // Sets the current user without storing it (start-up from the stored user; tests).
    void setCurrentUserTarvoSystemUserUUID(const QString& uuid) { m_currentUser = uuid.toLower(); }
    void setLoggedInUser(const QString& userUUID, const QString& deviceID,
                         const QString& userName) override;
    void clearLoggedInUser() override;
    bool justLoggedIn() const { return m_justLoggedIn; }
    void setPassword(const QString& password) override { m_password = password; }
    qint64 startingNewProjectOfType() const override { return m_startingNewProjectOfType; }

    ServiceTransport& transport();
    AccountClient& accountClient() override;
    QString serviceHost() const override;
    void setServiceHost(const QString& host) override;
    // Replaces the service transport (tests; a server of their own).
    void setTransport(std::unique_ptr<ServiceTransport> transport);
    MainMenu& mainMenu() override { return *m_mainMenu; }
    WindowRegistry& windows() override { return m_windows; }
    CommandRegistry& commands() override { return m_commands; }
    DocumentController& documentController() override { return *m_documentController; }

    AlertAnswer showModalAlert(AlertViewController* alert) override;
    void showMessage(const QString& title, const QString& message) override;
    kestrin::MasterReportSettingPtr masterReportSettingForReport(const QString& reportName,
                                                                 const QString& fileName) override;
    QColor namedColor(NamedColor color) const override;
    QList<Country> countries() override;

    // --- master database -----------------------------------------------------------------
    void initializeMasterDatabase();
    void closeProgressWindow();
    QString ensureMasterParticipant() override;
    // Fetches the account's details and writes them into the user's master participant.
    void getUserContactInfoFromServer();
    void setMenusFromMasterSettings() override;
    void reopenFileWithFileName(const QString& path);
    // The production files another launch handed over (RunningInstance): opened as File > Open
    // opens them once start-up is ready, the first's window brought to the front; none brings the
    // window in front forward.
    void openFilesOfAnotherLaunch(const QStringList& paths);

    // --- menus and account commands -----------------------------------------------------------
    bool validateMenuItem(QAction* item);
    void validateMenu(QMenu* menu);
    // Enables or disables New, New Series, Open, Open Recent and Close.
    void setFileItemsEnabled(bool enabled);
    // New with the kind of production (1 stand-alone, 2 series).
    void newDocument(qint64 productionType);
    // Runs a menu or start-window command through the command registry; a command nobody
    // registered is answered as not part of this version yet.
    void dispatchCommand(const QString& command, const QString& argument);
    void loginToTarvoSystem() override;
    // Runs the account window in its create mode; `done` gets true when an account was made.
    void addTarvoSystemUserAccount(std::function<void(bool)> done);
    // The hook of the master windows; does nothing.
    void postMasterDataChanges() override {}

    // How the run ends (QCoreApplication::quit by default); tests replace it.
    void setTerminateHandler(std::function<void()> handler);
    void terminate() override;
    // The Quit command: closes the open productions one after the other, each asking the
    // question its main window asks when closed; then the run ends. An answer No keeps that
    // production and the ones after it open, and the run goes on.
    void quitClosingProductions();
    // The run ends at once (SIGTERM, SIGINT): every open production closes without a question,
    // which lets go of its file's lock and its windows' temporary folders, then terminate().
    void closeAllAndTerminate();

    // Windows of the start-up, for the views' owners and tests.
    QDialog* loginWindow() const { return m_loginWindow; }
    QDialog* accountWindow() const { return m_accountWindow; }
    StartWindow* startWindow() const { return m_startWindow; }
    ProgressWindowController* progressWindow() const { return m_progressWindow; }

Q_SIGNALS:
    void startupFinished();
    void terminated();
    // The update check ended; `message` is what the user was told (empty when nothing).
    void updateCheckFinished(const QString& message);

private:
    // The shell's own commands and its main window, registered before the window subsystems.
    void registerShellCommands();
    // The menu items of the shell's own commands.
    void declareShellItems();
    // Why the log-in window is shown: the start-up's loop, the Log In item, or a stored user's
    // device that lost its secret (the password confirmed once gives it a new one).
    enum class LoginPurpose { Startup, LogIn, RenewDeviceSecret };
    void showLoginWindow(LoginPurpose purpose);
    void loginWindowFinished(int code, LoginPurpose purpose);
    void renewUnreadableDeviceSecret();
    void startupAccountFinished(bool created);
    void proceedToMasterDatabase();
    void finishStartup();
    void finishLaunch();
    // The master participant, the account's details just after a log-in, the menus' settings and
    // the update check.
    void runLaunchSteps();
    void showStartWindow();
    void openArgumentsOfLaunch();
    // Runs `step` once the network test has answered: at once when it has.
    void internetTested(bool connected);
    void updateCheckArrived(UpdateCheckSender sender, const struct UpdateCheckResult& result);
    void endQuitting();

    StartupState m_state = StartupState::NotStarted;
    bool m_hasInternetConnection = false;
    bool m_internetTested = false;
    std::vector<std::function<void()>> m_afterInternetTest;
    QString m_currentUser;
    bool m_justLoggedIn = false;
    QString m_username;
    QString m_password;
    qint64 m_startingNewProjectOfType = 1;
    QStringList m_launchPaths;
    bool m_launchPathsOpened = false;  // later paths open at once
    bool m_launchWorkPending = false;

    std::unique_ptr<kestrin::MasterData> m_masterData;
    std::unique_ptr<ServiceTransport> m_transport;
    std::unique_ptr<AccountClient> m_accountClient;
    std::unique_ptr<MainMenu> m_mainMenu;
    WindowRegistry m_windows;
    CommandRegistry m_commands;
    std::unique_ptr<DocumentController> m_documentController;
    std::unique_ptr<NetworkProbe> m_probe;
    std::function<void()> m_terminateHandler;
    bool m_quitting = false;  // from Quit until a production is kept open
    // The password was asked for once since the service refused the device's secret.
    bool m_renewingDeviceSecret = false;
    // While Quit waits for the answer about one production: its close and its refusal.
    QMetaObject::Connection m_quitOnClosed;
    QMetaObject::Connection m_quitOnDeclined;

    QPointer<QDialog> m_loginWindow;
    QPointer<QDialog> m_accountWindow;
    QPointer<StartWindow> m_startWindow;
    ProgressViewController* m_progress = nullptr;
    QPointer<ProgressWindowController> m_progressWindow;
};

}  // namespace tarvo
