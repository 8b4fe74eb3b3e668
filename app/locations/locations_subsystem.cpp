// The locations' windows and menu items: the production's locations window, a location's editor,
// a set's editor, the default attachments (the production's and the master ones), and the saved
// locations of the Master menu in an application-modal window of no document.

#include "app/common/location_window_route.h"
#include "app/locations/default_attachments_window.h"
#include "app/locations/location_window.h"
#include "app/locations/locations_window.h"
#include "app/locations/set_window.h"
#include "app/locations/set_window_route.h"
#include "app/locations/tr.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/master_window_run.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using locations::Tr;

// The factories and commands set here run later, when a window or menu item is asked for. They
// hold the services by reference and nothing of the registrar, so the services must outlive them.
// A factory that returns null makes no window for that document.
void registerLocations(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    // The null test on the document stands first, because a window can be asked for with none; the
    // list then needs a production to read from.
    shell.windows.registerFactory(kLocationsWindow, [&services](Document* document) -> QWidget* {
        return document && document->currentProduction() ? new LocationsWindow(services, document)
                                                         : nullptr;
    });
    // No production is demanded here, unlike the factories around it: the editor also shows saved
    // locations, which belong to no production.
    shell.windows.registerFactory(kLocationWindow, [&services](Document* document) -> QWidget* {
        return new LocationWindow(services, document);
    });
    shell.windows.registerFactory(kSetWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new SetWindow(*production, document) : nullptr;
    });
    WindowRoute locations = singleWindowRoute(kLocationsWindow, Tr::tr("%1 - Locations"));
    shell.commands.addWindowCommand(QStringLiteral("locationsMenuClicked"), locations);
    // The window is built directly, with a null document, because the factory of kLocationsWindow
    // gives null without a production.
    shell.commands.addApplicationCommand(QStringLiteral("menuLocationsClicked"),
                                         [&services](const QString&) {
                                             // The master data is looked up at each click and not
                                             // at registration, so a click while there is none
                                             // does nothing.
                                             if (!services.masterData()) {
                                                 return;
                                             }
                                             auto* window = new LocationsWindow(services, nullptr);
                                             // Nothing here keeps the pointer, so closing the
                                             // window has to delete it.
                                             window->setAttribute(Qt::WA_DeleteOnClose);
                                             window->refreshView();
                                             runMasterWindow(services, *window);
                                         });
    shell.windows.registerFactory(kDefaultAttachmentsWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new DefaultAttachmentsWindow(*production) : nullptr;
    });
    shell.commands.addWindowCommand(
        QStringLiteral("defaultAttachmentsMenuClicked"),
        singleWindowRoute(kDefaultAttachmentsWindow, Tr::tr("%1 - Default Attachments")));
    shell.commands.addApplicationCommand(QStringLiteral("menuDefaultAttachmentsClicked"),
                                         [&services](const QString&) {
                                             kestrin::MasterData* master = services.masterData();
                                             if (!master) {
                                                 return;
                                             }
                                             auto* window = new DefaultAttachmentsWindow(*master);
                                             window->refreshView();
                                             runMasterWindow(services, *window);
                                         });
    // Each item names its command by text, which must match a registered command letter for
    // letter. The names are easily confused: "menuMasterLocations" is the item and
    // "menuLocationsClicked" its command, while "menuLocations" runs "locationsMenuClicked".
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 20, "menuLocations", "locationsMenuClicked",
         Tr::tr("Locations")},
        {MenuGroup::ProductionBreakdown, 30, "menuSets", "sceneLocationsMenuClicked",
         Tr::tr("Sets")},
        {MenuGroup::MasterSaved, 10, "menuMasterLocations", "menuLocationsClicked",
         Tr::tr("Saved Locations")},
        {MenuGroup::MasterSettings, 30, "menuMasterDefaultAttachments",
         "menuDefaultAttachmentsClicked", Tr::tr("Master Default Attachments")},
    });
}

}  // namespace

}  // namespace tarvo

// The macro stands outside the namespace, so the function needs its full name; it can be reached
// although it is in an unnamed namespace because this is the same source file.
TARVO_SUBSYSTEM(21, "locations", tarvo::registerLocations)
