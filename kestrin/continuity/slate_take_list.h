// The slate-and-take list of an action note or a dialogue change within a scene: "12A:1,3 12B:2",
// or the text of "ALLTAKES" when the note names every take of the scene, the one rule of both; and
// the whole text each shows, framed its own way.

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

// A dialogue change's text within the scene: its take list without the trailing spaces, introduced
// by its ChangeType: -1 "SCRIPTED NOTEIN: ", 1 the link word and " NOTEIN: ", 2 "OMITTED NOTEIN: ",
// 3 "NOTEINSERTED ", the text of "NOTEON" (LinkWordPosition 1), "NOTEBEFORE" (3) or "NOTEAFTER"
// (0, 2, 4), ": ", the link word and " NOTEIN: " (nothing for another place), any other type
// nothing (each key through its display text). "" when no linked take has a keeper clip.
QString dialogChangeText(Production& production, const QStringList& linkedTakeUUIDs,
                         const QString& dialogChangeUUID, const QString& sceneUUID,
                         qint64 changeType, qint64 linkWordPosition, const QString& linkWord);

// The text of an action note within the scene: its take list (none for a first-shot note, which
// `withTakeList` false gives), then, for one placed relative to its word (ChangeType 1), the text
// of "NOTEBEFORE", "NOTEAFTER" or "NOTEON" (LinkWordPosition 3, 2, 1) and ": ", then the link word.
// "" when a take list is wanted and no linked take has a keeper clip.
QString linkedNoteText(Production& production, const QStringList& linkedTakeUUIDs,
                       const QString& linkedUUID, const QString& sceneUUID, bool withTakeList,
                       qint64 changeType, qint64 linkWordPosition, const QString& linkWord);

}  // namespace kestrin
