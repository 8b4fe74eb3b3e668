/*
 * Builds the route that opens the extra-type editor: the UUID serves as the window's key and as an
 * argument, the list name as listTitle and as an argument for setRouteArguments to read back.
 */
#include "app/actors/extra_type_window_route.h"

namespace tarvo {

WindowRoute extraTypeWindowRoute(const QString& extraTypeUUID, const QStringList& extraTypeUUIDs,
                                 const QString& extrasFrom) {
    WindowRoute route;
    route.setWindow(kExtraTypeWindow);
    route.key = extraTypeUUID;
    route.listTitle = extrasFrom;
    route.matchListTitle = true;
    route.arguments = {{QLatin1String(kExtraTypeUUIDArgument), extraTypeUUID},
                       {QLatin1String(kExtraTypeUUIDsArgument), extraTypeUUIDs},
                       {QLatin1String(kExtrasFromArgument), extrasFrom}};
    return route;
}

}  // namespace tarvo
