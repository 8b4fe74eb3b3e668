// Routes of the windows the character views open.

#include "app/characters/character_view_routes.h"

#include <QCoreApplication>

namespace tarvo {

WindowRoute charactersListWindowRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("Characters");
    route.identifier = QStringLiteral("charactersWindowController");
    route.className = QStringLiteral("CharactersWindowController");
    route.title = QCoreApplication::translate("tarvo::CharacterViewRoutes", "%1 - Characters");
    return route;
}

WindowRoute characterEditorWindowRoute(const QString& characterUUID,
                                       const QStringList& characterUUIDs, const QString& title) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Character");
    route.identifier = QStringLiteral("characterWindowController");
    route.className = QStringLiteral("CharacterWindowController");
    route.key = characterUUID;
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QString::fromLatin1(kEditorCharacterUUIDArgument), characterUUID},
                       {QString::fromLatin1(kEditorCharacterUUIDsArgument), characterUUIDs},
                       {QString::fromLatin1(kEditorListTitleArgument), title}};
    return route;
}

}  // namespace tarvo
