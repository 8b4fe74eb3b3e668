// How a window subsystem plugs itself into the shell: each app/<subsystem>/ folder has one
// registration function that adds its window factories, commands and menu items, and names it
// once with TARVO_SUBSYSTEM in its own source file. The shell runs every registration at the
// start of a run, so nothing central changes when a subsystem is added.

#pragma once

#include <QStringList>

namespace tarvo {

class ApplicationServices;
class CommandRegistry;
class MainMenu;
class WindowRegistry;

// What a registration function works with; every reference outlives the run's windows. A
// registration only records: factories and handlers may keep `services` and use it later, but
// nothing of it is used while the registration runs. A window subsystem typically
//   - registers its windows under the identifiers its own headers declare (a WindowIdentifier,
//     which its routes use too): windows.registerFactory(kStripBoardWindow,
//     [&services](Document* document) { return new StripBoardWindow(services, *document); });
//     each such window implements RoutedWindow;
//   - registers the commands of the menu items it answers: commands.addWindowCommand(
//     "stripboardsMenuClicked", route), or addProductionCommand / addApplicationCommand;
//   - declares the menu items of its commands, each with its group, place, title and who may use
//     it: menu.declare({MenuGroup::ProductionSchedule, 10, "menuStripboards",
//     "stripboardsMenuClicked", title}).
struct ShellRegistrar {
    ApplicationServices& services;
    WindowRegistry& windows;
    CommandRegistry& commands;
    MainMenu& menu;
};

using SubsystemRegistration = void (*)(ShellRegistrar& shell);

// The registration functions linked into the program. Adding happens while the program loads
// (static initialisation, through TARVO_SUBSYSTEM); running happens on the main thread.
class Subsystems {
public:
    // Adds a registration under its subsystem number (the order of building: the shell is 7) and
    // name; answers true so it can initialise a constant.
    static bool add(int number, const char* name, SubsystemRegistration registration);
    // Runs every registration, lowest subsystem number first, so a later subsystem may replace
    // what an earlier one registered under the same name.
    static void registerAll(ShellRegistrar& shell);
    // The names of the registered subsystems, in the order they run.
    static QStringList names();
};

}  // namespace tarvo

// Names a subsystem's registration function; use once, at namespace scope of one source file of
// the subsystem's folder. The flag's name is unique per use, so sources compiled together in one
// batch keep theirs apart.
#define TARVO_SUBSYSTEM_JOIN_NAMES(first, second) first##second
#define TARVO_SUBSYSTEM_NAME(first, second) TARVO_SUBSYSTEM_JOIN_NAMES(first, second)
#define TARVO_SUBSYSTEM(number, name, registration)                                  \
    namespace {                                                                      \
    [[maybe_unused]] const bool TARVO_SUBSYSTEM_NAME(kSubsystemAdded, __COUNTER__) = \
        ::tarvo::Subsystems::add(number, name, registration);                        \
    }
