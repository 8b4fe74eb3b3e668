// Routes to the windows the scenes window opens.

#include "app/scenes/scene_window_routes.h"

#include <QCoreApplication>

namespace tarvo {

// Describes windows as WindowRoute values and opens none itself. Storyboard, identifier and class
// name say which window is meant, the key says which record it shows, and the arguments carry what
// the window starts with. The routes share no state, so they can be built in any order.
WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Character");
    route.identifier = QStringLiteral("characterWindowController");
    route.className = QStringLiteral("CharacterWindowController");
    route.key = characterUUID;
    route.listTitle = title;
    route.matchListTitle = true;
    // The record's key is given twice, as the route's key and among the arguments, and the two
    // must stay the same.
    route.arguments = {{QStringLiteral("characterUUID"), characterUUID},
                       {QStringLiteral("characterUUIDs"), characterUUIDs},
                       {QStringLiteral("title"), title}};
    return route;
}

// This window belongs to no single record, so the key and the arguments are left unset.
WindowRoute charactersWindowRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("Characters");
    route.identifier = QStringLiteral("charactersWindowController");
    route.className = QStringLiteral("CharactersWindowController");
    // The %1 is still in the title when the route is returned. The context is a plain string, so
    // translations must be filed under exactly this name.
    route.title = QCoreApplication::translate("tarvo::SceneWindowRoutes", "%1 - Characters");
    return route;
}

WindowRoute stripWindowRoute(const QString& stripUUID, const QStringList& stripUUIDs,
                             const QString& title) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Strip");
    route.identifier = QStringLiteral("stripWindowController");
    route.className = QStringLiteral("StripWindowController");
    route.key = stripUUID;
    // Unlike the character route, this one sets a list title but leaves matchListTitle at its
    // default.
    route.listTitle = title;
    route.arguments = {{QStringLiteral("stripUUID"), stripUUID},
                       {QStringLiteral("stripUUIDs"), stripUUIDs},
                       {QStringLiteral("title"), title}};
    return route;
}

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
