// The windows of a production that the scenes window opens through its document: the character
// window (with the list it steps through and its title), the characters window, the strip window
// and the location window. A window nobody has registered yet is answered by the document as not
// available.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>

namespace tarvo {

WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title);
WindowRoute charactersWindowRoute();
WindowRoute stripWindowRoute(const QString& stripUUID, const QStringList& stripUUIDs,
                             const QString& title);
WindowRoute locationWindowRoute(const QString& locationUUID);

}  // namespace tarvo
