/*
 * Describes the boneyard window of one stripboard as a route, whose key and argument are both the
 * board's UUID.
 */
#include "app/stripboards/boneyard/boneyard_route.h"

#include "app/stripboards/boneyard/unscheduled_view_controller.h"
#include "app/stripboards/tr.h"

#include <QCoreApplication>

namespace tarvo {

// The board's title goes in with replace because arg would fill the lowest marker, %1, which the
// document still needs.
WindowRoute boneyardWindowRoute(const QString& stripBoardUUID, const QString& stripBoardTitle) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Unscheduled");
    route.identifier = QStringLiteral("unscheduledWindowController");
    route.className = QStringLiteral("UnscheduledWindowController");
    route.key = stripBoardUUID;
    // "%1" is the file's name, filled in by the document.
    route.title = stripboards::Tr::tr("%1 - Boneyard for %2 Stripboard")
                      .replace(QLatin1String("%2"), stripBoardTitle);
    route.arguments.insert(UnscheduledViewController::kStripBoardUUIDArgument, stripBoardUUID);
    return route;
}

}  // namespace tarvo
