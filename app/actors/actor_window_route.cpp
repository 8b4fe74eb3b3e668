#include "app/actors/actor_window_route.h"

namespace tarvo {

WindowRoute actorWindowRoute(const QString& actorUUID, bool showMissingEmailMessage) {
    WindowRoute route;
    route.setWindow(kActorWindow);
    route.key = actorUUID;
    // An open window of the actor is handed the request too, for its e-mail reminder.
    route.handToOpenWindow = true;
    route.arguments = {{QLatin1String(kActorUUIDArgument), actorUUID},
                       {QLatin1String(kShowMissingEmailMessageArgument), showMissingEmailMessage}};
    return route;
}

}  // namespace tarvo
