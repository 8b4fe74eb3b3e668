/*
 * Packs a set's key, the keys to step through and the list's name into a route, under the argument
 * names SetWindow::setRouteArguments reads.
 */
#include "app/locations/set_window_route.h"

namespace tarvo {

WindowRoute setWindowRoute(const QString& sceneLocationUUID, const QStringList& sceneLocations,
                           const QString& from) {
    WindowRoute route;
    route.setWindow(kSetWindow);
    route.key = sceneLocationUUID;
    // The name travels twice: here for matching open windows, and below for the window's title.
    route.listTitle = from;
    route.matchListTitle = true;
    route.arguments = {{QLatin1String(kSetArgumentSceneLocation), sceneLocationUUID},
                       {QLatin1String(kSetArgumentSceneLocations), sceneLocations},
                       {QLatin1String(kSetArgumentFrom), from}};
    return route;
}

}  // namespace tarvo
