// The strip styles views' hook into the shell: the production's editors open as document windows
// through their routes from the Lists menu, and the editors of the user's master file run
// application-modal from the Master menu until their window closes.

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboards/styles/banners_view_controller.h"
#include "app/stripboards/styles/strip_colors_view_controller.h"
#include "app/stripboards/styles/strip_styles_view_controller.h"

#include <QCoreApplication>
#include "app/stripboards/styles/styles_windows.h"
#include "app/stripboards/tr.h"

namespace tarvo {

namespace {

using stripboards::Tr;

// A production's strip styles and strip colours windows carry the document's name alone.
constexpr char kDocumentNameTitle[] = "%1";

// The window is the caller's: it stays while the modal run lasts.
void keepForTheRun(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    // The master commands build their windows on the stack. With WA_DeleteOnClose set, Qt would
    // call delete on such an object when it closes, so the attribute has to be off before the run
    // starts.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
}

// Each of the three editors is registered twice over: a window factory with a window command for
// the open production, and an application command that builds the same controller for the master
// file. The menu items at the end refer to the commands by their string names, so renaming a
// command means changing both places.
void registerStripStylesViews(ShellRegistrar& shell) {
    // The callbacks below run long after this function has returned. They hold the services by
    // reference, so the services must outlive the registered commands and factories; the registrar
    // itself is not captured.
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(kStripStylesWindow, [&services](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        // No document, or a document without a production, gives no window: the factory answers
        // null.
        if (!production) {
            return nullptr;
        }
        return new StripStylesViewController(production, services.masterData(),
                                             services.currentUserTarvoSystemUserUUID());
    });
    shell.commands.addWindowCommand(
        QStringLiteral("stripStylesMenuClicked"),
        singleWindowRoute(kStripStylesWindow, QLatin1String(kDocumentNameTitle)));
    shell.commands.addApplicationCommand(
        QStringLiteral("menuStripStylesClicked"), [&services](const QString&) {
            // Without master data there is nothing to edit, and the command ends without opening a
            // window.
            if (!services.masterData()) {
                return;
            }
            // The null production is what tells this controller from the production's own one
            // above; the master data then is its only source.
            StripStylesViewController window(nullptr, services.masterData(),
                                             services.currentUserTarvoSystemUserUUID());
            // The master commands call refreshView themselves before the run; the factories return
            // their windows without it.
            window.refreshView();
            keepForTheRun(window, Tr::tr("Master Strip Styles"));
            // The window is a local of this callback, so the call must not return before the
            // window has closed.
            runMasterWindow(services, window);
        });

    shell.windows.registerFactory(kStripColorsWindow, [&services](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        // Unlike the other two controllers, this one is not given the system user's UUID.
        return new StripColorsViewController(production, services.masterData());
    });
    shell.commands.addWindowCommand(
        QStringLiteral("stripColorsMenuClicked"),
        singleWindowRoute(kStripColorsWindow, QLatin1String(kDocumentNameTitle)), true);
    shell.commands.addApplicationCommand(
        QStringLiteral("menuStripColorsClicked"), [&services](const QString&) {
            if (!services.masterData()) {
                return;
            }
            StripColorsViewController window(nullptr, services.masterData());
            window.refreshView();
            // The only master window whose close hands nothing on.
            keepForTheRun(window, Tr::tr("Default Strip Colors"));
            // This command attaches the menu bar and starts the modal run itself, where the other
            // two go through runMasterWindow.
            services.mainMenu().attachMenuBar(&window);
            runApplicationModal(window);
        });

    shell.windows.registerFactory(kBannersWindow, [&services](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        return new BannersViewController(production, services.masterData(),
                                         services.currentUserTarvoSystemUserUUID());
    });
    // The route gets a fixed translated title here instead of the "%1" pattern the other two
    // windows use.
    shell.commands.addWindowCommand(QStringLiteral("projectBanners"),
                                    singleWindowRoute(kBannersWindow, Tr::tr("Project Banners")),
                                    true);
    shell.commands.addApplicationCommand(
        QStringLiteral("menuBannersClicked"), [&services](const QString&) {
            if (!services.masterData()) {
                return;
            }
            BannersViewController window(nullptr, services.masterData(),
                                         services.currentUserTarvoSystemUserUUID());
            window.refreshView();
            keepForTheRun(window, Tr::tr("Master Banners"));
            runMasterWindow(services, window);
        });

    // The command names are easily swapped: "stripStylesMenuClicked" opens the production's
    // window, "menuStripStylesClicked" runs the master one, and the strip colours pair is built
    // the same way. Strip Colors spells out an unknown key and a plain kind because its enabling
    // rule comes after them in the positional initializer.
    shell.menu.declareAll({
        {MenuGroup::ListsProduction, 140, "menuProjectBanners", "projectBanners",
         Tr::tr("Production Banners")},
        {MenuGroup::ListsPreferences, 10, "menuPreferencesStripColors", "stripColorsMenuClicked",
         Tr::tr("Strip Colors"), QKeySequence::UnknownKey, MenuItemKind::Plain,
         MenuEnabling::FileOwner},
        {MenuGroup::ListsPreferences, 20, "menuStripStyles", "stripStylesMenuClicked",
         Tr::tr("Strip Styles")},
        {MenuGroup::MasterSettings, 20, "menuMasterStripColors", "menuStripColorsClicked",
         Tr::tr("Default Strip Colors")},
        {MenuGroup::MasterLists, 60, "menuMasterStripStyles", "menuStripStylesClicked",
         Tr::tr("Strip Styles")},
        {MenuGroup::MasterLists, 70, "menuMasterBanners", "menuBannersClicked", Tr::tr("Banners")},
    });
}

}  // namespace

}  // namespace tarvo

// The function sits in an unnamed namespace, so this registration has to stay in the same source
// file to reach it.
TARVO_SUBSYSTEM(26, "strip styles views", tarvo::registerStripStylesViews)
