// The main menu's commands: dispatch to the application or to the production of the active
// window, the enabling rule, New, and the Tarvo System account commands.

#include "app/shell/app_controller.h"

#include "app/online/account_client.h"
#include "app/online/account_window.h"
#include "app/online/login_window.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/start_window.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/user_defaults.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace tarvo {

namespace {

const QStringList& fileItems() {
    static const QStringList items{"menuFNew",        "menuFNewSeries", "menuFOpen",
                                   "menuFOpenRecent", "menuFClose",     "menuFSaveAs"};
    return items;
}

QString storedDefault(const char* key) {
    return kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(key));
}

void storeDefault(const char* key, const QString& value) {
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(key), value);
    kestrin::UserDefaults::standard().synchronize();
}

}  // namespace

void AppController::dispatchCommand(const QString& command, const QString& argument) {
    if (command == QLatin1String("newDocument")) {
        newDocument(1);
    } else if (command == QLatin1String("newSeriesDocument")) {
        newDocument(2);
    } else if (command == QLatin1String("openDocument")) {
        m_documentController->openDocument();
    } else if (command == QLatin1String("openRecent")) {
        if (!argument.isEmpty()) {
            m_documentController->openDocumentWithPath(argument);
        }
    } else if (command == QLatin1String("performClose")) {
        if (QWidget* window = QApplication::activeWindow()) {
            window->close();
        }
    } else if (command == QLatin1String("fileSaveAs")) {
        // A production file is always current; it is never saved under another name.
    } else if (command == QLatin1String("terminate")) {
        terminate();
    } else if (command == QLatin1String("menuLoginLogOutClicked")) {
        menuLoginLogOutClicked();
    } else if (command == QLatin1String("menuUpdateAccountClicked")) {
        menuUpdateAccountClicked();
    } else if (command == QLatin1String("menuTarvoSystemProjectsClicked")) {
        menuTarvoSystemProjectsClicked();
    } else if (command == QLatin1String("checkForUpdates")) {
        checkForUpdates(UpdateCheckSender::MenuItem);
    } else if (command == QLatin1String("showAbout")) {
        showMessage(tr("About Tarvo"),
                    tr("Tarvo %1\nPlans and runs the shooting of a film, television series or "
                       "commercial.")
                        .arg(QString::fromLatin1(kApplicationVersion)));
    } else if (Document* document = m_documentController->currentDocument()) {
        if (!document->performCommand(command)) {
            showMessage(tr("Not Available Yet"),
                        tr("This command is not part of this version of Tarvo yet."));
        }
    } else if (command.startsWith(QLatin1String("menu"))) {
        showMessage(tr("Not Available Yet"),
                    tr("The master lists are not part of this version of Tarvo yet."));
    }
}

bool AppController::isLoggedIn() const {
    return !storedDefault(TRTarvoSystemUserUUID).isEmpty();
}

QString AppController::loginTitle() const {
    return isLoggedIn() ? QStringLiteral("Log Out: %1").arg(storedDefault(TRTarvoSystemUserName))
                        : QStringLiteral("Log In");
}

void AppController::setFileItemsEnabled(bool enabled) {
    for (const QString& outlet : fileItems()) {
        if (QAction* item = m_mainMenu->item(outlet)) {
            item->setEnabled(enabled);
        }
    }
    if (m_startWindow) {
        m_startWindow->setCommandsEnabled(enabled);
    }
}

bool AppController::validateMenuItem(QAction* item) {
    if (!item) {
        return false;
    }
    const QString outlet = item->objectName();
    if (outlet == QLatin1String("menuTSLogInLogOut")) {
        item->setText(loginTitle());
        return true;
    }
    if (outlet == QLatin1String("menuTSUpdateAccount") ||
        outlet == QLatin1String("menuTSProjects")) {
        return isLoggedIn();
    }
    if (fileItems().contains(outlet)) {
        // Nothing opens before start-up has finished.
        if (m_state != StartupState::Ready) {
            return false;
        }
        if (outlet == QLatin1String("menuFClose") || outlet == QLatin1String("menuFSaveAs")) {
            return m_documentController->currentDocument() != nullptr;
        }
        return true;
    }
    const QString command = MainMenu::commandOf(item);
    Document* document = m_documentController->currentDocument();
    // Items of a production need one; the master lists and the rest belong to the application.
    static const QStringList applicationCommands{"checkForUpdates",
                                                 "showAbout",
                                                 "terminate",
                                                 "checkForUpdatesWhenOpeningFile",
                                                 "publishManually",
                                                 "publishEvery10Minutes",
                                                 "publishEvery30Minutes"};
    if (applicationCommands.contains(command) ||
        (command.startsWith(QLatin1String("menu")) && command.endsWith(QLatin1String("Clicked")) &&
         !command.endsWith(QLatin1String("MenuClicked")))) {
        return true;
    }
    return document ? document->validateMenuItem(item) : false;
}

void AppController::validateMenu(QMenu* menu) {
    if (!menu) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) {
            continue;
        }
        action->setEnabled(validateMenuItem(action));
    }
}

void AppController::newDocument(qint64 productionType) {
    qCInfo(lcTarvo) << "here";
    m_startingNewProjectOfType = productionType;
    m_documentController->newDocument();
}

void AppController::menuLoginLogOutClicked() {
    if (!isLoggedIn()) {
        terminate();
        return;
    }
    if (m_documentController->hasOpenDocuments()) {
        AlertViewController alert(QStringLiteral("closeDocuments"), QStringLiteral("Log Out"),
                                  QStringLiteral("You must close your open production files "
                                                 "first."),
                                  QStringLiteral("OK"), QString(), QString(), 1, 1);
        showModalAlert(&alert);
        return;
    }
    AlertViewController question(QStringLiteral("logOut"), QStringLiteral("Log Out"),
                                 QStringLiteral("Are you sure you want to log out of the Tarvo "
                                                "System on this device?"),
                                 QStringLiteral("Yes"), QStringLiteral("No"), QString(), 1, 2);
    if (showModalAlert(&question) != 1) {
        return;
    }
    accountClient().logOut(storedDefault(TRTarvoSystemUserUUID),
                           storedDefault(TRTarvoSystemDeviceID));
    storeDefault(TRTarvoSystemDeviceID, QString());
    storeDefault(TRTarvoSystemUserUUID, QString());
    m_currentUser.clear();
    AlertViewController done(QStringLiteral("logOut"), QStringLiteral("Log Out"),
                             QStringLiteral("You have been logged out of the Tarvo System."),
                             QStringLiteral("OK"), QString(), QString(), 1, 1);
    showModalAlert(&done);
    terminate();
}

void AppController::menuUpdateAccountClicked() {
    if (!m_hasInternetConnection) {
        showMessage(QStringLiteral("Update Account"),
                    tr("There is no connection to the Tarvo System."));
        return;
    }
    auto* window = new TarvoSystemUserAccountWindow(*this);
    m_accountWindow = window;
    window->setMode(TarvoSystemUserAccountWindow::kModeLogIn);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->open();
}

void AppController::menuTarvoSystemProjectsClicked() {
    if (!m_hasInternetConnection) {
        showMessage(QStringLiteral("My Projects"),
                    tr("There is no connection to the Tarvo System."));
        return;
    }
    showMessage(QStringLiteral("My Projects"),
                tr("The projects window is not part of this version of Tarvo yet."));
}

void AppController::loginToTarvoSystem() {
    showLoginWindow(false);
}

void AppController::addTarvoSystemUserAccount(std::function<void(bool)> done) {
    if (m_documentController->hasOpenDocuments()) {
        AlertViewController alert(QStringLiteral("closeDocuments"),
                                  QStringLiteral("Create Account"),
                                  QStringLiteral("You must close your open production files "
                                                 "first."),
                                  QStringLiteral("OK"), QString(), QString(), 1, 1);
        showModalAlert(&alert);
        done(false);
        return;
    }
    auto* window = new TarvoSystemUserAccountWindow(*this);
    m_accountWindow = window;
    window->setMode(TarvoSystemUserAccountWindow::kModeCreate);
    window->setWindowModality(Qt::ApplicationModal);
    connect(window, &QDialog::finished, this, [this, window, done](int code) {
        window->hide();
        window->deleteLater();
        m_accountWindow = nullptr;
        if (code != 0) {
            done(true);
            return;
        }
        storeDefault(TRTarvoSystemUserName, QString());
        storeDefault(TRTarvoSystemDeviceID, QString());
        if (storedDefault(TRTempTarvoSystemUserUUID).isEmpty()) {
            storeDefault(TRTempTarvoSystemUserUUID, kestrin::stringWithUUID());
        }
        done(false);
    });
    window->open();
}

void AppController::alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) {
    Q_UNUSED(alert);
    Q_UNUSED(button);
}

}  // namespace tarvo
