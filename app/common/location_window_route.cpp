#include "app/common/location_window_route.h"

namespace tarvo {

WindowRoute locationWindowRoute(const QString& locationUUID) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Location");
    route.identifier = QStringLiteral("locationWindowController");
    route.className = QStringLiteral("LocationWindowController");
    route.key = locationUUID;
    route.arguments = {{QStringLiteral("locationUUID"), locationUUID}};
    return route;
}

}  // namespace tarvo
