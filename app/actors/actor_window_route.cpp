#include "app/actors/actor_window_route.h"

namespace tarvo {

WindowRoute actorWindowRoute(const QString& actorUUID, bool showMissingEmailMessage) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Actor");
    route.identifier = QStringLiteral("actorWindowController");
    route.className = QStringLiteral("ActorWindowController");
    route.key = actorUUID;
    route.arguments = {{QLatin1String(kActorUUIDArgument), actorUUID},
                       {QLatin1String(kShowMissingEmailMessageArgument), showMissingEmailMessage}};
    return route;
}

}  // namespace tarvo
