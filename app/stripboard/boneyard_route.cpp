#include "app/stripboard/boneyard_route.h"

#include "app/stripboard/tr.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboard::Tr;

}  // namespace

WindowRoute boneyardWindowRoute(const QString& stripBoardUUID, const QString& stripBoardTitle) {
    WindowRoute route;
    route.setWindow(kUnscheduledWindow);
    route.key = stripBoardUUID;
    // The file's name and the board's title, filled in together by the document.
    route.title = Tr::tr("%1 - Boneyard for %2 Stripboard");
    route.titleArgument = stripBoardTitle;
    route.arguments.insert(kBoneyardRouteStripBoardUUIDKey, stripBoardUUID);
    return route;
}

}  // namespace tarvo
