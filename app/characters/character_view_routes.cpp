#include "app/characters/character_view_routes.h"

#include <QCoreApplication>
#include "app/characters/tr.h"

namespace tarvo {

WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Character");
    route.identifier = QStringLiteral("characterWindowController");
    route.className = QStringLiteral("CharacterWindowController");
    route.key = characterUUID;
    route.listTitle = title;
    route.matchListTitle = true;
    route.arguments = {{QLatin1String(kEditorCharacterUUIDArgument), characterUUID},
                       {QLatin1String(kEditorCharacterUUIDsArgument), characterUUIDs},
                       {QLatin1String(kEditorListTitleArgument), title}};
    return route;
}

WindowRoute charactersWindowRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("Characters");
    route.identifier = QStringLiteral("charactersWindowController");
    route.className = QStringLiteral("CharactersWindowController");
    route.title = characters::Tr::tr("%1 - Characters");
    return route;
}

}  // namespace tarvo
