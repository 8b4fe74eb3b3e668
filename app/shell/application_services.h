// What the windows, the production documents and the window subsystems take from the
// application: the run's master database, the logged-in user, the service connection, alerts,
// report page settings, named colours and countries, and the shell's menus, registries and open
// documents. AppController implements it; windows and documents see only this interface.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/named_colors.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kestrin {
class MasterData;
class MasterReportSetting;
}  // namespace kestrin

namespace tarvo {

class AccountClient;
class AlertViewController;
class CommandRegistry;
class DocumentController;
class MainMenu;
class WindowRegistry;

// A country of the master database's list, as the account form offers it.
struct Country {
    QString name;
    QString masterCountryUUID;
};

// Main thread only. Windows keep a reference for their lifetime: the services outlive every window
// and document of the run.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    // --- the user and the master database -------------------------------------------------
    // The run's master preferences database, opened on first use; null when it can't be opened
    // (the next call tries again).
    virtual kestrin::MasterData* masterData() = 0;
    // Ticks the File menu's update check box and publish frequency from the master settings.
    virtual void setMenusFromMasterSettings() = 0;
    // The logged-in Tarvo System user, lower case; empty while nobody is logged in.
    virtual QString currentUserTarvoSystemUserUUID() const = 0;
    // A log-in or a new account: stores the user (UUID in lower case), the device and the log-in
    // name in the user defaults and makes the user the current one.
    virtual void setLoggedInUser(const QString& userUUID, const QString& deviceID,
                                 const QString& userName) = 0;
    // Log-out: forgets the stored user and device (the log-in name stays for the next log-in).
    virtual void clearLoggedInUser() = 0;
    // The password entered at this run's log-in or account creation, kept in memory only.
    virtual void setPassword(const QString& password) = 0;
    // Makes sure the logged-in user has a master participant; answers its UUID ("" without a
    // master database or user).
    virtual QString ensureMasterParticipant() = 0;
    // What kind of production New makes: 1 stand-alone, 2 a series with episodes.
    virtual qint64 startingNewProjectOfType() const = 0;
    // Called once each time a master window of the Master menu has closed, after its modal run
    // (runMasterWindow).
    virtual void postMasterDataChanges() = 0;

    // --- the Tarvo System -------------------------------------------------------------------
    // The network test's result at start-up (the local service always counts as reachable).
    virtual bool hasInternetConnection() const = 0;
    // Runs `step` once the network test has answered: at once when it has.
    virtual void whenInternetTested(std::function<void()> step) = 0;
    virtual AccountClient& accountClient() = 0;
    // The Tarvo System this run talks to: the stored service host value ("local" for the built-in
    // one). Setting it stores the value, and the requests from then on go to that service.
    virtual QString serviceHost() const = 0;
    virtual void setServiceHost(const QString& host) = 0;
    // Runs the log-in window once (a production that needs a logged-in user).
    virtual void loginToTarvoSystem() = 0;

    // --- messages and shared settings ---------------------------------------------------------
    // Runs `alert` application-modally and answers the clicked button (0: closed without one).
    virtual AlertAnswer showModalAlert(AlertViewController* alert) = 0;
    // An alert named "messageOnly" with one "OK" button, run application-modally.
    virtual void showMessage(const QString& title, const QString& message) = 0;
    // A report's page settings, after the user confirmed the page layout for printing to
    // `fileName`; null when cancelled or without a master database.
    virtual std::shared_ptr<kestrin::MasterReportSetting> masterReportSettingForReport(
        const QString& reportName, const QString& fileName) = 0;
    virtual QColor namedColor(NamedColor color) const = 0;
    // The master database's countries by name; empty before the master database exists.
    virtual QList<Country> countries() = 0;

    // --- the shell ----------------------------------------------------------------------------
    virtual MainMenu& mainMenu() = 0;
    virtual WindowRegistry& windows() = 0;
    virtual CommandRegistry& commands() = 0;
    virtual DocumentController& documentController() = 0;
    // Ends the run.
    virtual void terminate() = 0;
};

}  // namespace tarvo
