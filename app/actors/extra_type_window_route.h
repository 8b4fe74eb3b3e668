// The extra-type editor's route: how any view opens the window of an extra type, with the list it
// steps through and that list's name, and the argument keys the window reads back.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>

namespace tarvo {

inline constexpr WindowIdentifier kExtraTypeWindow{"ExtraType", "extraTypeWindowController",
                                                   "ExtraTypeWindowController"};

inline constexpr char kExtraTypeUUIDArgument[] = "extraTypeUUID";
inline constexpr char kExtraTypeUUIDsArgument[] = "extraTypeUUIDs";
inline constexpr char kExtrasFromArgument[] = "title";

// One window per extra type and list name; an empty list and name for extras casting.
WindowRoute extraTypeWindowRoute(const QString& extraTypeUUID, const QStringList& extraTypeUUIDs,
                                 const QString& extrasFrom);

}  // namespace tarvo
