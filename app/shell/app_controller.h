// The application's controller: start-up (defaults, network test, the log-in loop, the run's
// master preferences database with its first-run progress window, menus from master settings,
// the update check), the application-wide services every view reaches through it, the main
// menu's commands and the Tarvo System account commands.

#pragma once

#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/progress_view_controller.h"  // before the window: its header needs it
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/start_window.h"
#include "kestrin/core/master_report_settings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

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
class TarvoSystemLoginWindow;
class TarvoSystemUserAccountWindow;

// Main thread only; one instance lives for the whole run (shared()). Start-up is a state machine
// driven by the windows' finished signals, so no step runs a nested event loop of its own:
//
//   NotStarted -> LoggingIn <-> CreatingAccount          (no stored user)
//              -> ConfiguringMaster (first run: progress window, 0.1 s later the set-up)
//              -> Ready (file items enabled, menus set, update check started, start window shown)
//   LoggingIn  -> Terminated (log-in cancelled: "tempUUID" alert, then the run ends)
class AppController : public QObject, public AlertViewControllerDelegate {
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

    // The application's controller (`appDelegate`); null before one exists.
    static AppController* shared();

    // --- start-up ------------------------------------------------------------------------
    // Runs the start-up sequence; `arguments` are the process arguments, of which every path
    // ending in ".tarvo" is opened once start-up is ready.
    void applicationDidFinishLaunching(const QStringList& arguments);
    // The application never opens an untitled production by itself.
    bool applicationShouldOpenUntitledFile() const;
    StartupState startupState() const { return m_state; }

    // Starts the network test; local service: the connection counts as up at once.
    void testForInternetConnection();
    bool hasInternetConnection() const { return m_hasInternetConnection; }
    void setHasInternetConnection(bool value) { m_hasInternetConnection = value; }

    // Asks the service for the latest version without blocking. A newer one opens the product
    // page; the menu item's check also reports "up to date" and every failure.
    void checkForUpdates(UpdateCheckSender sender);

    // --- services ------------------------------------------------------------------------
    // The run's master preferences database, opened on first use; null when it can't be opened
    // (the next call tries again).
    kestrin::MasterData* masterData();
    const QString& currentUserTarvoSystemUserUUID() const { return m_currentUser; }
    void setCurrentUserTarvoSystemUserUUID(const QString& uuid) { m_currentUser = uuid; }
    bool justLoggedIn() const { return m_justLoggedIn; }
    // The account window hands the entered password over in memory (and to the secret store).
    void setPassword(const QString& password) { m_password = password; }
    qint64 startingNewProjectOfType() const { return m_startingNewProjectOfType; }

    ServiceTransport& transport();
    AccountClient& accountClient();
    // Replaces the service transport (tests; a server of their own).
    void setTransport(std::unique_ptr<ServiceTransport> transport);
    MainMenu& mainMenu() { return *m_mainMenu; }
    DocumentController& documentController() { return *m_documentController; }

    // Runs `alert` application-modally (sets isModal) and answers the clicked button.
    qint64 showModalAlert(AlertViewController* alert);
    // The same for a message: an alert named "messageOnly" with one "OK" button.
    void showMessage(const QString& title, const QString& message);
    // A report's page settings, after the user confirmed the page layout for printing to
    // `fileName`; null when cancelled or without a master database.
    kestrin::MasterReportSettingPtr masterReportSettingForReport(const QString& reportName,
                                                                 const QString& fileName);

    // --- master database -----------------------------------------------------------------
    void initializeMasterDatabase();
    void closeProgressWindow();
    // Makes sure the logged-in user has a master participant; answers its UUID ("" without a
    // master database or user).
    QString ensureMasterParticipant();
    // Fetches the account's details and writes them into the user's master participant.
    void getUserContactInfoFromServer();
    // Ticks the File menu's update check box and publish frequency from the master settings.
    void setMenusFromMasterSettings();
    void reopenFileWithFileName(const QString& path);

    // --- menus and account commands -----------------------------------------------------------
    bool validateMenuItem(QAction* item);
    void validateMenu(QMenu* menu);
    // Enables or disables New, New Series, Open, Open Recent, Close and Save As.
    void setFileItemsEnabled(bool enabled);
    // `newDocument:` with the kind of production (1 stand-alone, 2 series).
    void newDocument(qint64 productionType);
    void menuLoginLogOutClicked();
    void menuUpdateAccountClicked();
    void menuTarvoSystemProjectsClicked();
    // Runs the log-in window once (for a production that needs a logged-in user).
    void loginToTarvoSystem();
    // Runs the account window in its create mode; `done` gets true when an account was made.
    void addTarvoSystemUserAccount(std::function<void(bool)> done);
    // A hook for the master-list editors; does nothing.
    void postMasterDataChanges() {}
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

    // How the run ends (QCoreApplication::quit by default); tests replace it.
    void setTerminateHandler(std::function<void()> handler);
    void terminate();

    // Windows of the start-up, for the views' owners and tests.
    TarvoSystemLoginWindow* loginWindow() const { return m_loginWindow; }
    TarvoSystemUserAccountWindow* accountWindow() const { return m_accountWindow; }
    StartWindow* startWindow() const { return m_startWindow; }
    ProgressWindowController* progressWindow() const { return m_progressWindow; }

Q_SIGNALS:
    void startupFinished();
    void terminated();
    // The update check ended; `message` is what the user was told (empty when nothing).
    void updateCheckFinished(const QString& message);

private:
    void dispatchCommand(const QString& command, const QString& argument);
    void showLoginWindow(bool startupLoop);
    void loginWindowFinished(int code, bool startupLoop);
    void startupAccountFinished(bool created);
    void proceedToMasterDatabase();
    void finishStartup();
    void showStartWindow();
    void openArgumentsOfLaunch();
    void updateCheckArrived(UpdateCheckSender sender, const struct UpdateCheckResult& result);
    QString loginTitle() const;
    bool isLoggedIn() const;

    StartupState m_state = StartupState::NotStarted;
    bool m_hasInternetConnection = false;
    QString m_currentUser;
    bool m_justLoggedIn = false;
    QString m_username;
    QString m_password;
    qint64 m_startingNewProjectOfType = 1;
    QStringList m_launchPaths;

    std::unique_ptr<kestrin::MasterData> m_masterData;
    std::unique_ptr<ServiceTransport> m_transport;
    std::unique_ptr<AccountClient> m_accountClient;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<DocumentController> m_documentController;
    std::unique_ptr<NetworkProbe> m_probe;
    std::function<void()> m_terminateHandler;

    QPointer<TarvoSystemLoginWindow> m_loginWindow;
    QPointer<TarvoSystemUserAccountWindow> m_accountWindow;
    QPointer<StartWindow> m_startWindow;
    ProgressViewController* m_progress = nullptr;
    QPointer<ProgressWindowController> m_progressWindow;
};

}  // namespace tarvo
