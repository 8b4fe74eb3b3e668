// Plugs the production reports window into the shell: the Production menu's item opens the
// document's one production reports window, for the file owner and the holders of the
// schedule-owner or paperwork role.

#include "app/production_reports/production_report_editor_rules.h"
#include "app/production_reports/production_report_version_printing.h"
#include "app/production_reports/production_reports_window.h"
#include "app/production_reports/production_reports_windows.h"
#include "app/production_reports/tr.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"

namespace tarvo {

namespace {

using production_reports::Tr;

// Registers the three parts that open the window: a factory that builds it, a menu item, and a
// command. The menu item and the command meet through the action name
// "productionReportsMenuClicked", so both strings must stay the same.
void registerProductionReports(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(
        kProductionReportsWindow, [&services](Document* document) -> QWidget* {
            // Without a document or a current production there is nothing to list, so the factory
            // answers null instead of a window.
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            auto* window = new ProductionReportsWindow(
                *production, document,
                [&services](const ReportRun& run, const ReportPipeline::Factory& factory) {
                    // The closure keeps a reference to the services, which must outlive the window
                    // that prints through it.
                    return ReportPipeline::run(services, run, factory);
                });
            auto hooks = CallSheetVersionViewController::applicationHooks(services);
            // Starts from the application's usual hooks and replaces just this one, so a version
            // opened from this window is generated from the production the window was built for.
            hooks.generateProductionReport =
                [&services, production](const kestrin::ProductionReportVersionPtr& version) {
                    return ProductionReportVersionPrinting::generate(
                        *production, version,
                        [&services](const QString& reportKey, const QString& path) {
                            return services.masterReportSettingForReport(reportKey, path);
                        },
                        ProductionReportPrinting::shared());
                };
            // Has to happen before a version is opened, because the window passes its stored hooks
            // to the sheet at that moment.
            window->setVersionSheetHooks(std::move(hooks));
            return window;
        });
    shell.menu.declareAll({
        {MenuGroup::ProductionReports, 10, "menuProductionReports", "productionReportsMenuClicked",
         Tr::tr("Production Reports")},
    });
    Command reports = CommandRegistry::windowCommand(
        singleWindowRoute(kProductionReportsWindow, Tr::tr("%1 - Production Reports")));
    // Looks up the current document on every call instead of capturing one, so the answer follows
    // a change of document; with no production it is false.
    reports.validate = [&services](QAction*) {
        Document* document = services.documentController().currentDocument();
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production && ProductionReportEditorRules::canManageProductionReports(*production);
    };
    shell.commands.add(QStringLiteral("productionReportsMenuClicked"), std::move(reports));
}

}  // namespace

}  // namespace tarvo

// Stands outside the namespace, hence the qualified name of the function.
TARVO_SUBSYSTEM(29, "production reports", tarvo::registerProductionReports)
