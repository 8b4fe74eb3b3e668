// The run's master preferences database (its first run's set-up behind a progress window), the
// services of the application, the update check and the end of the run. Start-up is in
// app_controller_startup.cpp, the commands in app_controller_commands.cpp.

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
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "app/shell/start_window.h"
#include "app/shell/subsystems.h"
#include "brannock/toolkit/toolkit.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/schema/master_open.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/country_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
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
    // The value is built anew from the defaults at each call, so a location stored by an earlier
    // open is seen by the next caller.
    return {defaults().stringForKey(kestrin::MasterData::locationDefaultsKey()),
            [](const QString& location) {
                defaults().setString(kestrin::MasterData::locationDefaultsKey(), location);
            },
            defaults().stringForKey(QString::fromLatin1(kMasterFileCheckedStamp))};
}

// Where the master file lies, stored or by default.
QString masterFilePath() {
    // Resolves the path without opening anything. proceedToMasterDatabase() tests whether this
    // file exists to tell a first run from a later one.
    return kestrin::MasterData::masterDatabaseFileLocation(masterFileLocation().stored);
}

}  // namespace

// Members are built in the header's order, so the menu and both registries exist when
// DocumentController receives *this. The application defaults are registered in the body, after
// all the members, so nothing in the initializer list may count on them. They do precede the
// subsystems' registration.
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
        // A refusal that can't lead to a question is answered with false at once: before start-up
        // is Ready, without a user, during Quit, or when the password has been asked for already.
        // Setting m_renewingDeviceSecret before the window shows is what sends a later refusal
        // into this branch instead of asking again.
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
        // The start window comes back when the last production has closed. m_quitting holds it
        // back while Quit closes productions one by one, where it would otherwise appear just
        // before the run ends.
        if (m_state == StartupState::Ready && !m_quitting &&
            !m_documentController->hasOpenDocuments()) {
            showStartWindow();
        }
    });
    connect(m_documentController.get(), &DocumentController::documentOpened, this,
            [this](Document*) {
                // The window is hidden, not deleted, so the same one can be shown again.
                if (m_startWindow) {
                    m_startWindow->hide();
                }
            });
}

// The order matters: the document controller works on this object's services, so it goes while the
// menu, registries and database still exist. The windows follow, and the database closes last. The
// QPointers are tested because a window may have been deleted elsewhere already. Among the
// remaining members, m_accountClient is declared after m_transport and is therefore destroyed
// before the transport it was built on.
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

// The transport is made at first use from the defaults as they stand then. setTransport() destroys
// it, so callers should ask again rather than keep the reference.
ServiceTransport& AppController::transport() {
    if (!m_transport) {
        m_transport = makeServiceTransport(defaults());
    }
    return *m_transport;
}

// Built on the current transport at first use, and again after setTransport() has dropped it. A
// kept reference ends with that call too.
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
    // An unchanged host is skipped only if a transport exists; without one, the call still makes
    // it and runs the network test.
    if (host == serviceHost() && m_transport) {
        return;
    }
    // Stored first, because the new transport is made from the defaults. The network test then
    // runs again, since its earlier answer was obtained under the previous setting.
    storeDefault(TRServiceHostSetting, host);
    setTransport(makeServiceTransport(defaults()));
    testForInternetConnection();
}

void AppController::setTransport(std::unique_ptr<ServiceTransport> transport) {
    // The client was given a reference to the old transport, so it must go before that transport
    // is replaced. accountClient() makes a new one when next asked.
    m_accountClient.reset();
    m_transport = std::move(transport);
}

// --- master database -------------------------------------------------------------------------

void AppController::proceedToMasterDatabase() {
    // An existing file isn't opened here; the first call of masterData() does that. Only a missing
    // file leads through the progress window.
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
    // The set-up blocks the main thread, so control first returns to the event loop for 100 ms, in
    // which the progress window can be painted. With this as the timer's context, nothing runs if
    // the controller is destroyed meanwhile.
    QTimer::singleShot(100, this, [this] { initializeMasterDatabase(); });
}

void AppController::initializeMasterDatabase() {
    // Called for its effect, which is to open or create the database. A null result isn't treated
    // separately: start-up finishes all the same, and the methods here that need the database test
    // for null themselves.
    masterData();
    closeProgressWindow();
    finishStartup();
}

// Also called by the destructor, where both pointers may be null because the run had no first-time
// set-up.
void AppController::closeProgressWindow() {
    ProgressWindowController::closeAndDelete(m_progressWindow, m_progress);
}

// Opens the database at the first call and returns the same object afterwards; the controller
// keeps ownership. A failed open leaves m_masterData null, so callers must test the result, and
// the next call tries again. The open receives the user current at that moment; a later log-in
// changes m_currentUser but doesn't reopen the database.
kestrin::MasterData* AppController::masterData() {
    if (!m_masterData) {
        kestrin::MasterOpenReport report;
        m_masterData =
            kestrin::openMasterData(m_currentUser, masterFileLocation(), {}, {}, &report);
        // A non-empty name means the old file was set aside and replaced. The damage text and the
        // file name go into one arg() call, which fills both places in a single pass, so a "%2"
        // inside the damage text would not be taken for a place to fill.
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
        // The stored stamp is handed to the next open through masterFileLocation(). The lambda
        // takes copies of key and stamp because the report no longer exists when the timer fires.
        if (report.checkedStamp != defaults().stringForKey(key)) {
            QTimer::singleShot(0, this, [key, stamp = report.checkedStamp] {
                defaults().setString(key, stamp);
                defaults().synchronize();
            });
        }
    }
    return m_masterData.get();
}

// Writes the log-in to the defaults and the device secret store, then makes the user current. A
// key given as "AB-1F" is stored and compared as "ab-1f", while the user name keeps its case. The
// password is not written here.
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

// Forgets the device secret and the user's key, in the defaults and in memory. The stored user
// name is left as it is.
void AppController::clearLoggedInUser() {
    DeviceSecret::clear();
    defaults().setString(QString::fromLatin1(TRTarvoSystemUserUUID), QString());
    defaults().synchronize();
    m_currentUser.clear();
}

// Returns the key of the current user's participant, creating the participant if necessary. An
// empty result can mean no database, no current user or a failed lookup; the caller can't tell
// which. May open the database as a side effect.
QString AppController::ensureMasterParticipant() {
    kestrin::MasterData* master = masterData();
    if (!master || m_currentUser.isEmpty()) {
        return {};
    }
    const auto participant =
        kestrin::ensureMasterParticipantForTarvoSystemUserUUID(*master, m_currentUser);
    return participant ? participant->masterParticipantUUID() : QString();
}

// Uses the user name and password held in memory. Each failure ends the method without a message
// to the user, and start-up doesn't depend on its success.
void AppController::getUserContactInfoFromServer() {
    const AccountInfoResult result =
        accountClient().accountInformation(m_username, m_password, m_currentUser);
    // Checked before the database is touched: an answer with 15 fields is dropped and leaves the
    // participant as it was, one with 16 is used.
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
    // The twelve values are saved together or not at all. The || runs commit() only if the change
    // succeeded, and a failure of either leads to the rollback and the warning.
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
                                              // toLongLong() gives 0 for text that isn't a whole
                                              // number, so such a value is stored as 0 and doesn't
                                              // stop the save.
                                              person.setDataMethod(details.dataMethod.toLongLong());
                                          }) ||
        !work.commit()) {
        work.rollback();
        qCWarning(lcTarvo).noquote() << "The account details could not be saved.";
    }
}

// Without a database both values stay empty, which unticks the update item and takes the last
// branch below. The comparison with "Y" is exact, so "y" leaves the item unticked as well.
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
    // A stored "1" ticks mnuFSP10Minutes and makes no call on the other two items. A value outside
    // the table unticks all three.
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
    // The open waits for the next turn of the event loop, so that it doesn't run inside the close.
    // The lambda holds its own copy of path, since the caller's string may be gone by then. If no
    // document had this path, the file is simply opened.
    QTimer::singleShot(0, this, [this, path] { m_documentController->openDocumentWithPath(path); });
}

// --- update check ----------------------------------------------------------------------------

void AppController::checkForUpdates(UpdateCheckSender sender) {
    // An early check queues itself and returns. m_internetTested must be true before the queued
    // steps run, or the check would queue itself again instead of going on.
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

// Handles the service's answer. Each path emits updateCheckFinished once, so a listener can rely
// on it as the end of the check, whatever the outcome.
void AppController::updateCheckArrived(UpdateCheckSender sender, const UpdateCheckResult& result) {
    const bool fromMenu = sender == UpdateCheckSender::MenuItem;
    // The version text is tested before it is compared, so an unusable one counts as a failed
    // check and not as "up to date".
    if (!result.succeeded() || !brannock::Toolkit::isUsableVersion(result.latestVersion)) {
        // A failed check ends silently, also one the user asked for; the log says why.
        qCInfo(lcTarvo) << "update check:" << result.errorMessage;
        Q_EMIT updateCheckFinished(QString());
        return;
    }
    // A result of 1 means the offered version is the newer one: 2.1 offered to a running 2.0 goes
    // on to the product page. An equal or older offer falls through to the up-to-date branch.
    if (brannock::Toolkit::compareVersion(result.latestVersion,
                                          QString::fromLatin1(kApplicationVersion)) == 1) {
        const QUrl page(storedDefault(kProductVersionPageURLKey));
        if (page.isValid() && !page.isEmpty()) {
            // The page opens for an automatic check as well as for one from the menu; the two
            // differ only in the messages further down.
            QDesktopServices::openUrl(page);
            Q_EMIT updateCheckFinished(tr("Version %1 is available.").arg(result.latestVersion));
            return;
        }
        // No product page is set up: there is nothing to open, and a check the user asked for
        // says so.
        qCInfo(lcTarvo) << "update check: version" << result.latestVersion
                        << "is offered; no product page is set up";
        // Stays empty for an automatic check, so the signal then reports that the user was told
        // nothing.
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
    // Returns once the alert has been answered. The caller keeps ownership, which is why
    // showMessage() can pass an alert that lives on its stack.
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

// An empty handler brings back the default, because terminate() then calls
// QCoreApplication::quit().
void AppController::setTerminateHandler(std::function<void()> handler) {
    m_terminateHandler = std::move(handler);
}

// Handles one production per call and is called again from the event loop after each close. With
// A, B and C open, A closes, then B is asked; a No there ends the chain with B and C still open.
// When none is left, the run ends.
void AppController::quitClosingProductions() {
    if (m_quitOnClosed) {
        return;  // a production's question is open
    }
    Document* next = nullptr;
    for (Document* document : m_documentController->documents()) {
        // A closed document can still be in the list, so it is passed over here rather than asked
        // again.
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
    // Both connections are made before the close is requested below, because the answer may arrive
    // while close() is still running.
    m_quitOnClosed = connect(m_documentController.get(), &DocumentController::documentClosed, this,
                             [this, next](Document* closed) {
                                 // Another production may close while this one's question is open;
                                 // the wait for next goes on.
                                 if (closed != next) {
                                     return;
                                 }
                                 // Must come before the queued call: with m_quitOnClosed still
                                 // set, quitClosingProductions() would return at its first test
                                 // and Quit would stop after one production. m_quitting stays
                                 // true, so the start window doesn't appear in between.
                                 endQuitting();
                                 // Once the closed production's windows have gone.
                                 QTimer::singleShot(0, this, [this] { quitClosingProductions(); });
                             });
    // A refusal drops both connections too, so closing this production later in the ordinary way
    // doesn't resume the Quit. Clearing m_quitting lets the start window return after the last
    // close.
    m_quitOnDeclined = connect(next, &Document::closeDeclined, this, [this] {
        m_quitting = false;
        endQuitting();
    });
    // The question belongs to closing the main window, so the close goes through the window where
    // there is one. A document without one is closed directly.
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
    // A Quit still waiting for an answer would otherwise react to its production's close below and
    // queue another round.
    endQuitting();
    // A copy: each close takes its document out of the list.
    const QList<Document*> open = m_documentController->documents();
    for (Document* document : open) {
        document->close();
    }
    terminate();
}

// May be called when no Quit is waiting, as disconnecting an empty connection does nothing. It
// leaves m_quitting alone, since that must outlast a single production; the callers clear it where
// the Quit ends.
void AppController::endQuitting() {
    disconnect(m_quitOnClosed);
    disconnect(m_quitOnDeclined);
    m_quitOnClosed = {};
    m_quitOnDeclined = {};
}

void AppController::terminate() {
    // Set before the signal, so that listeners find the state already Terminated and a production
    // closing from here on doesn't bring up the start window.
    m_state = StartupState::Terminated;
    Q_EMIT terminated();
    if (m_terminateHandler) {
        m_terminateHandler();
    } else {
        // quit() only asks the event loop to end. This call returns, and the controller lives on
        // until its owner destroys it.
        QCoreApplication::quit();
    }
}

}  // namespace tarvo
