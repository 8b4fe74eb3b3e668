// The window of the on-site items list editor, and its routes: the production's list from the
// document's menu, the master list from the application's.

#include "app/list_editors/on_site_items_window_controller.h"

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tarvo {

// Wraps the list editor in a top-level window and registers the two ways to open it. The
// document's command goes through a factory that needs a current production; the application's
// command builds the window itself with a null production and master mode on, titles it, loads the
// list and blocks in a nested event loop. Both end in closeEvent, which stops that loop if there
// is one and has the content give its items back before Qt deletes the window.
OnSiteItemsWindowController::OnSiteItemsWindowController(kestrin::Production* production,
                                                         kestrin::MasterData* masterData,
                                                         const QString& tarvoSystemUserUUID,
                                                         bool managingMasterOnSiteItems,
                                                         QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("onSiteItemsWindowController"));
    // The window deletes itself once a close is accepted, so it has to come from new, as both
    // creators below do.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    m_content = new OnSiteItemsViewController(production, masterData, tarvoSystemUserUUID,
                                              managingMasterOnSiteItems, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    resize(380, 460);
}

QString OnSiteItemsWindowController::windowTitleForDocumentDisplayName(
    const QString& baseFileName) {
    return QStringLiteral("%1 - On Site Items").arg(baseFileName);
}

void OnSiteItemsWindowController::runModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    // The loop lives on this stack frame; the QPointer turns null when it is destroyed, so
    // closeEvent cannot reach a loop that has ended.
    m_modalLoop = &loop;
    loop.exec();
}

void OnSiteItemsWindowController::closeEvent(QCloseEvent* event) {
    if (!m_content->windowShouldClose()) {
        event->ignore();
        return;
    }
    // Null for a document window, which runs no loop of its own. quit() only marks the loop to
    // end: exec() returns after this handler has finished, so the clean-up below still runs first.
    if (m_modalLoop) {
        m_modalLoop->quit();
    }
    m_content->cleanHouse();
    event->accept();
}

namespace {

void registerOnSiteItems(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(
        QStringLiteral("OnSiteItems"), QStringLiteral("onSiteItemsWindowController"),
        [&services](Document* document) -> QWidget* {
            // No document or no current production gives no window, so the content has a
            // production whenever master mode is off.
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            if (!production) {
                return nullptr;
            }
            return new OnSiteItemsWindowController(production, services.masterData(),
                                                   services.currentUserTarvoSystemUserUUID(),
                                                   false);
        });
    WindowRoute route;
    route.storyboard = QStringLiteral("OnSiteItems");
    route.identifier = QStringLiteral("onSiteItemsWindowController");
    route.className = QStringLiteral("OnSiteItemsWindowController");
    // Passing "%1" as the name keeps a placeholder in the route's title: "%1 - On Site Items".
    route.title =
        OnSiteItemsWindowController::windowTitleForDocumentDisplayName(QStringLiteral("%1"));
    shell.commands.addWindowCommand(QStringLiteral("onSiteItemsMenuClicked"), route);
    shell.commands.addApplicationCommand(
        QStringLiteral("menuOnSiteItemsClicked"), [&services](const QString&) {
            auto* window = new OnSiteItemsWindowController(
                nullptr, services.masterData(), services.currentUserTarvoSystemUserUUID(), true);
            window->setWindowTitle(QStringLiteral("Master On Site Items"));
            window->refreshView();
            window->runModal();
        });
    // Each entry must repeat a command name registered above, and the names are easily swapped:
    // menuOnSiteItems runs onSiteItemsMenuClicked, while menuMasterOnSiteItems runs
    // menuOnSiteItemsClicked.
    shell.menu.declareAll({
        {MenuGroup::ListsProduction, 80, "menuOnSiteItems", "onSiteItemsMenuClicked",
         OnSiteItemsWindowController::tr("On Site Items")},
        {MenuGroup::MasterSaved, 40, "menuMasterOnSiteItems", "menuOnSiteItemsClicked",
         OnSiteItemsWindowController::tr("On Site Items")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(35, "on site items", tarvo::registerOnSiteItems)
