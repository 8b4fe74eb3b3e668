// What a scene version reaches beyond its row: the title and date of its script revision, its
// character lists with their on-screen marks, and the two copies that carry a scene's dependent
// rows (scene notes, credits and character links; breakdown) over to another scene version.

#pragma once

#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// "<revision title> - <revision date in the short date style>", or the title alone.
QString revisionWithDate(const Scene& scene);
// The scene's character numbers by number, each followed by "," (on screen), "(os)," (off
// screen) or "(<NONSPEAKINGSHORT>)," (non-speaking), with the commas at both ends trimmed:
// "1,4(os),7(ns)".
QString characterNumbersInScene(const Scene& scene);
// The same with names and the marks ",", " (os),", " (ns),": "JOE,ANN (os),MAN (ns)".
QString characterNamesInScene(const Scene& scene);

// Makes the target (whose key and production are set) a copy of the source: the source's columns
// but the key, DeletedFlag and PlaceholderSceneFlag through the setters (the target itself is not
// written), and new rows for the target of each of the source's scene notes (filing the same
// Notes), credits and character links. The source's records stay as they are. One transaction;
// false (no rows added) when a write failed.
bool copyFromScene(Scene& target, const Scene& source);
// Merges into the target the breakdown sections of the source that the current user's department
// owns: missing sections, elements not booked in the target section yet, and notes whose text the
// target section lacks (ignoring case). A section made for the target is owned by the same
// department, so a second merge finds it. One transaction; false (nothing added) on a failure.
bool copyBreakdownFromScene(Scene& target, const Scene& source);

}  // namespace kestrin
