// The list editors' menu items: the production's lists and preferences of the Lists menu and the
// application's lists of the Master menu, and the windows of the lists built so far. Only the file
// owner edits the departments, strip types, day/night list and default settings. The commands of
// lists without a window yet are answered by the shell as not part of this version.

#include "app/list_editors/bumps_kind.h"
#include "app/list_editors/character_types_kind.h"
#include "app/list_editors/crew_color_codes_kind.h"
#include "app/list_editors/default_notes_kind.h"
#include "app/list_editors/departments_window_controller.h"
#include "app/list_editors/list_editor_kinds.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/list_editors/strip_types_kind.h"
#include "app/list_editors/tr.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using list_editors::Tr;

// Registers the windows and commands of the simple lists, then declares the menu items that carry
// those commands. registerListEditors runs the whole: the simple lists first, then departments and
// scene locations, then the menu. Item and route meet only in the command's name, a plain string,
// so both spellings must agree: "intExtsMenuClicked" stands in the INT/EXT route and in its Lists
// menu item. The compiler doesn't compare them, so a name changed on one side parts the item from
// its window.
void registerListWindows(ShellRegistrar& shell) {
    // A route gives storyboard, identifier, production command and master command, in that order.
    // All four are plain character pointers, so a swapped pair still compiles: with the last two
    // exchanged, the master menu's item would carry the command of the production's window.
    registerListEditor(
        shell, &intExtsKind,
        {"IntExts", "intExtsWindowController", "intExtsMenuClicked", "menuIntExtClicked"});
    registerListEditor(
        shell, &dayNightsKind,
        {"DayNights", "dayNightsWindowController", "dayNightsMenuClicked", "menuDayNightClicked"});
    registerListEditor(
        shell, &shotLooksKind,
        {"ShotLooks", "shotLooksWindowController", "shotLooksMenuClicked", "menuShotLooksClicked"});
    registerListEditor(shell, &reportPickupsKind,
                       {"ReportPickUpTypes", "reportPickUpTypesWindowController",
                        "reportPickUpTypesMenuClicked", "menuReportPickUpClicked"});
    // The master item of this list stands in the MasterSaved group, beside the default notes, not
    // in MasterLists.
    registerListEditor(shell, &onSiteItemsKind,
                       {"OnSiteItems", "onSiteItemsWindowController", "onSiteItemsMenuClicked",
                        "menuOnSiteItemsClicked"});
    // The production command doesn't follow the list's name as its neighbours' do; the
    // Transportation item uses this exact spelling.
    registerListEditor(shell, &transportationTypesKind,
                       {"TransportationTypes", "transportationTypesWindowController",
                        "productionTransportationItemsClicked", "menuTransportationTypesClicked"});
    registerListEditor(shell, &characterTypesKind,
                       {"CharacterTypes", "characterTypesWindowController",
                        "characterTypesMenuClicked", "menuCharacterTypesClicked"});
    registerListEditor(shell, &crewColorCodesKind,
                       {"CallSheetCrewColorCodes", "callSheetCrewColorCodeWindowController",
                        "callSheetCrewColorCodesClicked", "menuCrewCallSheetColorCodesClicked"});
    registerListEditor(
        shell, &bumpsKind,
        {"Bumps", "bumpsWindowController", "bumpsMenuClicked", "menuExtraActorBumpsClicked"});
    // The limit to the file owner is set on the production's menu item below, not in this route.
    registerListEditor(shell, &stripTypesKind,
                       {"StripTypes", "stripTypesWindowController", "stripTypesMenuClicked",
                        "menuStripTypesClicked"});
    // Both commands speak of footnotes; the menu items titled Default Notes carry them.
    registerListEditor(shell, &defaultNotesKind,
                       {"DefaultNotes", "defaultNotesWindowController",
                        "defaultFootnotesMenuClicked", "menuCallSheetFootnotesClicked"});
}

void registerListEditors(ShellRegistrar& shell) {
    registerListWindows(shell);
    // Departments go through a function of their own rather than the table above, but their two
    // menu items are declared below with the rest.
    registerDepartmentsEditor(shell);
    // No menu item opens the scene locations list.
    registerListEditor(shell, &sceneLocationsKind,
                       {"SceneLocations", "sceneLocationsWindowController", nullptr, nullptr});
    using G = MenuGroup;
    // An item's fields are positional, so one that sets the enabling must also spell out the
    // shortcut and the kind before it. UnknownKey stands for no shortcut; items that end at their
    // title take the defaults of all three.
    constexpr auto none = QKeySequence::UnknownKey;
    constexpr auto plain = MenuItemKind::Plain;
    constexpr auto owner = MenuEnabling::FileOwner;
    // A list offered in both menus needs two items, each with its own command: DAY/NIGHT has
    // dayNightsMenuClicked for the production and menuDayNightClicked for the master. Only the
    // production item sets the owner enabling; the master one leaves it at the default.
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
        {G::ListsProduction, 80, "menuOnSiteItems", "onSiteItemsMenuClicked",
         Tr::tr("On Site Items")},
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
        {G::MasterLists, 80, "menuMasterShotLooks", "menuShotLooksClicked", Tr::tr("Shot Looks")},
        {G::MasterLists, 90, "menuMasterReportPickUp", "menuReportPickUpClicked",
         Tr::tr("Report/Pickup Types")},
        {G::MasterLists, 100, "menuMasterTransportation", "menuTransportationTypesClicked",
         Tr::tr("Transportation")},
        {G::MasterLists, 110, "menuMasterBumps", "menuExtraActorBumpsClicked",
         Tr::tr("Extra Actor Bumps")},
        {G::MasterLists, 120, "menuMasterCrewColorCodes", "menuCrewCallSheetColorCodesClicked",
         Tr::tr("Call Sheet Crew Color Codes")},
        {G::MasterSaved, 40, "menuMasterOnSiteItems", "menuOnSiteItemsClicked",
         Tr::tr("On Site Items")},
        {G::MasterSaved, 50, "menuMasterDefaultNotes", "menuCallSheetFootnotesClicked",
         Tr::tr("Default Notes")},
    });
}

}  // namespace

}  // namespace tarvo

// The macro stands outside the namespaces, so the function is named through tarvo. That name also
// reaches into the unnamed namespace, but only within this source file, so the line has to stay in
// the same file as the function.
TARVO_SUBSYSTEM(35, "list editors", tarvo::registerListEditors)
