// The set window's route: how a list of sets opens the window of one of them, with the sets it
// steps through and the place it was opened from.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>

namespace tarvo {

inline constexpr WindowIdentifier kLocationsWindow{"Locations", "locationsWindowController",
                                                   "LocationsWindowController"};
inline constexpr WindowIdentifier kDefaultAttachmentsWindow{"DefaultAttachments",
                                                            "defaultAttachmentsWindowController",
                                                            "DefaultAttachmentsWindowController"};
inline constexpr WindowIdentifier kSetWindow{"Set", "setWindowController", "SetWindowController"};

// The route's argument names, read by the set window.
inline constexpr char kSetArgumentSceneLocation[] = "sceneLocationUUID";
inline constexpr char kSetArgumentSceneLocations[] = "sceneLocations";
inline constexpr char kSetArgumentFrom[] = "from";

// A set window found open for the same set and place is brought forward.
WindowRoute setWindowRoute(const QString& sceneLocationUUID, const QStringList& sceneLocations,
                           const QString& from);

}  // namespace tarvo
