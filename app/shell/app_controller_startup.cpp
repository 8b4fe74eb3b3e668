// Start-up: the network test, the log-in window for each of its purposes, the launch's steps (what
// the start window does not show waits for its first painting), the start window, and the
// production files named at launch or handed over by a later launch.

#include "app/shell/app_controller.h"

#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/main_menu.h"
#include "app/shell/network_probe.h"
#include "app/shell/running_instance.h"
#include "app/shell/start_window.h"
#include "app/shell/window_frames.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <utility>

namespace tarvo {

namespace {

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

}  // namespace tarvo
