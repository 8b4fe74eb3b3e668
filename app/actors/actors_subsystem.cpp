// The actors' menu items: the production's actors and the saved actors of the Master menu. Their
// windows come later; until then the shell answers the items as not part of this version.

#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>
#include "app/actors/tr.h"

namespace tarvo {

namespace {

using actors::Tr;

void registerActors(ShellRegistrar& shell) {
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 60, "menuActors", "actorsMenuClicked", Tr::tr("Actors")},
        {MenuGroup::MasterSaved, 20, "menuMasterActors", "menuActorsClicked",
         Tr::tr("Saved Actors")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(18, "actors", tarvo::registerActors)
