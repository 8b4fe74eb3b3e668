// The shell's own commands (New, Open, Close, the update check, About, the main window), the
// dispatch of every command through the command registry, the enabling rule, and the account
// creation that start-up and the log-in window lead to.

#include "app/shell/app_controller.h"

#include "app/shell/account_window_interface.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/about_window_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/edit_commands.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_main_window.h"
#include "app/shell/start_window.h"
#include "app/shell/window_route.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/user_defaults.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace tarvo {

namespace {

// Command names tie everything here together: registerShellCommands binds each one to a handler,
// declareShellItems gives menu items the same names, and dispatchCommand looks a name up again to
// run it. Whether an item can be chosen is worked out apart from that, in validateMenuItem, from
// the start-up state, modal windows, the command's own rule and the current production. Dispatch
// and menu validation both call finishLaunch first, so launch work still pending is done before a
// command runs or an item is judged. Account creation is asynchronous and reports its outcome
// through a callback.
const QStringList& fileItems() {
    static const QStringList items{"menuFNew",        "menuFNewSeries", "menuFOpen",
                                   "menuFOpenRecent", "menuFClose",     "menuFSaveAs"};
    return items;
}

// Brings the production's main window forward.
void showMainWindow(Document& document) {
    // A production may have no main window; the command then does nothing.
    if (QWidget* window = document.mainWindow()) {
        window->raise();
        window->activateWindow();
    }
}

// A window-modal sheet blocks its own window only; it leaves the menus alone.
bool anApplicationModalWindowIsShown() {
    // Hidden windows don't count: a modal window that was closed but not yet deleted must not keep
    // the production's items disabled.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowModality() == Qt::ApplicationModal;
    });
}

}  // namespace

// The names must match those in declareShellItems. An item whose command is registered nowhere
// still appears, and choosing it leads to the message at the end of dispatchCommand.
void AppController::registerShellCommands() {
    // Type 1 is a stand-alone production and type 2 a series, as the texts of the two menu items
    // show.
    m_commands.addApplicationCommand(QStringLiteral("newDocument"),
                                     [this](const QString&) { newDocument(1); });
    m_commands.addApplicationCommand(QStringLiteral("newSeriesDocument"),
                                     [this](const QString&) { newDocument(2); });
    m_commands.addApplicationCommand(QStringLiteral("openDocument"), [this](const QString&) {
        m_documentController->openDocument();
    });
    m_commands.addApplicationCommand(QStringLiteral("openRecent"), [this](const QString& path) {
        // Without a path there is nothing to open, so a bare "openRecent" is ignored.
        if (!path.isEmpty()) {
            m_documentController->openDocumentWithPath(path);
        }
    });
    m_commands.addApplicationCommand(QStringLiteral("performClose"), [](const QString&) {
        // Acts on whichever window is active, not on the current production, so it can equally
        // close a dialog or the start window.
        if (QWidget* window = QApplication::activeWindow()) {
            window->close();
        }
    });
    // A production file is always current and never saved under another name: Save As changes
    // nothing and shows nothing.
    m_commands.addApplicationCommand(QStringLiteral("fileSaveAs"), [](const QString&) {});
    m_commands.addApplicationCommand(QStringLiteral("terminate"),
                                     [this](const QString&) { quitClosingProductions(); });
    m_commands.addApplicationCommand(QStringLiteral("checkForUpdates"), [this](const QString&) {
        checkForUpdates(UpdateCheckSender::MenuItem);
    });
    m_commands.addApplicationCommand(QStringLiteral("showAbout"), [](const QString&) {
        AboutWindowController::showAbout(QApplication::activeWindow());
    });
    for (const auto& [name, action] :
         {std::pair{"cut", EditAction::Cut}, std::pair{"paste", EditAction::Paste}}) {
        // The third argument is the command's own enabling rule. validateMenuItem lets it decide,
        // so Cut and Paste need a target for the edit but no open production.
        m_commands.addApplicationCommand(
            QLatin1String(name), [action](const QString&) { performEditAction(action); },
            [action](QAction*) { return editActionTarget(action) != nullptr; });
    }
    // A shortcut reaches only an enabled item: the two follow the focus, not only the menu's
    // opening.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        for (const QString& name : {QStringLiteral("cut"), QStringLiteral("paste")}) {
            if (QAction* item = m_mainMenu->item(name)) {
                item->setEnabled(validateMenuItem(item));
            }
        }
    });
    m_commands.addProductionCommand(QStringLiteral("showScenesList"), showMainWindow);
    m_commands.addProductionCommand(QStringLiteral("scriptsMenuClicked"), showMainWindow);
    declareShellItems();

    // The production's main window until the scenes subsystem registers its own in its place.
    m_windows.registerFactory(kScenesWindow, [](Document* document) -> QWidget* {
        return new ProductionMainWindow(document);
    });
}

// In each row the first text is the outlet, by which fileItems and validateMenuItem recognise the
// item, and the second is the command name that the registry knows. Changing either here alone
// breaks that match without a compile error.
void AppController::declareShellItems() {
    using G = MenuGroup;
    using K = QKeySequence;
    // K::UnknownKey fills the shortcut's place in rows that have no shortcut but must still state
    // an item kind after it.
    m_mainMenu->declareAll({
        {G::FileOpen, 10, "menuFNew", "newDocument", tr("New Stand-Alone Production"), K::New},
        {G::FileOpen, 20, "menuFNewSeries", "newSeriesDocument", tr("New Series")},
        {G::FileOpen, 30, "menuFOpen", "openDocument", tr("Open…"), K::Open},
        {G::FileOpen, 40, "menuFOpenRecent", "openRecent", tr("Open Recent"), K::UnknownKey,
         MenuItemKind::RecentFiles},
        {G::FileClose, 10, "menuFClose", "performClose", tr("Close"), K::Close},
        {G::FileClose, 20, "menuFSaveAs", "fileSaveAs", tr("Save As…"), K::SaveAs},
        {G::FileOptions, 10, "mnuFCheckForUpdatesWhenOpeningFile", "checkForUpdatesWhenOpeningFile",
         tr("Check for Updates When Opening a File"), K::UnknownKey, MenuItemKind::Check},
        {G::FilePublishFrequency, 10, "mnuFSPManually", "publishManually", tr("Manually"),
         K::UnknownKey, MenuItemKind::Radio},
        {G::FilePublishFrequency, 20, "mnuFSP10Minutes", "publishEvery10Minutes",
         tr("Every 10 Minutes"), K::UnknownKey, MenuItemKind::Radio},
        {G::FilePublishFrequency, 30, "mnuFSP30Minutes", "publishEvery30Minutes",
         tr("Every 30 Minutes"), K::UnknownKey, MenuItemKind::Radio},
        {G::FileQuit, 10, "menuFQuit", "terminate", tr("Quit Tarvo"), K::Quit},
        {G::EditCutPaste, 10, "menuECut", "cut", tr("Cut"), K::Cut},
        {G::EditCutPaste, 20, "menuEPaste", "paste", tr("Paste"), K::Paste},
        {G::ProductionScript, 10, "menuScenesList", "showScenesList", tr("Scenes")},
        {G::ProductionScript, 20, "menuScripts", "scriptsMenuClicked", tr("Scripts")},
        {G::HelpUpdates, 10, "menuHUpdates", "checkForUpdates", tr("Check for Updates…")},
        {G::HelpAbout, 10, "menuHAbout", "showAbout", tr("About Tarvo")},
    });
}

// Runs a command by name for the menus and the start window. It doesn't consult validateMenuItem,
// so each handler has to cope with being called when its item would be disabled.
void AppController::dispatchCommand(const QString& name, const QString& argument) {
    // A command may arrive before the start window's first painting; the master file and settings
    // it may rely on are made ready here. Once that work is done the call returns at once.
    finishLaunch();
    const Command* command = m_commands.find(name);
    // An application command registered without a handler fails this test and the next one, and so
    // ends at the message below.
    if (command && command->scope == Command::Scope::Application && command->run) {
        command->run(argument);
        return;
    }
    if (command && command->scope == Command::Scope::Production) {
        // The item is disabled without a production; a shortcut may still arrive.
        if (Document* document = m_documentController->currentDocument()) {
            // Only the name goes on to the production; the argument is dropped.
            document->performCommand(name);
        }
        // Returns even when no production is open, so a stray shortcut passes silently instead of
        // showing the message below.
        return;
    }
    showMessage(tr("Not Available Yet"),
                tr("This command is not part of this version of Tarvo yet."));
}

// Sets the items directly, without validateMenuItem. finishStartup relies on this: it enables them
// while launch work may still be pending, and dispatchCommand completes that work before the
// chosen command runs. The next validateMenu call judges the items afresh.
void AppController::setFileItemsEnabled(bool enabled) {
    for (const QString& outlet : fileItems()) {
        if (QAction* item = m_mainMenu->item(outlet)) {
            item->setEnabled(enabled);
        }
    }
    // The start window may not exist yet; showStartWindow sets its commands' state itself when it
    // creates it.
    if (m_startWindow) {
        m_startWindow->setCommandsEnabled(enabled);
    }
}

// The first rule that applies decides, so the order matters: file items, the modal block, the
// command's own rule, then the production. A null item counts as disabled.
bool AppController::validateMenuItem(QAction* item) {
    if (!item) {
        return false;
    }
    const QString outlet = item->objectName();
    if (fileItems().contains(outlet)) {
        // Nothing opens before start-up has finished.
        if (m_state != StartupState::Ready) {
            return false;
        }
        // Close is the one file item that also needs an open production.
        if (outlet == QLatin1String("menuFClose")) {
            return m_documentController->currentDocument() != nullptr;
        }
        return true;
    }
    const Command* command = m_commands.find(MainMenu::commandOf(item));
    // A command nobody registered yet belongs to the production when its menu does.
    const bool ofProduction =
        command ? command->scope == Command::Scope::Production : m_mainMenu->isProductionItem(item);
    // While a window runs application-modally it alone takes clicks: a production's window opened
    // from its menu bar would take none, so the production's items wait for the modal run to end.
    if (ofProduction && anApplicationModalWindowIsShown()) {
        return false;
    }
    // Asked after the modal test, so a production command with its own rule still waits for a
    // modal window to end. Its answer is final: the document and read-only tests below are not
    // reached.
    if (command && command->validate) {
        return command->validate(item);
    }
    // An application command without a rule, such as "showAbout", is always available.
    if (!ofProduction) {
        return true;
    }
    Document* document = m_documentController->currentDocument();
    if (!document) {
        return false;
    }
    // Read-only productions lose just the commands marked as writing; viewing commands go on to
    // the document's own check.
    if (command && command->writesProduction && document->isReadOnly()) {
        return false;
    }
    return document->validateMenuItem(item);
}

void AppController::validateMenu(QMenu* menu) {
    // Must come before the loop: until the launch steps have set the state to Ready,
    // validateMenuItem would disable every file item.
    finishLaunch();
    if (!menu) {
        return;
    }
    for (QAction* action : menu->actions()) {
        // Submenus are left as they are, and this call doesn't descend into them.
        if (action->isSeparator() || action->menu()) {
            continue;
        }
        action->setEnabled(validateMenuItem(action));
    }
}

void AppController::newDocument(qint64 productionType) {
    // The controller's newDocument takes no type, so the type is left in this member before the
    // call.
    m_startingNewProjectOfType = productionType;
    m_documentController->newDocument();
}

// Unlike the start-up log-in, this one leaves the start-up state alone, and cancelling it logs the
// user out instead of ending the application.
void AppController::loginToTarvoSystem() {
    showLoginWindow(LoginPurpose::LogIn);
}

// Calls `done` exactly once on each path: true when an account was made, false otherwise. It must
// not be empty, since it is called unchecked. The two early refusals call it before this method
// returns; otherwise it runs when the window finishes. At start-up, false brings the log-in window
// back.
void AppController::addTarvoSystemUserAccount(std::function<void(bool)> done) {
    if (m_documentController->hasOpenDocuments()) {
        AlertViewController alert(QStringLiteral("closeDocuments"), tr("Create Account"),
                                  tr("You must close your open production files first."), tr("OK"),
                                  QString(), QString(), 1, 1);
        showModalAlert(&alert);
        done(false);
        return;
    }
    QWidget* made = m_windows.instantiate(QString::fromLatin1(kAccountStoryboard),
                                          QString::fromLatin1(kAccountWindowIdentifier), nullptr);
    auto* window = qobject_cast<QDialog*>(made);
    // The factory returns a plain QWidget, which has to be both a dialog and an account window. If
    // either cast fails, the widget is deleted below, which is harmless for null.
    auto* account = dynamic_cast<AccountWindowInterface*>(made);
    if (!window || !account) {
        // Every build links the online subsystem; without it no account can be made.
        delete made;
        qCCritical(lcTarvo) << "Error: no account window is registered";
        showMessage(tr("Create Account"), tr("Tarvo can't show its account window."));
        done(false);
        return;
    }
    m_accountWindow = window;
    account->setMode(AccountWindowInterface::kModeCreate);
    window->setWindowModality(Qt::ApplicationModal);
    // open() doesn't block, so the outcome is handled here. The callback is captured by value
    // because this method has returned by then.
    connect(window, &QDialog::finished, this, [this, window, done](int code) {
        window->hide();
        // The window is still emitting its signal, so it can't be deleted on the spot.
        window->deleteLater();
        m_accountWindow = nullptr;
        // Zero is QDialog's rejected result: the window was dismissed without making an account.
        if (code != 0) {
            done(true);
            return;
        }
        // Giving up leaves no half-made identity behind: the stored log-in name and the device
        // secret are both cleared.
        storeDefault(TRTarvoSystemUserName, QString());
        DeviceSecret::clear();
        // The temporary UUID is made once and then kept, so giving up a second time reuses the
        // first one.
        if (storedDefault(TRTempTarvoSystemUserUUID).isEmpty()) {
            storeDefault(TRTempTarvoSystemUserUUID, kestrin::stringWithUUID());
        }
        done(false);
    });
    window->open();
}

}  // namespace tarvo
