// Plugs the report framework into the shell: the cast list and the scenes schedule of the Reports
// menu. The other reports are started from their windows through ReportActions.

#include "app/reports/report_actions.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>
#include "app/reports/tr.h"

namespace tarvo {

namespace {

void registerReports(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.commands.addProductionCommand(
        QStringLiteral("castListReport"), [&services](Document& document) {
            if (kestrin::Production* production = document.currentProduction()) {
                ReportActions::printCastList(services, *production);
            }
        });
    shell.menu.declare({MenuGroup::ReportsLists, 10, "menuCastList", "castListReport",
                        reports::Tr::tr("Cast List")});
    shell.commands.addProductionCommand(
        QStringLiteral("printScenesSchedule"), [&services](Document& document) {
            if (kestrin::Production* production = document.currentProduction()) {
                ReportActions::printScenesSchedule(services, *production);
            }
        });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(24, "reports", tarvo::registerReports)
