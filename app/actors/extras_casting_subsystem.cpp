// Extras casting's hook into the shell: Production > Extras Casting opens the document's one
// extras casting window, which opens extra types, actors and strips through the document's routes.

#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/document_actor_opener.h"
#include "app/actors/extra_type_window_route.h"
#include "app/actors/extras_casting_view_controller.h"
#include "app/actors/tr.h"
#include "app/common/strip_window_route.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>
#include <QPointer>

namespace tarvo {

namespace {

using actors::Tr;

// Builds the window only for a document with an open production and returns null otherwise. The
// window has no parent, so whoever asks for it takes it over. It knows no routes itself: each
// opener below turns the keys of a clicked row into a window of the same document.
QWidget* newExtrasCastingWindow(ApplicationServices& services, Document* document) {
    kestrin::Production* production = document ? document->currentProduction() : nullptr;
    if (!production) {
        return nullptr;
    }
    auto* window = new ExtrasCastingViewController(*production, services.masterData());
    // The openers are kept by the window and may be called long after this function returns. The
    // QPointer turns null once the document is destroyed, so a late click then does nothing.
    const QPointer<Document> owner(document);
    ExtrasCastingViewController::Openers openers;
    openers.extraType = [owner](const QString& extraTypeUUID) {
        if (owner) {
            owner->openWindow(extraTypeWindowRoute(extraTypeUUID, {}, QString()));
        }
    };
    openers.actor = [owner](const QString& actorUUID, const QStringList& actorUUIDs) {
        if (owner) {
            // The route itself names one actor. The list of actors from the clicked row's group
            // travels beside it as an extra argument, and it is empty when the row was not opened
            // by a double click.
            WindowRoute route = actorWindowRoute(actorUUID, false);
            route.arguments.insert(QLatin1String(ActorViewController::kActorsListArgument),
                                   actorUUIDs);
            owner->openWindow(route);
        }
    };
    openers.strip = [owner](const QString& stripUUID, bool sceneStrip, const QStringList& strips,
                            const QString& title, const QString& stripBoardUUID) {
        if (owner) {
            owner->openWindow(
                boardStripWindowRoute(stripUUID, sceneStrip, strips, title, stripBoardUUID));
        }
    };
    openers.pickerActor = documentActorOpener(document);
    window->setOpeners(std::move(openers));
    return window;
}

void registerExtrasCasting(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    // The factory runs later, whenever a window is wanted, so it captures the services by
    // reference, and they have to outlive the registry's use of it.
    shell.windows.registerFactory(kExtrasCastingWindow, [&services](Document* document) {
        return newExtrasCastingWindow(services, document);
    });
    shell.commands.addWindowCommand(
        QStringLiteral("extrasMenuClicked"),
        singleWindowRoute(kExtrasCastingWindow, Tr::tr("%1 - Extras Casting")));
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(18, "extras casting", tarvo::registerExtrasCasting)
