// The departments editor's window and its routes.

#include "app/list_editors/departments_window_controller.h"

#include "app/list_editors/list_editor_windows.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"

#include <QVBoxLayout>

namespace tarvo {

// The content is a child of the window and is freed with it. Building the window reads no records;
// its refreshView passes the request on to the content.
DepartmentsWindowController::DepartmentsWindowController(kestrin::Production* production,
                                                         kestrin::MasterData* masterData,
                                                         const QString& tarvoSystemUserUUID,
                                                         bool managingMaster, QWidget* parent)
    : EditorWindow(parent) {
    setObjectName(QStringLiteral("departmentsWindowController"));
    m_content = new DepartmentsViewController(production, masterData, tarvoSystemUserUUID,
                                              managingMaster, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    resize(640, 460);
}

// Registers two ways in: a window inside a document, and a modal one for the master list. The
// lambdas run long after this function returns and hold the services by reference, so the services
// must outlive the shell's registrations.
void registerDepartmentsEditor(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(kDepartmentsWindow, [&services](Document* document) -> QWidget* {
        // Without a document or an open production there is nothing to edit, and a null window is
        // returned. This also keeps the view controller from falling back to master mode here.
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        return new DepartmentsWindowController(production, services.masterData(),
                                               services.currentUserTarvoSystemUserUUID(), false);
    });
    shell.commands.addWindowCommand(
        QStringLiteral("departmentsMenuClicked"),
        singleWindowRoute(kDepartmentsWindow, QStringLiteral("%1 - Departments/Titles")));
    shell.commands.addApplicationCommand(
        QStringLiteral("menuDepartmentsClicked"), [&services](const QString&) {
            // A null production together with true selects master mode. The window is filled
            // before it is run, and since it deletes itself on closing, the pointer must not be
            // used after the run.
            auto* window = new DepartmentsWindowController(
                nullptr, services.masterData(), services.currentUserTarvoSystemUserUUID(), true);
            window->setWindowTitle(DepartmentsViewController::tr("Master Departments"));
            window->refreshView();
            runMasterWindow(services, *window);
        });
}

}  // namespace tarvo
