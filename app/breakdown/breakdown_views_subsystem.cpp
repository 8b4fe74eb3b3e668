// The breakdown views' hook into the shell: the elements window of a production and its menu
// command, and the strip window's breakdown and shots panes, which the strip editor makes through
// the factories registered here.

#include "app/breakdown/elements_window.h"
#include "app/breakdown/strip_breakdown_pane.h"
#include "app/breakdown/strip_shots_pane.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>
#include "app/breakdown/tr.h"
#include "app/common/elements_window_route.h"

namespace tarvo {

namespace {

void registerBreakdownViews(ShellRegistrar& shell) {
    shell.windows.registerFactory(kElementsWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new ElementsWindow(*production, document) : nullptr;
    });
    shell.commands.addWindowCommand(QStringLiteral("elementsMenuClicked"), elementsWindowRoute());
    shell.menu.declare({MenuGroup::ProductionBreakdown, 10, "menuElements", "elementsMenuClicked",
                        breakdown::Tr::tr("Elements")});
    registerStripBreakdownPaneFactory([](StripEditorHost& host) -> StripBreakdownPane* {
        return new StripBreakdownPaneWidget(host);
    });
    registerStripShotsPaneFactory(
        [](StripEditorHost& host) -> StripShotsPane* { return new StripShotsPaneWidget(host); });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(16, "breakdown views", tarvo::registerBreakdownViews)
