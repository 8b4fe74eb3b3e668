// The default-settings window, and its two openers: the document's for the production's
// settings, the application's for the master settings.

#include "app/list_editors/default_settings_window_controller.h"

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"

#include <QVBoxLayout>

namespace tarvo {

// Wraps one settings view in an editor window and registers the two commands that open it. The
// document command passes a production and null master data, the application command the reverse,
// and that choice sets the view's mode. Both openers title the window and refresh the view before
// running it, because the constructor here only creates the view and lays it out.
DefaultSettingsWindowController::DefaultSettingsWindowController(kestrin::Production* production,
                                                                 kestrin::MasterData* masterData,
                                                                 QWidget* parent)
    : EditorWindow(parent) {
    setObjectName(QStringLiteral("defaultSettingsWindowController"));
    m_content = new DefaultSettingsViewController(production, masterData, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_content);
}

// The base name counts only for a production: true with "Pilot" gives "Pilot Default Settings",
// while false ignores the name.
QString DefaultSettingsWindowController::windowTitleForDocumentDisplayName(
    bool production, const QString& baseFileName) {
    return production ? QStringLiteral("%1 Default Settings").arg(baseFileName)
                      : tr("Master Preferences");
}

namespace {

// The handlers run after this function has returned, so each captures the services by reference
// and not the registrar; the services must outlive the registered commands.
void registerDefaultSettings(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.commands.addProductionCommand(
        QStringLiteral("defaultSettingsMenuClicked"),
        [&services](Document& document) {
            kestrin::Production* production = document.currentProduction();
            // Without a current production the command ends before a window is created, so the
            // view is not built with two null pointers.
            if (!production) {
                return;
            }
            auto* window = new DefaultSettingsWindowController(production, nullptr);
            window->setWindowTitle(
                DefaultSettingsWindowController::windowTitleForDocumentDisplayName(
                    true, document.baseFileName()));
            window->contentViewController()->refreshView();
            services.mainMenu().attachMenuBar(window);
            window->runModal();
        },
        true);
    shell.commands.addApplicationCommand(
        QStringLiteral("menuDefaultSettingsClicked"), [&services](const QString&) {
            auto* window = new DefaultSettingsWindowController(nullptr, services.masterData());
            window->setWindowTitle(QStringLiteral("Master Default Settings"));
            window->contentViewController()->refreshView();
            runMasterWindow(services, *window);
        });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(35, "default settings", tarvo::registerDefaultSettings)
