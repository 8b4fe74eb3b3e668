/*
 * Builds the routes to the character editor, keyed by the character's UUID. The elements route
 * starts from the plain one and then changes how an open window is matched, so an argument added
 * to the plain route reaches both.
 */
#include "app/common/character_window_route.h"

namespace tarvo {

WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title) {
    WindowRoute route;
    route.setWindow(kCharacterWindow);
    route.key = characterUUID;
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QLatin1String(kEditorCharacterUUIDArgument), characterUUID},
                       {QLatin1String(kEditorCharacterUUIDsArgument), characterUUIDs},
                       {QLatin1String(kEditorListTitleArgument), title}};
    return route;
}

WindowRoute characterElementsWindowRoute(const QString& characterUUID,
                                         const QStringList& characterUUIDs, const QString& title) {
    WindowRoute route = characterWindowRoute(characterUUID, characterUUIDs, title);
    // Has to follow the call above, which sets this to true; the list title still travels in the
    // route and its arguments.
    route.matchListTitle = false;
    route.handToOpenWindow = true;
    route.arguments.insert(QLatin1String(kEditorElementsTabArgument), true);
    return route;
}

}  // namespace tarvo
