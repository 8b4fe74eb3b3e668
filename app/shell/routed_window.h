// The interface of a window that its production's document opens through a route: the document
// hands it what the route is about and refreshes it once it is shown.

#pragma once

#include <QVariantMap>

namespace tarvo {

// A window registered for routing implements this next to its widget class; the document reaches
// it by this type, so a misspelt operation is a compile error rather than a call that never runs.
class RoutedWindow {
public:
    virtual ~RoutedWindow() = default;
    // A new window gets the route's arguments once, before it is shown.
    virtual void setRouteArguments(const QVariantMap& arguments) = 0;
    // A new window, after it was first shown (when the route asks for it). A window found open
    // again is not refreshed.
    virtual void refreshView() = 0;
    // A window found open for a route marked handToOpenWindow gets the arguments this way.
    virtual void routeRepeated(const QVariantMap& arguments) { Q_UNUSED(arguments); }
};

}  // namespace tarvo
