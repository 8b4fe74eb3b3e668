/*
 * Builds both kinds of location route; the saved one starts from the plain one and replaces its
 * key and arguments.
 */
#include "app/common/location_window_route.h"

namespace tarvo {

WindowRoute locationWindowRoute(const QString& locationUUID) {
    WindowRoute route;
    route.setWindow(kLocationWindow);
    route.key = locationUUID;
    route.arguments = {{QStringLiteral("locationUUID"), locationUUID}};
    return route;
}

WindowRoute savedLocationWindowRoute(const QString& masterLocationUUID) {
    WindowRoute route = locationWindowRoute(QString());
    // The prefix keeps this key distinct from a plain route's key for the same UUID.
    route.key = QStringLiteral("MasterLocation:") + masterLocationUUID;
    route.arguments = {{QStringLiteral("masterLocationUUID"), masterLocationUUID}};
    return route;
}

}  // namespace tarvo
