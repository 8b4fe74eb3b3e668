// Start-up, the run's master preferences database, the services of the application and the
// update check.

#include "app/shell/app_controller.h"

#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "app/shell/running_instance.h"
#include "app/shell/start_window.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_frames.h"
#include "brannock/toolkit/toolkit.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/schema/master_open.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/country_table.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <utility>

namespace tarvo {

namespace {

kestrin::UserDefaults& defaults() {
    return kestrin::UserDefaults::standard();
}

// The stamp of the master file as the last open that checked it left it.
constexpr char kMasterFileCheckedStamp[] = "tarvoMasterFileCheckedStamp";

// The master file's location as the user defaults keep it; the open stores back where it settles.
kestrin::MasterFileLocation masterFileLocation() {
    return {defaults().stringForKey(kestrin::MasterData::locationDefaultsKey()),
            [](const QString& location) {
                defaults().setString(kestrin::MasterData::locationDefaultsKey(), location);
            },
            defaults().stringForKey(QString::fromLatin1(kMasterFileCheckedStamp))};
}

// Where the master file lies, stored or by default.
QString masterFilePath() {
    return kestrin::MasterData::masterDatabaseFileLocation(masterFileLocation().stored);
}

// How long a launch's remaining work waits at most for the first painting of the start window.
constexpr int kLaunchWorkLatestMs = 250;

// Calls `done` on the turn of the event loop after `window` is first painted, when its frame has
// reached the screen; never once the window is gone.
void runAfterFirstPaint(QWidget* window, std::function<void()> done) {
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget* window, std::function<void()> done)
            : QObject(window), m_done(std::move(done)) {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && m_done) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> done = std::move(m_done);
                    deleteLater();
                    done();
                });
            }
            return false;
        }

    private:
        std::function<void()> m_done;
    };
    new FirstPaint(window, std::move(done));
}

}  // namespace

AppController::AppController(QObject* parent)
    : QObject(parent),
      m_mainMenu(std::make_unique<MainMenu>()),
      m_documentController(std::make_unique<DocumentController>(*this)),
      m_probe(std::make_unique<NetworkProbe>()) {
    registerApplicationDefaults(defaults());
    registerShellCommands();
    ShellRegistrar registrar{*this, m_windows, m_commands, *m_mainMenu};
    Subsystems::registerAll(registrar);
    qCInfo(lcTarvo).noquote() << "window subsystems registered:"
                              << Subsystems::names().join(QLatin1Char(','));
    // Nothing can be opened before start-up has finished.
    setFileItemsEnabled(false);
    connect(m_mainMenu.get(), &MainMenu::commandTriggered, this, &AppController::dispatchCommand);
    // A secret the service no longer knows (expired) is renewed with the password, asked once.
    connect(&DeviceSecretRefusals::instance(), &DeviceSecretRefusals::refused, this, [this] {
        if (m_loginWindow) {
            return;  // the log-in window's end tells how the renewal ended
        }
        if (m_state != StartupState::Ready || m_currentUser.isEmpty() || m_quitting ||
            m_renewingDeviceSecret) {
            DeviceSecretRefusals::instance().noteRenewalEnded(false);
            return;
        }
        m_renewingDeviceSecret = true;
        qCInfo(lcTarvo) << "the service refused the device's secret; asking for the password";
        showLoginWindow(LoginPurpose::RenewDeviceSecret);
    });
    connect(m_mainMenu.get(), &MainMenu::aboutToShowMenu, this, &AppController::validateMenu);
    m_mainMenu->setRecentDocuments(m_documentController->recentDocumentPaths());
    connect(m_documentController.get(), &DocumentController::documentClosed, this, [this] {
        if (m_state == StartupState::Ready && !m_quitting &&
            !m_documentController->hasOpenDocuments()) {
            showStartWindow();
        }
    });
    connect(m_documentController.get(), &DocumentController::documentOpened, this,
            [this](Document*) {
                if (m_startWindow) {
                    m_startWindow->hide();
                }
            });
}

AppController::~AppController() {
    m_documentController.reset();
    if (m_loginWindow) {
        delete m_loginWindow.data();
    }
    if (m_accountWindow) {
        delete m_accountWindow.data();
    }
    if (m_startWindow) {
        delete m_startWindow.data();
    }
    closeProgressWindow();
    if (m_masterData) {
        m_masterData->closeDatabase();
    }
}

bool AppController::applicationShouldOpenUntitledFile() const {
    qCInfo(lcTarvo) << "no untitled production is opened at launch";
    return false;
}

ServiceTransport& AppController::transport() {
    if (!m_transport) {
        m_transport = makeServiceTransport(defaults());
    }
    return *m_transport;
}

AccountClient& AppController::accountClient() {
    if (!m_accountClient) {
        m_accountClient = std::make_unique<AccountClient>(transport());
    }
    return *m_accountClient;
}

QString AppController::serviceHost() const {
    return storedDefault(TRServiceHostSetting);
}

void AppController::setServiceHost(const QString& host) {
    if (host == serviceHost() && m_transport) {
        return;
    }
    storeDefault(TRServiceHostSetting, host);
    setTransport(makeServiceTransport(defaults()));
    testForInternetConnection();
}

void AppController::setTransport(std::unique_ptr<ServiceTransport> transport) {
    m_accountClient.reset();
    m_transport = std::move(transport);
}

// --- start-up --------------------------------------------------------------------------------

void AppController::applicationDidFinishLaunching(const QStringList& arguments) {
    qCInfo(lcTarvo) << "start-up begins";
    m_launchPaths.append(productionPathsOfArguments(arguments));
    m_mainMenu->item(QStringLiteral("menuFNew"))->setText(tr("New Stand-Alone Production"));
    testForInternetConnection();
    // An earlier version kept the device's identifier here, in clear; the service no longer knows
    // such identifiers.
    storeDefault(TRTarvoSystemDeviceID, QString());
    const QString user = storedDefault(TRTarvoSystemUserUUID);
    if (!user.isEmpty()) {
        m_currentUser = user.toLower();
        DeviceSecret::load();
        proceedToMasterDatabase();
        return;
    }
    DeviceSecret::clear();
    showLoginWindow(LoginPurpose::Startup);
}

void AppController::testForInternetConnection() {
    const QString host = storedDefault(TRServiceHostSetting);
    if (host.isEmpty() || host == QLatin1String(kLocalServiceHost)) {
        // The in-process service is always reachable.
        internetTested(true);
        return;
    }
    m_internetTested = false;
    // Without probe pages of its own the test asks the configured service itself.
    QUrl first(storedDefault(kInternetProbeFirstURLKey));
    QUrl second(storedDefault(kInternetProbeSecondURLKey));
    if (first.isEmpty() && second.isEmpty()) {
        first = transport().configuration().serviceURL;
    }
    m_probe->start(first, second, [this](bool connected) { internetTested(connected); });
}

void AppController::setHasInternetConnection(bool value) {
    internetTested(value);
}

void AppController::internetTested(bool connected) {
    m_hasInternetConnection = connected;
    m_internetTested = true;
    const std::vector<std::function<void()>> waiting = std::exchange(m_afterInternetTest, {});
    for (const std::function<void()>& step : waiting) {
        step();
    }
}

// The test is asynchronous, so that the window stays responsive while it runs; what the launch
// does after it waits for its answer, as it would behind a test that blocked.
void AppController::whenInternetTested(std::function<void()> step) {
    if (m_internetTested) {
        step();
        return;
    }
    m_afterInternetTest.push_back(std::move(step));
}

void AppController::showLoginWindow(LoginPurpose purpose) {
    const bool startupLoop = purpose == LoginPurpose::Startup;
    m_state = startupLoop ? StartupState::LoggingIn : m_state;
    QWidget* made = m_windows.instantiate(QString::fromLatin1(kLoginStoryboard),
                                          QString::fromLatin1(kLoginWindowIdentifier), nullptr);
    auto* window = qobject_cast<QDialog*>(made);
    if (!window || !dynamic_cast<LoginWindowInterface*>(window)) {
        // Every build links the online subsystem; without it nobody can log in.
        delete made;
        qCCritical(lcTarvo) << "Error: no log-in window is registered";
        showMessage(tr("Tarvo Account"), tr("Tarvo can't show its log-in window."));
        if (startupLoop) {
            terminate();
        } else if (purpose == LoginPurpose::RenewDeviceSecret) {
            m_renewingDeviceSecret = false;
            DeviceSecretRefusals::instance().noteRenewalEnded(false);
            openArgumentsOfLaunch();
        }
        return;
    }
    m_loginWindow = window;
    if (purpose == LoginPurpose::RenewDeviceSecret) {
        dynamic_cast<LoginWindowInterface*>(window)->setVerifyOnly(true);
    }
    window->setWindowModality(Qt::ApplicationModal);
    connect(window, &QDialog::finished, this,
            [this, purpose](int code) { loginWindowFinished(code, purpose); });
    window->open();
}

void AppController::loginWindowFinished(int code, LoginPurpose purpose) {
    if (QDialog* window = m_loginWindow) {
        if (const auto* login = dynamic_cast<LoginWindowInterface*>(window)) {
            m_username = login->enteredLogin();
            m_password = login->enteredPassword();
        }
        window->hide();
        window->deleteLater();
    }
    m_loginWindow = nullptr;
    if (purpose == LoginPurpose::RenewDeviceSecret) {
        if (code == LoginWindowInterface::kResultLoggedIn) {
            m_renewingDeviceSecret = false;
        }
        DeviceSecretRefusals::instance().noteRenewalEnded(code ==
                                                          LoginWindowInterface::kResultLoggedIn);
        // The verify-only log-in kept the new secret itself; cancelling leaves the user logged
        // in, and the next exchange that asks for the password (Publish) renews it.
        m_password.clear();
        QTimer::singleShot(0, this, [this] { openArgumentsOfLaunch(); });
        return;
    }
    if (purpose == LoginPurpose::LogIn) {
        if (code == LoginWindowInterface::kResultCancelled) {
            storeDefault(TRTarvoSystemUserName, QString());
            clearLoggedInUser();
        } else if (code == LoginWindowInterface::kResultLoggedIn) {
            m_justLoggedIn = true;
            if (m_startWindow) {
                m_startWindow->setUserName(storedDefault(TRTarvoSystemUserName));
            }
        } else if (code == LoginWindowInterface::kResultCreateAccount) {
            addTarvoSystemUserAccount([](bool) {});
        }
        return;
    }
    switch (code) {
        case LoginWindowInterface::kResultCreateAccount:
            m_state = StartupState::CreatingAccount;
            addTarvoSystemUserAccount([this](bool created) { startupAccountFinished(created); });
            return;
        case LoginWindowInterface::kResultLoggedIn:
            m_justLoggedIn = true;
            proceedToMasterDatabase();
            return;
        case LoginWindowInterface::kResultCancelled: {
            DeviceSecret::clear();
            m_state = StartupState::Terminated;
            QTimer::singleShot(0, this, [this] {
                AlertViewController alert(
                    QStringLiteral("tempUUID"), tr("Tarvo Account"),
                    tr("No one is allowed to open Tarvo project files that you create unless "
                       "you add them as a participant and give them permission. In order to "
                       "maintain the security of your files, you must log in to your account."),
                    tr("OK"), QString(), QString(), 1, 1);
                showModalAlert(&alert);
                terminate();
            });
            return;
        }
        default:
            proceedToMasterDatabase();
            return;
    }
}

void AppController::startupAccountFinished(bool created) {
    if (!created) {
        showLoginWindow(LoginPurpose::Startup);
        return;
    }
    m_username = storedDefault(TRTarvoSystemUserName);
    m_justLoggedIn = true;
    proceedToMasterDatabase();
}

void AppController::proceedToMasterDatabase() {
    if (QFile::exists(masterFilePath())) {
        finishStartup();
        return;
    }
    m_state = StartupState::ConfiguringMaster;
    m_progress = new ProgressViewController(
        AlertViewController::kMessageOnly, tr("Configure Master Preferences"),
        tr("Configuring Master Preferences.\nThis process could take several minutes."));
    m_progressWindow = new ProgressWindowController;
    m_progressWindow->setWindowTitle(tr("Tarvo"));
    m_progressWindow->showProgressView(m_progress);
    QTimer::singleShot(100, this, [this] { initializeMasterDatabase(); });
}

void AppController::initializeMasterDatabase() {
    masterData();
    closeProgressWindow();
    finishStartup();
}

void AppController::closeProgressWindow() {
    ProgressWindowController::closeAndDelete(m_progressWindow, m_progress);
}

void AppController::finishStartup() {
    setFileItemsEnabled(true);
    if (m_justLoggedIn) {
        // The log-in has just asked the service: its details are written before the window.
        runLaunchSteps();
        showStartWindow();
        Q_EMIT startupFinished();
        QTimer::singleShot(0, this, [this] { openArgumentsOfLaunch(); });
        return;
    }
    // What the start window does not show waits until the window is on the screen: the master
    // file's open, the menus' settings and the update check. A command or a menu the user opens
    // before then runs it first.
    m_launchWorkPending = true;
    showStartWindow();
    Q_EMIT startupFinished();
    runAfterFirstPaint(m_startWindow, [this] { finishLaunch(); });
    // A window that is not painted soon (shown on a hidden desktop) waits for nothing.
    QTimer::singleShot(kLaunchWorkLatestMs, this, [this] { finishLaunch(); });
}

void AppController::finishLaunch() {
    if (!m_launchWorkPending) {
        return;
    }
    m_launchWorkPending = false;
    runLaunchSteps();
    // The password is asked for once the network test has answered: each step of the launch
    // finishes before the next starts.
    whenInternetTested([this] { renewUnreadableDeviceSecret(); });
}

void AppController::runLaunchSteps() {
    ensureMasterParticipant();
    if (m_justLoggedIn) {
        getUserContactInfoFromServer();
    }
    setMenusFromMasterSettings();
    m_state = StartupState::Ready;
    checkForUpdates(UpdateCheckSender::AutoCheck);
}

// Without a secret store a device secret lasts one run, and the service refuses every request
// without a password that carries none: a stored user confirms the password once, before the
// launch's productions open and ask the service anything.
void AppController::renewUnreadableDeviceSecret() {
    DeviceSecret::withSecret(this, [this](const QString& secret) {
        if (!secret.isEmpty() || m_currentUser.isEmpty() || m_loginWindow || m_quitting) {
            QTimer::singleShot(0, this, [this] { openArgumentsOfLaunch(); });
            return;
        }
        qCInfo(lcTarvo) << "no device secret could be read; asking the user to log in again";
        showLoginWindow(LoginPurpose::RenewDeviceSecret);
    });
}

void AppController::openArgumentsOfLaunch() {
    // The files named at launch open once the network test has answered: each step of the
    // launch finishes before the next starts.
    if (!m_internetTested) {
        whenInternetTested([this] { openArgumentsOfLaunch(); });
        return;
    }
    if (m_state == StartupState::Terminated) {
        return;
    }
    const QStringList paths = m_launchPaths;
    m_launchPaths.clear();
    m_launchPathsOpened = true;
    for (const QString& path : paths) {
        m_documentController->openDocumentWithPath(path);
    }
}

void AppController::openFilesOfAnotherLaunch(const QStringList& paths) {
    if (m_state == StartupState::Terminated) {
        return;
    }
    if (!m_launchPathsOpened) {
        m_launchPaths.append(paths);
        return;
    }
    // A window answered may have gone by the time a later path is opened (closed by an answer of
    // the service handled meanwhile).
    QPointer<QWidget> front;
    for (const QString& path : paths) {
        Document* document = m_documentController->openDocumentWithPath(path);
        if (document && !front) {
            front = document->mainWindow();
        }
    }
    if (!front) {
        const Document* current = m_documentController->currentDocument();
        front = current ? current->mainWindow() : m_startWindow.data();
    }
    if (front) {
        front->show();
        front->raise();
        front->activateWindow();
    }
}

void AppController::showStartWindow() {
    if (!m_startWindow) {
        m_startWindow = new StartWindow(*m_mainMenu);
        connect(m_startWindow, &StartWindow::commandRequested, this,
                &AppController::dispatchCommand);
    }
    m_startWindow->setUserName(storedDefault(TRTarvoSystemUserName));
    m_startWindow->setRecentDocuments(m_documentController->recentDocumentPaths());
    m_startWindow->setCommandsEnabled(m_state == StartupState::Ready || m_launchWorkPending);
    if (!m_startWindow->isVisible()) {
        // Shown (again) in the middle of the screen, whole: where it was hidden, or where the
        // window system would put it back, may leave part of it off the screen.
        centreWindowOnScreen(*m_startWindow);
    }
    m_startWindow->show();
    m_startWindow->raise();
}

// --- master database -------------------------------------------------------------------------

kestrin::MasterData* AppController::masterData() {
    if (!m_masterData) {
        kestrin::MasterOpenReport report;
        m_masterData =
            kestrin::openMasterData(m_currentUser, masterFileLocation(), {}, {}, &report);
        if (!report.damagedFileKeptAs.isEmpty()) {
            // Told once the open has returned: the caller is in the middle of its own work.
            const QString message =
                report.holdsForeignSchema
                    ? tr("Your master preferences file holds database code that Tarvo doesn't "
                         "write, such as a trigger or a view, so it was not opened. It was kept "
                         "unchanged as “%1”, and a new one with the built-in lists was made in "
                         "its place.")
                          .arg(report.damagedFileKeptAs)
                    : tr("Your master preferences file was damaged (%1). It was kept as “%2”, "
                         "and a new one with the built-in lists was made in its place.")
                          .arg(report.damage, report.damagedFileKeptAs);
            QTimer::singleShot(0, this,
                               [this, message] { showMessage(tr("Master Preferences"), message); });
        }
        // Kept once the caller's work is done (start-up writes nothing before its first window),
        // and only when it changed.
        const QString key = QString::fromLatin1(kMasterFileCheckedStamp);
        if (report.checkedStamp != defaults().stringForKey(key)) {
            QTimer::singleShot(0, this, [key, stamp = report.checkedStamp] {
                defaults().setString(key, stamp);
                defaults().synchronize();
            });
        }
    }
    return m_masterData.get();
}

void AppController::setLoggedInUser(const QString& userUUID, const QString& deviceID,
                                    const QString& userName) {
    // One store for every log-in: the key in lower case, as start-up and the files compare it.
    const QString user = userUUID.toLower();
    defaults().setString(QString::fromLatin1(TRTarvoSystemUserUUID), user);
    DeviceSecret::store(deviceID);
    // The login as typed.
    defaults().setString(QString::fromLatin1(TRTarvoSystemUserName), userName);
    defaults().synchronize();
    m_currentUser = user;
}

void AppController::clearLoggedInUser() {
    DeviceSecret::clear();
    defaults().setString(QString::fromLatin1(TRTarvoSystemUserUUID), QString());
    defaults().synchronize();
    m_currentUser.clear();
}

QString AppController::ensureMasterParticipant() {
    kestrin::MasterData* master = masterData();
    if (!master || m_currentUser.isEmpty()) {
        return {};
    }
    const auto participant =
        kestrin::ensureMasterParticipantForTarvoSystemUserUUID(*master, m_currentUser);
    return participant ? participant->masterParticipantUUID() : QString();
}

void AppController::getUserContactInfoFromServer() {
    const AccountInfoResult result =
        accountClient().accountInformation(m_username, m_password, m_currentUser);
    if (!result.succeeded() || result.fields.size() < 16) {
        return;
    }
    kestrin::MasterData* master = masterData();
    if (!master) {
        return;
    }
    const auto participant =
        kestrin::ensureMasterParticipantForTarvoSystemUserUUID(*master, m_currentUser);
    if (!participant) {
        return;
    }
    const AccountDetails& details = result.details;
    kestrin::UnitOfWork work(*master);
    if (!kestrin::changeMasterParticipant(work, participant,
                                          [&](kestrin::MasterParticipant& person) {
                                              person.setFirstName(details.firstName);
                                              person.setLastName(details.lastName);
                                              person.setPhone(details.phone);
                                              person.setEmailAddress(details.email);
                                              person.setAddress1(details.address1);
                                              person.setAddress2(details.address2);
                                              person.setAddress3(details.address3);
                                              person.setCity(details.city);
                                              person.setState(details.state);
                                              person.setPostalCode(details.postalCode);
                                              person.setMasterCountryUUID(
                                                  details.masterCountryUUID);
                                              person.setDataMethod(details.dataMethod.toLongLong());
                                          }) ||
        !work.commit()) {
        work.rollback();
        qCWarning(lcTarvo).noquote() << "The account details could not be saved.";
    }
}

void AppController::setMenusFromMasterSettings() {
    kestrin::MasterData* master = masterData();
    const QString check =
        master ? kestrin::settingValueForKey(
                     *master, QString::fromLatin1(kestrin::TRCheckForUpdatesOnOpeningFile))
               : QString();
    const QString frequency =
        master
            ? kestrin::settingValueForKey(*master, QString::fromLatin1(kestrin::TRPublishFrequency))
            : QString();
    m_mainMenu->item(QStringLiteral("mnuFCheckForUpdatesWhenOpeningFile"))
        ->setChecked(check == QLatin1String("Y"));
    const QHash<QString, QString> items{
        {"0", "mnuFSPManually"}, {"1", "mnuFSP10Minutes"}, {"2", "mnuFSP30Minutes"}};
    if (items.contains(frequency)) {
        m_mainMenu->item(items.value(frequency))->setChecked(true);
    } else {
        for (const QString& outlet : items) {
            m_mainMenu->item(outlet)->setChecked(false);
        }
    }
}

void AppController::reopenFileWithFileName(const QString& path) {
    if (Document* document = m_documentController->documentForPath(path)) {
        document->close();
    }
    QTimer::singleShot(0, this, [this, path] { m_documentController->openDocumentWithPath(path); });
}

// --- update check ----------------------------------------------------------------------------

void AppController::checkForUpdates(UpdateCheckSender sender) {
    if (!m_internetTested) {
        whenInternetTested([this, sender] { checkForUpdates(sender); });
        return;
    }
    // Without a network at start-up there is nothing to ask, and nothing is said.
    if (!m_hasInternetConnection) {
        Q_EMIT updateCheckFinished(QString());
        return;
    }
    accountClient().checkForUpdatesAsync(this, [this, sender](const UpdateCheckResult& result) {
        updateCheckArrived(sender, result);
    });
}

void AppController::updateCheckArrived(UpdateCheckSender sender, const UpdateCheckResult& result) {
    const bool fromMenu = sender == UpdateCheckSender::MenuItem;
    if (!result.succeeded() || !brannock::Toolkit::isUsableVersion(result.latestVersion)) {
        // A failed check ends silently, also one the user asked for; the log says why.
        qCInfo(lcTarvo) << "update check:" << result.errorMessage;
        Q_EMIT updateCheckFinished(QString());
        return;
    }
    if (brannock::Toolkit::compareVersion(result.latestVersion,
                                          QString::fromLatin1(kApplicationVersion)) == 1) {
        const QUrl page(storedDefault(kProductVersionPageURLKey));
        if (page.isValid() && !page.isEmpty()) {
            QDesktopServices::openUrl(page);
            Q_EMIT updateCheckFinished(tr("Version %1 is available.").arg(result.latestVersion));
            return;
        }
        // No product page is set up: there is nothing to open, and a check the user asked for
        // says so.
        qCInfo(lcTarvo) << "update check: version" << result.latestVersion
                        << "is offered; no product page is set up";
        QString message;
        if (fromMenu) {
            message = tr("Tarvo %1 is available. This installation has no download page set up, "
                         "so ask whoever runs your Tarvo System for the new version.")
                          .arg(result.latestVersion);
            showMessage(tr("Tarvo Updates"), message);
        }
        Q_EMIT updateCheckFinished(message);
        return;
    }
    QString message;
    if (fromMenu) {
        message = tr("You are up to date!");
        showMessage(tr("Tarvo Updates"), message);
    }
    Q_EMIT updateCheckFinished(message);
}

// --- alerts and the end of the run ------------------------------------------------------------

AlertAnswer AppController::showModalAlert(AlertViewController* alert) {
    alert->setIsModal(true);
    return alert->runModal(QApplication::activeWindow());
}

void AppController::showMessage(const QString& title, const QString& message) {
    AlertViewController alert(AlertViewController::kMessageOnly, title, message, tr("OK"),
                              QString(), QString(), 1, 1);
    showModalAlert(&alert);
}

kestrin::MasterReportSettingPtr AppController::masterReportSettingForReport(
    const QString& reportName, const QString& fileName) {
    kestrin::MasterData* master = masterData();
    if (master == nullptr) {
        return nullptr;
    }
    return ReportPageSettings::masterReportSettingForReport(*master, reportName, fileName,
                                                            QApplication::activeWindow());
}

QColor AppController::namedColor(NamedColor color) const {
    return NamedColors::color(color);
}

QList<Country> AppController::countries() {
    // The built-in table: no database holds the list.
    QList<Country> countries;
    for (const kestrin::BuiltInCountry& country : kestrin::countries()) {
        countries.append(Country{country.countryName, country.masterCountryUUID});
    }
    return countries;
}

void AppController::setTerminateHandler(std::function<void()> handler) {
    m_terminateHandler = std::move(handler);
}

void AppController::quitClosingProductions() {
    if (m_quitOnClosed) {
        return;  // a production's question is open
    }
    Document* next = nullptr;
    for (Document* document : m_documentController->documents()) {
        if (!document->isClosed()) {
            next = document;
            break;
        }
    }
    if (!next) {
        m_quitting = false;
        terminate();
        return;
    }
    m_quitting = true;
    m_quitOnClosed = connect(m_documentController.get(), &DocumentController::documentClosed, this,
                             [this, next](Document* closed) {
                                 if (closed != next) {
                                     return;
                                 }
                                 endQuitting();
                                 // Once the closed production's windows have gone.
                                 QTimer::singleShot(0, this, [this] { quitClosingProductions(); });
                             });
    m_quitOnDeclined = connect(next, &Document::closeDeclined, this, [this] {
        m_quitting = false;
        endQuitting();
    });
    if (QWidget* window = next->mainWindow()) {
        // The question shows over the production's own window, brought forward.
        window->raise();
        window->activateWindow();
        window->close();
    } else {
        next->close();
    }
}

void AppController::closeAllAndTerminate() {
    endQuitting();
    // A copy: each close takes its document out of the list.
    const QList<Document*> open = m_documentController->documents();
    for (Document* document : open) {
        document->close();
    }
    terminate();
}

void AppController::endQuitting() {
    disconnect(m_quitOnClosed);
    disconnect(m_quitOnDeclined);
    m_quitOnClosed = {};
    m_quitOnDeclined = {};
}

void AppController::terminate() {
    m_state = StartupState::Terminated;
    Q_EMIT terminated();
    if (m_terminateHandler) {
        m_terminateHandler();
    } else {
        QCoreApplication::quit();
    }
}

}  // namespace tarvo
