// The character views' hook into the shell: the characters window of a production, and the
// command that locks or unlocks every character number after the user confirmed it, whose menu
// item always names the next action.

#include "app/characters/character_number_lock.h"
#include "app/characters/character_view_routes.h"
#include "app/characters/character_window.h"
#include "app/characters/characters_window.h"
#include "app/characters/extra_types_window.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/cast/character_numbers_lock.h"

#include <QAction>
#include <QCoreApplication>
#include "app/characters/tr.h"
#include "app/common/character_window_route.h"

namespace tarvo {

namespace {

using characters::Tr;

// Turns the lock to its opposite after a confirmation. The state is read once, before the
// question, so the title, the question and the value written all follow from the same reading.
void lockCharacterNumbersClicked(ApplicationServices& services, Document& document) {
    kestrin::Production* production = document.currentProduction();
    if (!production) {
        return;
    }
    const bool locked = kestrin::characterNumbersLocked(*production);
    auto* alert = new AlertViewController(
        locked ? QStringLiteral("unlockCharacters") : QStringLiteral("lockCharacters"),
        CharacterNumberLock::menuTitle(locked),
        locked ? Tr::tr("Are you sure you want to unlock the character numbers?")
               : Tr::tr("Are you sure you want to lock the character numbers?"),
        Tr::tr("Yes"), Tr::tr("No"), QString(), 1, 1);
    const AlertAnswer answer = services.showModalAlert(alert);
    // The alert is created here and stays owned here, so it is deleted as soon as the answer is
    // known, before any of the ways out below.
    delete alert;
    // Any answer but the first button leaves without writing.
    if (answer != AlertAnswer::First) {
        return;
    }
    // The unit of work starts only after the answer, so none is open while the alert waits for the
    // user.
    kestrin::UnitOfWork work(*production);
    // The commit is tried only when the setting was accepted. A failure of either step ends in the
    // same rollback and the same message.
    if (!kestrin::setCharacterNumbersLocked(*production, !locked, work) || !work.commit()) {
        work.rollback();
        services.showMessage(CharacterNumberLock::menuTitle(locked),
                             Tr::tr("The character numbers could not be changed. Nothing "
                                    "was changed."));
    }
}

void registerCharacterViews(ShellRegistrar& shell) {
    // The command's lambdas below run long after this function has returned and hold the services
    // by reference, so the services must outlive the registered command.
    ApplicationServices& services = shell.services;
    // Without a document or an open production the factory returns null and creates no window; the
    // other two factories keep the same rule.
    shell.windows.registerFactory(kCharactersWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new CharactersWindow(*production, document) : nullptr;
    });
    // The character editor gets only its factory here, with no command or menu item of its own.
    shell.windows.registerFactory(kCharacterWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new CharacterWindow(*production, document) : nullptr;
    });
    shell.commands.addWindowCommand(QStringLiteral("charactersMenuClicked"),
                                    charactersWindowRoute());
    shell.windows.registerFactory(kExtraTypesWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new ExtraTypesWindow(*production, document) : nullptr;
    });
    WindowRoute extras;
    extras.setWindow(kExtraTypesWindow);
    extras.title = Tr::tr("%1 - Extras");
    shell.commands.addWindowCommand(QStringLiteral("extraTypesMenuClicked"), extras);

    Command lock;
    lock.scope = Command::Scope::Production;
    lock.writesProduction = true;
    lock.runOnDocument = [&services](Document& document) {
        lockCharacterNumbersClicked(services, document);
    };
    // The item names the next action, read from the setting whenever the menu is shown.
    lock.validate = [&services](QAction* item) {
        Document* document = services.documentController().currentDocument();
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        // With no production there is no lock state to read, so the item keeps its last text and
        // the check answers false.
        if (!production) {
            return false;
        }
        // The text is set before the document gives its verdict, so the item names the right
        // action even when the document then refuses it.
        item->setText(CharacterNumberLock::menuTitle(kestrin::characterNumbersLocked(*production)));
        return document->validateMenuItem(item);
    };
    // The command is moved into the registry, so its fields have to be complete before this line.
    shell.commands.add(QStringLiteral("lockCharacterNumbersClicked"), std::move(lock));
    // Menu items find their commands by name, so the strings must match those registered above
    // letter for letter. The lock item's title here is only its starting text; the command's
    // validate replaces it with the current action.
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 40, "menuCharacters", "charactersMenuClicked",
         Tr::tr("Characters")},
        {MenuGroup::ProductionBreakdown, 50, "mnuSCLockCharacterNumbers",
         "lockCharacterNumbersClicked", Tr::tr("Lock Character Numbers"), QKeySequence::UnknownKey,
         MenuItemKind::Plain, MenuEnabling::WritesProduction},
        {MenuGroup::ProductionBreakdown, 70, "menuExtraTypes", "extraTypesMenuClicked",
         Tr::tr("Extras")},
        {MenuGroup::ProductionBreakdown, 80, "menuExtrasCasting", "extrasMenuClicked",
         Tr::tr("Extras Casting")},
    });
}

}  // namespace

}  // namespace tarvo

// The function sits in an unnamed namespace inside tarvo and can be named only within this source
// file, so the registration has to stand here, with the qualified name because it is outside
// tarvo.
TARVO_SUBSYSTEM(18, "characters", tarvo::registerCharacterViews)
