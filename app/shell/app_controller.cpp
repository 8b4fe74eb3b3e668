// Start-up, the run's master preferences database and the update check.

#include "app/shell/app_controller.h"

#include "app/online/account_client.h"
#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/online/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "app/shell/production_main_window.h"
#include "app/shell/start_window.h"
#include "app/shell/window_registry.h"
#include "brannock/toolkit/toolkit.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/master_settings.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/schema/master_setting_keys.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

namespace tarvo {

namespace {

AppController* g_shared = nullptr;

kestrin::UserDefaults& defaults() {
    return kestrin::UserDefaults::standard();
}

QString storedDefault(const char* key) {
    return defaults().stringForKey(QString::fromLatin1(key));
}

void storeDefault(const char* key, const QString& value) {
    defaults().setString(QString::fromLatin1(key), value);
    defaults().synchronize();
}

}  // namespace

AppController::AppController(QObject* parent)
    : QObject(parent),
      m_mainMenu(std::make_unique<MainMenu>()),
      m_documentController(std::make_unique<DocumentController>(*this)),
      m_probe(std::make_unique<NetworkProbe>()) {
    g_shared = this;
    registerApplicationDefaults(defaults());
    qCInfo(lcTarvo) << "awakeFromNib";
    // Nothing can be opened before start-up has finished.
    setFileItemsEnabled(false);
    connect(m_mainMenu.get(), &MainMenu::commandTriggered, this, &AppController::dispatchCommand);
    connect(m_mainMenu.get(), &MainMenu::aboutToShowMenu, this, &AppController::validateMenu);
    m_mainMenu->setRecentDocuments(m_documentController->recentDocumentPaths());
    WindowRegistry::shared().registerFactory(
        QStringLiteral("Document"), QStringLiteral("scenesWindowController"),
        [this](Document* document) -> QWidget* {
            return new ProductionMainWindow(document, *m_mainMenu);
        });
    connect(m_documentController.get(), &DocumentController::documentClosed, this, [this] {
        if (m_state == StartupState::Ready && !m_documentController->hasOpenDocuments()) {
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
    if (g_shared == this) {
        g_shared = nullptr;
    }
}

AppController* AppController::shared() {
    return g_shared;
}

bool AppController::applicationShouldOpenUntitledFile() const {
    qCInfo(lcTarvo) << "applicationShouldOpenUntitledFile";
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

void AppController::setTransport(std::unique_ptr<ServiceTransport> transport) {
    m_accountClient.reset();
    m_transport = std::move(transport);
}

// --- start-up --------------------------------------------------------------------------------

void AppController::applicationDidFinishLaunching(const QStringList& arguments) {
    qCInfo(lcTarvo) << "applicationDidFinishLaunching";
    for (const QString& argument : arguments.mid(1)) {
        if (!Document::typeForPath(argument).isEmpty()) {
            m_launchPaths.append(QFileInfo(argument).absoluteFilePath());
        }
    }
    m_mainMenu->item(QStringLiteral("menuFNew"))->setText(tr("New Stand-Alone Production"));
    testForInternetConnection();
    const QString user = storedDefault(TRTarvoSystemUserUUID);
    if (!user.isEmpty()) {
        m_currentUser = user.toLower();
        proceedToMasterDatabase();
        return;
    }
    storeDefault(TRTarvoSystemDeviceID, QString());
    showLoginWindow(true);
}

void AppController::testForInternetConnection() {
    const QString host = storedDefault(TRServiceHostSetting);
    if (host.isEmpty() || host == QLatin1String(kLocalServiceHost)) {
        // The in-process service is always reachable.
        m_hasInternetConnection = true;
        return;
    }
    m_probe->start(QUrl(storedDefault(kInternetProbeFirstURLKey)),
                   QUrl(storedDefault(kInternetProbeSecondURLKey)),
                   [this](bool connected) { m_hasInternetConnection = connected; });
}

void AppController::showLoginWindow(bool startupLoop) {
    m_state = startupLoop ? StartupState::LoggingIn : m_state;
    auto* window = new TarvoSystemLoginWindow(*this);
    m_loginWindow = window;
    window->setWindowModality(Qt::ApplicationModal);
    connect(window, &QDialog::finished, this,
            [this, startupLoop](int code) { loginWindowFinished(code, startupLoop); });
    window->open();
}

void AppController::loginWindowFinished(int code, bool startupLoop) {
    TarvoSystemLoginWindow* window = m_loginWindow;
    if (window) {
        m_username = window->tfLogin()->text();
        m_password = window->tfPassword()->text();
        window->hide();
        window->deleteLater();
    }
    m_loginWindow = nullptr;
    if (!startupLoop) {
        if (code == TarvoSystemLoginWindow::kResultCancelled) {
            storeDefault(TRTarvoSystemUserName, QString());
            storeDefault(TRTarvoSystemDeviceID, QString());
            storeDefault(TRTarvoSystemUserUUID, QString());
        } else if (code == TarvoSystemLoginWindow::kResultLoggedIn) {
            m_justLoggedIn = true;
            if (m_startWindow) {
                m_startWindow->setUserName(storedDefault(TRTarvoSystemUserName));
            }
        } else if (code == TarvoSystemLoginWindow::kResultCreateAccount) {
            addTarvoSystemUserAccount([](bool) {});
        }
        return;
    }
    switch (code) {
        case TarvoSystemLoginWindow::kResultCreateAccount:
            m_state = StartupState::CreatingAccount;
            addTarvoSystemUserAccount([this](bool created) { startupAccountFinished(created); });
            return;
        case TarvoSystemLoginWindow::kResultLoggedIn:
            m_justLoggedIn = true;
            proceedToMasterDatabase();
            return;
        case TarvoSystemLoginWindow::kResultCancelled: {
            storeDefault(TRTarvoSystemDeviceID, QString());
            m_state = StartupState::Terminated;
            QTimer::singleShot(0, this, [this] {
                AlertViewController alert(
                    QStringLiteral("tempUUID"), tr("Tarvo Account"),
                    QStringLiteral("No one is allowed to open Tarvo project files that you create "
                                   "unless you add them as a participant and give them "
                                   "permission. In order to maintain the security of your "
                                   "files, you must log in to your account."),
                    QStringLiteral("OK"), QString(), QString(), 1, 1);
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
        showLoginWindow(true);
        return;
    }
    m_username = storedDefault(TRTarvoSystemUserName);
    m_justLoggedIn = true;
    proceedToMasterDatabase();
}

void AppController::proceedToMasterDatabase() {
    if (QFile::exists(kestrin::MasterData::masterDatabaseFileLocation())) {
        finishStartup();
        return;
    }
    m_state = StartupState::ConfiguringMaster;
    m_progress = new ProgressViewController(
        AlertViewController::kMessageOnly, QStringLiteral("Configure Master Preferences"),
        QStringLiteral("Configuring Master Preferences.\nThis process could take several "
                       "minutes."));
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
    if (m_progress) {
        m_progress->stopProgress();
    }
    if (m_progressWindow) {
        m_progressWindow->close();
        delete m_progressWindow.data();
    }
    delete m_progress;
    m_progress = nullptr;
}

void AppController::finishStartup() {
    setFileItemsEnabled(true);
    ensureMasterParticipant();
    if (m_justLoggedIn) {
        getUserContactInfoFromServer();
    }
    setMenusFromMasterSettings();
    m_state = StartupState::Ready;
    checkForUpdates(UpdateCheckSender::AutoCheck);
    showStartWindow();
    Q_EMIT startupFinished();
    QTimer::singleShot(0, this, [this] { openArgumentsOfLaunch(); });
}

void AppController::openArgumentsOfLaunch() {
    const QStringList paths = m_launchPaths;
    m_launchPaths.clear();
    for (const QString& path : paths) {
        m_documentController->openDocumentWithPath(path);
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
    m_startWindow->setCommandsEnabled(m_state == StartupState::Ready);
    m_startWindow->show();
    m_startWindow->raise();
}

// --- master database -------------------------------------------------------------------------

kestrin::MasterData* AppController::masterData() {
    if (!m_masterData) {
        m_masterData = kestrin::MasterData::open(m_currentUser);
    }
    return m_masterData.get();
}

QString AppController::ensureMasterParticipant() {
    kestrin::MasterData* master = masterData();
    if (!master || m_currentUser.isEmpty()) {
        return {};
    }
    const QString user = m_currentUser.toLower();
    kestrin::RecordList<kestrin::MasterParticipant> found;
    kestrin::retainRecords(*master, found,
                           kestrin::Query{QStringLiteral("SELECT MasterParticipantUUID FROM "
                                                         "tblMasterParticipant WHERE "
                                                         "lower(TarvoSystemUserUUID)=? AND "
                                                         "IFNULL(DeletedFlag,0)=0"),
                                          {user}});
    QString uuid;
    if (!found.empty()) {
        uuid = found.front()->masterParticipantUUID();
    } else {
        kestrin::MasterParticipant participant;
        participant.setTarvoSystemUserUUID(user);
        participant.setTarvoSystemUUID(user);
        participant.insertIntoDatabase(*master, true);
        uuid = participant.masterParticipantUUID();
    }
    kestrin::releaseRecords(*master, found, false);
    return uuid;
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
    kestrin::RecordList<kestrin::MasterParticipant> found;
    kestrin::retainRecords(*master, found,
                           kestrin::Query{QStringLiteral("SELECT MasterParticipantUUID FROM "
                                                         "tblMasterParticipant WHERE "
                                                         "TarvoSystemUserUUID=? AND "
                                                         "IFNULL(DeletedFlag,0)=0"),
                                          {m_currentUser.toLower()}});
    std::shared_ptr<kestrin::MasterParticipant> participant;
    if (!found.empty()) {
        participant = found.front();
    } else {
        participant = std::make_shared<kestrin::MasterParticipant>();
        participant->setTarvoSystemUserUUID(result.fields.at(1).toLower());
        participant->setTarvoSystemUUID(result.fields.at(1).toLower());
        participant->insertIntoDatabase(*master, true);
    }
    const AccountDetails& details = result.details;
    participant->setFirstName(details.firstName);
    participant->setLastName(details.lastName);
    participant->setPhone(details.phone);
    participant->setEmailAddress(details.email);
    participant->setAddress1(details.address1);
    participant->setAddress2(details.address2);
    participant->setAddress3(details.address3);
    participant->setCity(details.city);
    participant->setState(details.state);
    participant->setPostalCode(details.postalCode);
    participant->setMasterCountryUUID(details.masterCountryUUID);
    participant->setDataMethod(details.dataMethod.toLongLong());
    participant->save();
    kestrin::releaseRecords(*master, found, false);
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
    if (!m_hasInternetConnection) {
        if (sender == UpdateCheckSender::MenuItem) {
            const QString message = tr("Tarvo can't reach the Tarvo System to check for updates.");
            showMessage(QStringLiteral("Tarvo Updates"), message);
            Q_EMIT updateCheckFinished(message);
        }
        return;
    }
    accountClient().checkForUpdatesAsync(this, [this, sender](const UpdateCheckResult& result) {
        updateCheckArrived(sender, result);
    });
}

void AppController::updateCheckArrived(UpdateCheckSender sender, const UpdateCheckResult& result) {
    const bool fromMenu = sender == UpdateCheckSender::MenuItem;
    if (!result.succeeded() || !brannock::Toolkit::isUsableVersion(result.latestVersion)) {
        qCInfo(lcTarvo) << "update check:" << result.errorMessage;
        QString message;
        if (fromMenu) {
            // A check the user asked for says why it found nothing.
            message = tr("The check for updates failed. Please try again later.");
            showMessage(QStringLiteral("Tarvo Updates"), message);
        }
        Q_EMIT updateCheckFinished(message);
        return;
    }
    if (brannock::Toolkit::compareVersion(result.latestVersion,
                                          QString::fromLatin1(kApplicationVersion)) == 1) {
        QDesktopServices::openUrl(QUrl(storedDefault(kProductVersionPageURLKey)));
        Q_EMIT updateCheckFinished(tr("Version %1 is available.").arg(result.latestVersion));
        return;
    }
    QString message;
    if (fromMenu) {
        message = QStringLiteral("You are up to date!");
        showMessage(QStringLiteral("Tarvo Updates"), message);
    }
    Q_EMIT updateCheckFinished(message);
}

// --- alerts and the end of the run ------------------------------------------------------------

qint64 AppController::showModalAlert(AlertViewController* alert) {
    alert->setIsModal(true);
    return alert->runModal(QApplication::activeWindow());
}

void AppController::showMessage(const QString& title, const QString& message) {
    AlertViewController alert(AlertViewController::kMessageOnly, title, message,
                              QStringLiteral("OK"), QString(), QString(), 1, 1);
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

void AppController::setTerminateHandler(std::function<void()> handler) {
    m_terminateHandler = std::move(handler);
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
