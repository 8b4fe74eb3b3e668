// The list editors' menu items: the production's lists and preferences of the Lists menu and the
// application's lists of the Master menu. Only the file owner edits the departments, strip types,
// day/night list and default settings. The commands come with the list windows; until then the
// shell answers them as not part of this version.

#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::ListEditors", text);
}

void registerListEditors(ShellRegistrar& shell) {
    using G = MenuGroup;
    constexpr auto none = QKeySequence::UnknownKey;
    constexpr auto plain = MenuItemKind::Plain;
    constexpr auto owner = MenuEnabling::FileOwner;
    shell.menu.declareAll({
        {G::ListsProduction, 10, "menuProjectListsDepartments", "departmentsMenuClicked",
         translate("Departments/Titles"), none, plain, owner},
        {G::ListsProduction, 20, "menuProjectListsStripTypes", "stripTypesMenuClicked",
         translate("Strip Types"), none, plain, owner},
        {G::ListsProduction, 30, "menuDayNight", "dayNightsMenuClicked", translate("DAY/NIGHT"),
         none, plain, owner},
        {G::ListsProduction, 40, "menuIntExt", "intExtsMenuClicked", translate("INT/EXT")},
        {G::ListsProduction, 50, "menuCharacterTypes", "characterTypesMenuClicked",
         translate("Character Types")},
        {G::ListsProduction, 60, "menuShotLooks", "shotLooksMenuClicked", translate("Shot Looks")},
        {G::ListsProduction, 70, "menuReportPickUp", "reportPickUpTypesMenuClicked",
         translate("Report/Pickup Types")},
        {G::ListsProduction, 90, "menuTransportation", "productionTransportationItemsClicked",
         translate("Transportation")},
        {G::ListsProduction, 100, "menuBumps", "bumpsMenuClicked", translate("Bumps")},
        {G::ListsProduction, 110, "menuCrewColorCodes", "callSheetCrewColorCodesClicked",
         translate("Call Sheet Crew Color Codes")},
        {G::ListsProduction, 120, "menuDefaultAttachments", "defaultAttachmentsMenuClicked",
         translate("Default Attachments")},
        {G::ListsProduction, 130, "menuDefaultNotes", "defaultFootnotesMenuClicked",
         translate("Default Notes")},
        {G::ListsPreferences, 30, "menuPreferencesDefaultSettings", "defaultSettingsMenuClicked",
         translate("Default Settings"), none, plain, owner},
        {G::MasterSettings, 10, "menuMasterDefaultSettings", "menuDefaultSettingsClicked",
         translate("Master Default Settings")},
        {G::MasterLists, 10, "menuMasterIntExt", "menuIntExtClicked", translate("INT/EXT")},
        {G::MasterLists, 20, "menuMasterDayNight", "menuDayNightClicked", translate("DAY/NIGHT")},
        {G::MasterLists, 30, "menuMasterCharacterTypes", "menuCharacterTypesClicked",
         translate("Character Types")},
        {G::MasterLists, 40, "menuMasterDepartments", "menuDepartmentsClicked",
         translate("Departments")},
        {G::MasterLists, 50, "menuMasterStripTypes", "menuStripTypesClicked",
         translate("Strip Types")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(35, "list editors", tarvo::registerListEditors)
