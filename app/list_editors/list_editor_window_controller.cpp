// The window of a list editor, and the routes of each list: the production's list from the
// document's menu, the master list from the application's.

#include "app/list_editors/list_editor_window_controller.h"

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"

#include <QVBoxLayout>

namespace tarvo {

// Puts any kind of list into one window class and wires the ways it opens. The constructor fills
// the window with a ListEditorViewController; registerListEditor ties the list's kind function to
// a window factory, a titled route and the commands. The production path takes its production from
// the document, while the master path passes none and sets managingMaster. Both call the kind
// function again for each window they build.
ListEditorWindowController::ListEditorWindowController(const ListEditorKind& kind,
                                                       kestrin::Production* production,
                                                       kestrin::MasterData* masterData,
                                                       const QString& tarvoSystemUserUUID,
                                                       bool managingMaster, QWidget* parent)
    : EditorWindow(parent) {
    setObjectName(kind.name + QStringLiteral("WindowController"));
    m_content = new ListEditorViewController(kind, production, masterData, tarvoSystemUserUUID,
                                             managingMaster, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    // A list with a pane beside it is twice as wide.
    resize(kind.makeSidePane ? 720 : 380, 460);
}

QString ListEditorWindowController::windowTitleForDocumentDisplayName(const ListEditorTexts& texts,
                                                                      const QString& baseFileName) {
    // A list with no title rule of its own shows the document's name.
    if (texts.windowTitleSuffix.isEmpty()) {
        return baseFileName;
    }
    // The two-argument arg() fills both places in one pass, so a file name that itself holds %1 or
    // %2 stays as it is. The route's title depends on this: base name "%1" and suffix "Sets" give
    // "%1 - Sets", where two chained calls would give "Sets - %2".
    return QStringLiteral("%1 - %2").arg(baseFileName, texts.windowTitleSuffix);
}

void registerListEditor(ShellRegistrar& shell, ListEditorKind (*kind)(),
                        const ListEditorRoute& route) {
    // The lambdas below outlive this call and hold the services by reference, so the services must
    // last as long as the registered factory and commands.
    ApplicationServices& services = shell.services;
    const ListEditorKind shown = kind();
    QString className = shown.name + QStringLiteral("WindowController");
    // The string holds at least the suffix, so there is a first letter even for an empty name. The
    // object name set in the constructor keeps the kind's own first letter.
    className[0] = className[0].toUpper();
    shell.windows.registerFactory(
        QLatin1String(route.storyboard), QLatin1String(route.identifier),
        [&services, kind](Document* document) -> QWidget* {
            // Without a document or a current production there is no list to show, and the factory
            // gives null.
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            return new ListEditorWindowController(kind(), production, services.masterData(),
                                                  services.currentUserTarvoSystemUserUUID(), false);
        });
    WindowRoute windowRoute;
    windowRoute.storyboard = QLatin1String(route.storyboard);
    windowRoute.identifier = QLatin1String(route.identifier);
    windowRoute.className = className;
    windowRoute.title = ListEditorWindowController::windowTitleForDocumentDisplayName(
        shown.texts, QStringLiteral("%1"));
    if (route.productionCommand) {
        shell.commands.addWindowCommand(QLatin1String(route.productionCommand), windowRoute);
    }
    if (!route.masterCommand) {
        return;
    }
    shell.commands.addApplicationCommand(
        QLatin1String(route.masterCommand), [&services, kind](const QString&) {
            const ListEditorKind master = kind();
            auto* window =
                new ListEditorWindowController(master, nullptr, services.masterData(),
                                               services.currentUserTarvoSystemUserUUID(), true);
            window->setWindowTitle(master.texts.masterWindowTitle);
            window->refreshView();
            runMasterWindow(services, *window);
        });
}

}  // namespace tarvo
