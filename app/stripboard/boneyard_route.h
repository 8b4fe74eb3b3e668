// The boneyard's route: how a board's schedule opens the window of the board's unscheduled strips.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kUnscheduledWindow{"Unscheduled", "unscheduledWindowController",
                                                     "UnscheduledWindowController"};

// The key of the boneyard route's argument that names the board.
inline const QString kBoneyardRouteStripBoardUUIDKey = QStringLiteral("stripBoardUUID");

// The boneyard of a board, one window per board, titled with the file's and the board's names.
WindowRoute boneyardWindowRoute(const QString& stripBoardUUID, const QString& stripBoardTitle);

}  // namespace tarvo
