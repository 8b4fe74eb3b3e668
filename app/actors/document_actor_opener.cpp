/*
 * Builds the callback that turns an actor and the listed keys into a window route and hands it to
 * the document. The callback can outlive the document, so it holds a QPointer, which turns null
 * when the document is destroyed.
 */
#include "app/actors/document_actor_opener.h"

#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/shell/document.h"
#include "kestrin/records/actor.h"

#include <QPointer>

namespace tarvo {

ActorsViewController::ActorOpener documentActorOpener(Document* document) {
    return [document = QPointer<Document>(document)](const kestrin::ActorPtr& actor,
                                                     const QStringList& keys, bool added) {
        if (!document || !actor) {
            return;
        }
        WindowRoute route = actorWindowRoute(actor->actorUUID(), false);
        route.arguments.insert(QLatin1String(ActorViewController::kActorsListArgument), keys);
        // The argument is left out, not set to false, for an existing actor.
        if (added) {
            route.arguments.insert(QLatin1String(ActorViewController::kAddingArgument), true);
        }
        document->openWindow(route);
    };
}

}  // namespace tarvo
