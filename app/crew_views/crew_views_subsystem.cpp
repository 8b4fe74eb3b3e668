// Plugs the crew views into the shell: the production's participants and units windows, opened
// from the Production menu, and the saved participants, run application-modal from the Master
// menu.

#include "app/crew_views/notification_requests.h"
#include "app/crew_views/owner_department_step.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/units_window.h"
#include "app/reports/report_actions.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_in_front.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"

#include <QPointer>
#include "app/crew_views/crew_windows.h"
#include "app/crew_views/tr.h"

namespace tarvo {

namespace {

using crew_views::Tr;

// The unit whose crew list prints when the production has no units window open: its main unit.
kestrin::UnitPtr mainUnit(kestrin::Production& production) {
    // Null when the production names no main unit; callers also have to expect null from the
    // record lookup.
    const QString uuid = kestrin::mainUnitUUID(production);
    return uuid.isEmpty() ? nullptr : kestrin::getRecordForUUID<kestrin::Unit>(production, uuid);
}

// Registers the window factories, the commands and the menu entries that trigger them. The lambdas
// stored here run long after this function returns and hold the services by reference, so the
// services must outlive the shell's registries.
void registerCrewViews(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    // A factory returns null when there is no document or the document has no current production,
    // because the windows below are built on a production.
    shell.windows.registerFactory(kParticipantsWindow, [&services](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        // The production's list gets a production and false here; the saved participants further
        // down use the same class with no production and true.
        auto* window = new ParticipantsWindow(production, services.masterData(), false, nullptr,
                                              &services.accountClient().transport());
        window->setServices(&services);
        window->setSendNotification(sendNotificationOpener(document));
        return window;
    });
    shell.windows.registerFactory(kUnitsWindow, [&services](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        // This constructor dereferences the production, so the null check above has to come first.
        auto* window = new UnitsWindow(*production, nullptr, services.masterData(), &services);
        window->setSendNotification(sendNotificationOpener(document));
        return window;
    });
    // The owner sheet of a new production, shown once over its main window.
    shell.windows.registerFactory(
        kSelectOwnerDepartmentSheet, [&services](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            // The sheet gets two callbacks: one shows its messages through the services, the other
            // runs the follow-up command on the document.
            return OwnerDepartmentStep::makeSheet(
                *production, services.masterData(),
                [&services](const QString& title, const QString& message) {
                    services.showMessage(title, message);
                },
                [document = QPointer<Document>(document)] {
                    // The document may be closed before the sheet calls back. The QPointer turns
                    // null in that case and the command is skipped, where a plain pointer would
                    // dangle.
                    if (document) {
                        document->performCommand(QStringLiteral("registerFileCreator"));
                    }
                });
        });
    // The crew list report prints the unit selected in the production's units window; without a
    // units window open it prints the main unit's crew, so that it is at hand in every window.
    Command crewList;
    crewList.scope = Command::Scope::Production;
    crewList.runOnDocument = [&services](Document& document) {
        // An open units window takes precedence because it knows which unit is selected. The
        // fallback needs both a current production and a main unit; without either, the command
        // does nothing.
        if (auto* window = document.windowInFront<UnitsWindow>()) {
            window->crewListReport();
        } else if (kestrin::Production* production = document.currentProduction()) {
            if (const auto unit = mainUnit(*production)) {
                ReportActions::printCrewList(services, *production, *unit);
            }
        }
    };
    // Follows the same order as the run above, so that the menu item is enabled for the case that
    // would run: the units window decides if there is one, otherwise a main unit must exist in the
    // current document's production. Change both together.
    crewList.validate = [&services](QAction*) {
        if (const UnitsWindow* window = windowInFront<UnitsWindow>(services)) {
            return window->crewListReportEnabled();
        }
        const Document* document = services.documentController().currentDocument();
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production && mainUnit(*production) != nullptr;
    };
    shell.commands.add(QStringLiteral("crewListReport"), crewList);
    // The fourth value of each row is the name of the command it triggers. It must match the name
    // registered in this function, such as "crewListReport" above or "unitsMenuClicked" below, or
    // the item has no command to run.
    shell.menu.declareAll({
        {MenuGroup::ProductionSchedule, 50, "menuUnits", "unitsMenuClicked", Tr::tr("Units")},
        {MenuGroup::ProductionBreakdown, 90, "menuParticipants", "participantsMenuClicked",
         Tr::tr("Production/Crew")},
        {MenuGroup::ReportsLists, 20, "mnuRCrewList", "crewListReport", Tr::tr("Crew List")},
        {MenuGroup::MasterSaved, 30, "menuMasterParticipants", "menuParticipantsClicked",
         Tr::tr("Saved Participants")},
    });
    // The title pattern, with %1 left open for the route to fill, is the same one
    // participantWindowRoute() uses; keep the two alike so the window is titled the same whichever
    // way it opens.
    shell.commands.addWindowCommand(
        QStringLiteral("participantsMenuClicked"),
        singleWindowRoute(kParticipantsWindow, Tr::tr("%1 - Production/Crew")));
    shell.commands.addWindowCommand(QStringLiteral("unitsMenuClicked"),
                                    singleWindowRoute(kUnitsWindow, Tr::tr("%1 - Units")));
    shell.commands.addApplicationCommand(
        QStringLiteral("menuParticipantsClicked"), [&services](const QString&) {
            // The window lives on the stack and is used only while runMasterWindow() runs, so it
            // needs no factory and no document.
            ParticipantsWindow window(nullptr, services.masterData(), true, nullptr,
                                      &services.accountClient().transport());
            window.setServices(&services);
            window.setWindowTitle(Tr::tr("Saved Participants"));
            // Closing must not delete the window: it is a local variable, and deleting it on close
            // would free stack memory and then destroy it a second time at the end of the scope.
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            runMasterWindow(services, window);
        });
}

}  // namespace

}  // namespace tarvo

// Stands outside the namespace, hence the qualified name. The function has internal linkage, so
// this line has to stay in the same source file.
TARVO_SUBSYSTEM(20, "crew views", tarvo::registerCrewViews)
