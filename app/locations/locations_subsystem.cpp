// The locations' menu items: the production's locations and sets and the saved locations of the
// Master menu. Their windows come later; until then the shell answers the items as not part of
// this version.

#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>
#include "app/locations/tr.h"

namespace tarvo {

namespace {

using locations::Tr;

void registerLocations(ShellRegistrar& shell) {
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
