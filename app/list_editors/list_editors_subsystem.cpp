// The list editors' menu items: the production's lists and preferences of the Lists menu and the
// application's lists of the Master menu. Only the file owner edits the departments, strip types,
// day/night list and default settings. The commands come with the list windows; until then the
// shell answers them as not part of this version.

#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>
#include "app/list_editors/tr.h"

namespace tarvo {

namespace {

using list_editors::Tr;

void registerListEditors(ShellRegistrar& shell) {
    using G = MenuGroup;
    constexpr auto none = QKeySequence::UnknownKey;
    constexpr auto plain = MenuItemKind::Plain;
    constexpr auto owner = MenuEnabling::FileOwner;
    shell.menu.declareAll({
        {G::ListsProduction, 10, "menuProjectListsDepartments", "departmentsMenuClicked",
         Tr::tr("Departments/Titles"), none, plain, owner},
        {G::ListsProduction, 20, "menuProjectListsStripTypes", "stripTypesMenuClicked",
         Tr::tr("Strip Types"), none, plain, owner},
        {G::ListsProduction, 30, "menuDayNight", "dayNightsMenuClicked", Tr::tr("DAY/NIGHT"), none,
         plain, owner},
        {G::ListsProduction, 40, "menuIntExt", "intExtsMenuClicked", Tr::tr("INT/EXT")},
        {G::ListsProduction, 50, "menuCharacterTypes", "characterTypesMenuClicked",
         Tr::tr("Character Types")},
        {G::ListsProduction, 60, "menuShotLooks", "shotLooksMenuClicked", Tr::tr("Shot Looks")},
        {G::ListsProduction, 70, "menuReportPickUp", "reportPickUpTypesMenuClicked",
         Tr::tr("Report/Pickup Types")},
        {G::ListsProduction, 90, "menuTransportation", "productionTransportationItemsClicked",
         Tr::tr("Transportation")},
        {G::ListsProduction, 100, "menuBumps", "bumpsMenuClicked", Tr::tr("Bumps")},
        {G::ListsProduction, 110, "menuCrewColorCodes", "callSheetCrewColorCodesClicked",
         Tr::tr("Call Sheet Crew Color Codes")},
        {G::ListsProduction, 120, "menuDefaultAttachments", "defaultAttachmentsMenuClicked",
         Tr::tr("Default Attachments")},
        {G::ListsProduction, 130, "menuDefaultNotes", "defaultFootnotesMenuClicked",
         Tr::tr("Default Notes")},
        {G::ListsPreferences, 30, "menuPreferencesDefaultSettings", "defaultSettingsMenuClicked",
         Tr::tr("Default Settings"), none, plain, owner},
        {G::MasterSettings, 10, "menuMasterDefaultSettings", "menuDefaultSettingsClicked",
         Tr::tr("Master Default Settings")},
        {G::MasterLists, 10, "menuMasterIntExt", "menuIntExtClicked", Tr::tr("INT/EXT")},
        {G::MasterLists, 20, "menuMasterDayNight", "menuDayNightClicked", Tr::tr("DAY/NIGHT")},
        {G::MasterLists, 30, "menuMasterCharacterTypes", "menuCharacterTypesClicked",
         Tr::tr("Character Types")},
        {G::MasterLists, 40, "menuMasterDepartments", "menuDepartmentsClicked",
         Tr::tr("Departments")},
        {G::MasterLists, 50, "menuMasterStripTypes", "menuStripTypesClicked",
         Tr::tr("Strip Types")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(35, "list editors", tarvo::registerListEditors)
