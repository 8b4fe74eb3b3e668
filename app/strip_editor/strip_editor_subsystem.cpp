// The strip editor's hook into the shell: the strip window opens from the storyboard "Strip" in
// both of its layouts (a scene strip's and the others'), each the same window. The previous and
// next strip and the script section's items of the Production menu run on the production's strip
// window in front. The add-element sheet is registered for a set's window, which can't include it.

#include "app/common/set_element_sheet.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_in_front.h"
#include "app/shell/window_registry.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/strip_window.h"

#include <QAction>
#include <QCoreApplication>
#include <functional>
#include "app/common/strip_window_route.h"
#include "app/strip_editor/tr.h"

namespace tarvo {

namespace {

using strip_editor::Tr;

// An item of the Production menu run on the strip window in front and enabled as it says.
void addStripWindowItem(ShellRegistrar& shell, int order, const char* outlet, const char* title,
                        std::function<void(StripWindow&)> action,
                        std::function<void(StripWindow&, QAction*)> retitle = {}) {
    const QString name = QString::fromLatin1(outlet);
    ApplicationServices& services = shell.services;
    Command command;
    command.scope = Command::Scope::Production;
    command.runOnDocument = [action](Document& document) {
        if (StripWindow* window = document.windowInFront<StripWindow>()) {
            action(*window);
        }
    };
    command.validate = [name, retitle, &services](QAction* item) {
        StripWindow* window = windowInFront<StripWindow>(services);
        if (window && retitle && item) {
            retitle(*window, item);
        }
        return window && window->validateMenuItem(name);
    };
    shell.commands.add(name, std::move(command));
    shell.menu.declare({MenuGroup::ProductionWindowInFront, order, name, name, Tr::tr(title)});
}

void registerStripEditor(ShellRegistrar& shell) {
    const WindowFactory factory = [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new StripWindow(*production, document) : nullptr;
    };
    shell.windows.registerFactory(kSceneStripWindow, factory);
    shell.windows.registerFactory(kStripWindow, factory);
    // A set's add-element sheet, given its set by the opener (SetElementSheet).
    shell.windows.registerFactory(
        QString::fromLatin1(kAddEntityElementStoryboard),
        QString::fromLatin1(kAddEntityElementIdentifier), [](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            return production ? new AddElementsSheet(*production, {}, document) : nullptr;
        });

    addStripWindowItem(shell, 60, "mnuPPreviousStrip", "Previous Strip",
                       [](StripWindow& window) { window.previousStrip(); });
    addStripWindowItem(shell, 70, "mnuPNextStrip", "Next Strip",
                       [](StripWindow& window) { window.nextStrip(); });
    addStripWindowItem(
        shell, 80, "mnuVShowHideScriptSection", "Hide Strip Script Section",
        [](StripWindow& window) { window.showHideStripScriptSection(); },
        [](StripWindow& window, QAction* item) {
            item->setText(window.scriptSectionShown() ? Tr::tr("Hide Strip Script Section")
                                                      : Tr::tr("Show Strip Script Section"));
        });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(15, "strip editor", tarvo::registerStripEditor)
