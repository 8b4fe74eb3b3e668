// Plugs the crew views into the shell: the production's participants and units windows, opened
// from the Production menu, and the saved participants, run application-modal from the Master
// menu.

#include "app/crew_views/participants_window.h"
#include "app/crew_views/units_window.h"
#include "app/online/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::CrewViews", text);
}

WindowRoute route(const char* storyboard, const char* identifier, const char* className,
                  const QString& title) {
    WindowRoute route;
    route.storyboard = QString::fromLatin1(storyboard);
    route.identifier = QString::fromLatin1(identifier);
    route.className = QString::fromLatin1(className);
    route.title = title;
    return route;
}

void registerCrewViews(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(
        QStringLiteral("Participants"), QStringLiteral("participantsWindowController"),
        [&services](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            return production
                       ? new ParticipantsWindow(production, services.masterData(), false, nullptr,
                                                &services.accountClient().transport())
                       : nullptr;
        });
    shell.windows.registerFactory(QStringLiteral("Units"), QStringLiteral("unitsWindowController"),
                                  [](Document* document) -> QWidget* {
                                      kestrin::Production* production =
                                          document ? document->currentProduction() : nullptr;
                                      return production ? new UnitsWindow(*production) : nullptr;
                                  });
    shell.commands.addWindowCommand(
        QStringLiteral("participantsMenuClicked"),
        route("Participants", "participantsWindowController", "ParticipantsWindowController",
              translate("%1 - Participants")));
    shell.commands.addWindowCommand(
        QStringLiteral("unitsMenuClicked"),
        route("Units", "unitsWindowController", "UnitsWindowController", translate("%1 - Units")));
    shell.commands.addApplicationCommand(
        QStringLiteral("menuParticipantsClicked"), [&services](const QString&) {
            ParticipantsWindow window(nullptr, services.masterData(), true, nullptr,
                                      &services.accountClient().transport());
            window.setWindowTitle(translate("Saved Participants"));
            window.setWindowModality(Qt::ApplicationModal);
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.show();
            // Application-modal: the run waits here until the window is closed.
            QEventLoop loop;
            while (window.isVisible()) {
                loop.processEvents(QEventLoop::WaitForMoreEvents);
            }
        });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(20, "crew views", tarvo::registerCrewViews)
