// The call-sheet editor's hook into the shell: the call-sheet window of a shoot day, opened by
// its route from a day row or a production report.

#include "app/callsheet_editor/call_sheet_logo_window_controller.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/callsheet_editor/call_sheet_window_controller.h"
#include "app/crew_views/notification_requests.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>
#include "app/callsheet_editor/tr.h"
#include "app/common/call_sheet_window_route.h"

namespace tarvo {

namespace {

using callsheet_editor::Tr;

void registerCallSheetEditor(ShellRegistrar& shell) {
    shell.windows.registerFactory(kCallSheetWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        auto* window = new CallSheetWindowController(*production, document);
        window->contentViewController()->setSendNotification(sendNotificationOpener(document));
        return window;
    });
    // The logo window runs modally and closes when its run ends.
    shell.commands.addProductionCommand(
        QStringLiteral("callSheetLogo"),
        [](Document& document) {
            if (kestrin::Production* production = document.currentProduction()) {
                CallSheetLogoWindowController window(*production, document.mainWindow());
                window.exec();
            }
        },
        true);
    shell.menu.declare({MenuGroup::ListsPreferences, 40, "mnuPPCallSheetLogo", "callSheetLogo",
                        Tr::tr("Call Sheet Logo"), QKeySequence::UnknownKey, MenuItemKind::Plain,
                        MenuEnabling::FileOwnerOrScheduleOwner});
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(23, "callsheet_editor", tarvo::registerCallSheetEditor)
