// The strip editor's hook into the shell: the strip window opens from the storyboard "Strip" in
// both of its layouts (a scene strip's and the others'), each the same window.

#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/strip_editor/strip_window.h"

namespace tarvo {

namespace {

void registerStripEditor(ShellRegistrar& shell) {
    const WindowFactory factory = [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new StripWindow(*production, document) : nullptr;
    };
    shell.windows.registerFactory(QStringLiteral("Strip"),
                                  QStringLiteral("sceneStripWindowController"), factory);
    shell.windows.registerFactory(QStringLiteral("Strip"), QStringLiteral("stripWindowController"),
                                  factory);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(15, "strip editor", tarvo::registerStripEditor)
