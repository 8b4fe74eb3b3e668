// Scene search: the current scenes that match what the user typed into the scenes view, either
// in the scenes' own data (INT/EXT, set, day/night, page, story day, length, notes, characters) or
// in the script text. Found scenes join the caller's list with one use each and carry what was
// found: the labels of the matching fields (matchesFound, criteriaMatch) or, for the script text,
// one in-memory StripScriptPart per place found (stripScriptPartsWithCriteriaMatch), never saved.
// What the user types is matched as text ("%" and "_" match only themselves), as the search text
// made of it (kestrin/core/search_text.h): bounded, without NUL, quotation marks straightened on
// both sides of the comparison.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// Appends the candidate scenes (current or older, of every episode or of one) that have a live
// paragraph whose text contains the search text, letter case aside, in candidate order; one use
// per entry, also for a scene the list holds already. A text that is empty once cleaned finds
// nothing.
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
