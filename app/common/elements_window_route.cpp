// The elements window's route.

#include "app/common/elements_window_route.h"

#include "app/common/tr.h"

namespace tarvo {

WindowRoute elementsWindowRoute(const QString& elementUUID) {
    WindowRoute route;
    route.setWindow(kElementsWindow);
    // The %1 is still unfilled in the route this returns.
    route.title = common::Tr::tr("%1 - Elements");
    route.handToOpenWindow = true;
    if (!elementUUID.isEmpty()) {
        // Without an element the arguments stay as they were, rather than carrying an empty key.
        route.arguments = {{kElementsRouteElementUUIDKey, elementUUID}};
    }
    return route;
}

}  // namespace tarvo
