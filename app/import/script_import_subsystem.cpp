// The script import's hook into the shell: the script revisions window, opened for a production
// through its route and by the Scripts command of the menu and the scenes window.

#include "app/import/script_import_route.h"
#include "app/import/script_revisions_window.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

namespace tarvo {

namespace {

void registerScriptImport(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    const WindowRoute route = scriptRevisionsRoute();
    shell.windows.registerFactory(route.storyboard, route.identifier,
                                  [&services](Document* document) -> QWidget* {
                                      if (!document || !document->currentProduction()) {
                                          return nullptr;
                                      }
                                      return new ScriptRevisionsWindow(services, *document);
                                  });
    shell.commands.addWindowCommand(QStringLiteral("scriptsMenuClicked"), route);
}

}  // namespace

WindowRoute scriptRevisionsRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("Document");
    route.identifier = QStringLiteral("scripts");
    route.className = QString::fromLatin1(ScriptRevisionsWindow::kClassName);
    return route;
}

}  // namespace tarvo

TARVO_SUBSYSTEM(11, "import", tarvo::registerScriptImport)
