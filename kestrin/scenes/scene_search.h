// Scene search: the current scenes that match what the user typed into the scenes view, either
// in the scenes' own data (INT/EXT, set, day/night, page, story day, length, notes, characters) or
// in the script text. Found scenes join the caller's list with one use each and carry what was
// found: the labels of the matching fields (matchesFound, criteriaMatch) or, for the script text,
// one in-memory StripScriptPart per place found (stripScriptPartsWithCriteriaMatch), never saved.
// The script text search reads what the user typed as a LIKE pattern of SQLite: "%" stands for
// any run, "_" for any one character, and among current scenes an apostrophe for any run too.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// Appends the candidate scenes (current or older, of every episode or of one) that have a live
// paragraph whose upper-cased text is LIKE "%<text>%", in candidate order; one use per entry,
// also for a scene the list holds already. The current-scene searches put "%" for each
// apostrophe of the text; the older-scene searches take the text as it is.
void retainCurrentScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                 const QString& text);
void retainCurrentScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                               RecordList<Scene>& list,
                                                               const QString& text,
                                                               const QString& episodeUUID);
void retainPreviousScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                  const QString& text);
void retainPreviousScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                                RecordList<Scene>& list,
                                                                const QString& text,
                                                                const QString& episodeUUID);

// The application code words that choose which notes the scene search reads: the notes attached
// to the scene, or its scene notes.
inline constexpr char kSearchNotesOfScene[] = "TARVO";
inline constexpr char kSearchSceneNotes[] = "OSKELAR";

// With a scene criterion, the current scenes whose data contains it (labels in matchesFound);
// otherwise, with a script text, the scenes of the script text search with the places found. Notes
// private to another participant than the production's current user are never searched.
void retainCurrentScenesSearchInScenesOrSearchInScriptTextForApp(Production& production,
                                                                 RecordList<Scene>& list,
                                                                 const QString& sceneCriterion,
                                                                 const QString& scriptText,
                                                                 const QString& application);

}  // namespace kestrin
