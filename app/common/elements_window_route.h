// The route that opens the elements window of a production, from its menu item or from an element
// picked in another view (the strip window's add-elements sheet). Every view that opens the
// elements window builds its route here.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kElementsWindow{"Elements", "elementsWindowController",
                                                  "ElementsWindowController"};

// The key of the element the window selects.
inline const QString kElementsRouteElementUUIDKey = QStringLiteral("elementUUID");

// The window selects the element when a key is given.
WindowRoute elementsWindowRoute(const QString& elementUUID = QString());

}  // namespace tarvo
