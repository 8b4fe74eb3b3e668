/*
 * Builds the route to the characters window from its identifier and a translated title pattern.
 */
#include "app/characters/character_view_routes.h"

#include <QCoreApplication>
#include "app/characters/tr.h"

namespace tarvo {

WindowRoute charactersWindowRoute() {
    WindowRoute route;
    route.setWindow(kCharactersWindow);
    route.title = characters::Tr::tr("%1 - Characters");
    return route;
}

}  // namespace tarvo
