// The actors' hook into the shell: the production's actors window (Production > Actors), the
// user's saved actors (Master > Saved Actors), which opens application-modal over the master
// database, and the actor and extra-type editors that the document's routes open.

#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/actors_view_controller.h"
#include "app/actors/extra_type_view_controller.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/records/actor.h"

#include <QCoreApplication>
#include <QPointer>
#include "app/actors/tr.h"

namespace tarvo {

namespace {

using actors::Tr;

void openMasterActor(ApplicationServices& services, const kestrin::MasterActorPtr& actor);

QWidget* newActorsWindow(ApplicationServices& services, Document* document) {
    kestrin::Production* production = document ? document->currentProduction() : nullptr;
    if (!production) {
        return nullptr;
    }
    auto* window = new ActorsViewController(production, services.masterData(),
                                            ActorsListUse::ProductionActors);
    window->setActorOpener([document = QPointer<Document>(document)](const kestrin::ActorPtr& actor,
                                                                     const QStringList& keys) {
        if (document && actor) {
            WindowRoute route = actorWindowRoute(actor->actorUUID(), false);
            route.arguments.insert(QLatin1String(ActorViewController::kActorsListArgument), keys);
            document->openWindow(route);
        }
    });
    window->setMasterActorOpener(
        [&services](const kestrin::MasterActorPtr& actor) { openMasterActor(services, actor); });
    return window;
}

// A saved actor's editor, application-modal over the master database.
void openMasterActor(ApplicationServices& services, const kestrin::MasterActorPtr& actor) {
    kestrin::MasterData* master = services.masterData();
    if (!master || !actor) {
        return;
    }
    auto* editor = new ActorViewController(nullptr, master);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->setMasterActor(actor);
    services.mainMenu().attachMenuBar(editor);
    editor->show();
}

void openSavedActors(ApplicationServices& services) {
    kestrin::MasterData* master = services.masterData();
    if (!master) {
        services.showMessage(Tr::tr("Saved Actors"),
                             Tr::tr("The saved actors can't be opened without the master "
                                    "preferences file."));
        return;
    }
    auto* window = new ActorsViewController(nullptr, master, ActorsListUse::SavedActors);
    window->setTarvoSystemUserUUID(services.currentUserTarvoSystemUserUUID());
    window->setMasterActorOpener(
        [&services](const kestrin::MasterActorPtr& actor) { openMasterActor(services, actor); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Tr::tr("Saved Actors"));
    window->setWindowModality(Qt::ApplicationModal);
    services.mainMenu().attachMenuBar(window);
    window->show();
}

void registerActors(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(
        QStringLiteral("Actors"), QStringLiteral("actorsWindowController"),
        [&services](Document* document) { return newActorsWindow(services, document); });
    shell.windows.registerFactory(
        QStringLiteral("Actor"), QStringLiteral("actorWindowController"),
        [&services](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            return production ? new ActorViewController(production, services.masterData())
                              : nullptr;
        });
    shell.windows.registerFactory(
        QStringLiteral("ExtraType"), QStringLiteral("extraTypeWindowController"),
        [](Document* document) -> QWidget* {
            kestrin::Production* production = document ? document->currentProduction() : nullptr;
            return production ? new ExtraTypeViewController(*production, document->baseFileName())
                              : nullptr;
        });
    shell.commands.addWindowCommand(
        QStringLiteral("actorsMenuClicked"),
        singleWindowRoute("Actors", "actorsWindowController", "ActorsWindowController",
                          Tr::tr("%1 - Actors")));
    shell.commands.addApplicationCommand(
        QStringLiteral("menuActorsClicked"),
        [&services](const QString&) { openSavedActors(services); });
    shell.menu.declareAll({
        {MenuGroup::ProductionBreakdown, 60, "menuActors", "actorsMenuClicked", Tr::tr("Actors")},
        {MenuGroup::MasterSaved, 20, "menuMasterActors", "menuActorsClicked",
         Tr::tr("Saved Actors")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(18, "actors", tarvo::registerActors)
