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

}  // namespace tarvo
