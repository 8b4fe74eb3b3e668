// The locations' menu items: the production's locations and sets and the saved locations of the
// Master menu, and the window of one set. The locations windows come later; until then the shell
// answers their items as not part of this version.

#include "app/locations/set_window.h"
#include "app/locations/tr.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using locations::Tr;

void registerLocations(ShellRegistrar& shell) {
    shell.windows.registerFactory(QStringLiteral("Set"), QStringLiteral("setWindowController"),
                                  [](Document* document) -> QWidget* {
                                      kestrin::Production* production =
                                          document ? document->currentProduction() : nullptr;
                                      if (!production) {
                                          return nullptr;
                                      }
                                      return new SetWindowController(*production, document);
                                  });
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 20, "menuLocations", "locationsMenuClicked",
         Tr::tr("Locations")},
        {MenuGroup::ProductionBreakdown, 30, "menuSets", "sceneLocationsMenuClicked",
         Tr::tr("Sets")},
        {MenuGroup::MasterSaved, 10, "menuMasterLocations", "menuLocationsClicked",
         Tr::tr("Saved Locations")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(21, "locations", tarvo::registerLocations)
