// The stripboards views' hook into the shell: the stripboard window opens through its route, with
// the board's key as the route argument "stripBoardUUID".

#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/stripboards/strip_board_view_controller.h"

namespace tarvo {

namespace {

void registerStripboardViews(ShellRegistrar& shell) {
    shell.windows.registerFactory(
        QStringLiteral("Stripboard"), QStringLiteral("stripBoardWindowController"),
        [](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            return production ? new StripBoardViewController(*production) : nullptr;
        });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(26, "stripboards", tarvo::registerStripboardViews)
