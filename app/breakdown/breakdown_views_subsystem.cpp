// The breakdown views' hook into the shell: the strip window's breakdown and shots panes, which
// the strip editor makes through the factories registered here.

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/breakdown/strip_shots_pane.h"
#include "app/shell/subsystems.h"

namespace tarvo {

namespace {

void registerBreakdownViews(ShellRegistrar& shell) {
    Q_UNUSED(shell);
    registerStripBreakdownPaneFactory([](StripEditorHost& host) -> StripBreakdownPane* {
        return new StripBreakdownPaneWidget(host);
    });
    registerStripShotsPaneFactory(
        [](StripEditorHost& host) -> StripShotsPane* { return new StripShotsPaneWidget(host); });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(16, "breakdown views", tarvo::registerBreakdownViews)
