// The slate-and-take list of an action note or a dialogue change within a scene: "12A:1,3 12B:2",
// or the text of "ALLTAKES" when the note names every take of the scene.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// For the shots of the scene by the start of their first take, and each shot's takes by number:
// the shot's slate text and a colon, then the number of each take that a link names and that has
// a keeper clip, comma-separated, shots separated by one space. The text of "ALLTAKES" instead
// when the links (`linkedUUID`, the note's or the change's key) name every live take of the
// scene. Ends in three spaces; "" when no linked take has a keeper clip.
QString slateTakeList(Production& production, const QStringList& linkedTakeUUIDs,
                      const QString& linkedUUID, const QString& sceneUUID);

}  // namespace kestrin
