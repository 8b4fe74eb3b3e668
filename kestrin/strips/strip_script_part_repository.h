// The script paragraphs a partial strip covers (tblStripScriptPart) and the text ranges it holds
// within each (tblStripScriptPartSelection). An owner is a strip, or a scene note whose key stands
// in StripUUID. A strip without parts covers its scenes whole.
//
// Finders add live rows only, one use each, none twice, in no defined order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"

#include <QString>

namespace kestrin {

void retainStripScriptPartsForStripUUID(Production& production, RecordList<StripScriptPart>& list,
                                        const QString& stripUUID);
// The parts of every owner that point at the paragraph.
void retainStripScriptPartsForScriptPartUUID(Production& production,
                                             RecordList<StripScriptPart>& list,
                                             const QString& scriptPartUUID);
// The owner's soft-deleted parts as fresh records outside the cache.
void retainDeletedStripScriptPartsForStripUUID(Production& production,
                                               RecordList<StripScriptPart>& list,
                                               const QString& stripUUID);
// For each strip of the scene, its link to the paragraph that comes last in the script, when
// that link is live.
void retainLastStripScriptPartsForStripsLinkedToSceneUUID(Production& production,
                                                          RecordList<StripScriptPart>& list,
                                                          const QString& sceneUUID);
// The live strips of the scene (any department) that have no live script part; the caller's
// list is not searched for strips it holds already.
void retainStripsWithNoStripScriptPartsForSceneUUID(Production& production, RecordList<Strip>& list,
                                                    const QString& sceneUUID);
// Whether the owner has a live part; no (logged) when the count can't be read.
bool anyStripScriptPartsForStripUUID(Production& production, const QString& stripUUID);

// Soft-deletes every part of the owner with its selections, under the empty delete group, in one
// transaction. Gives whether it was all written (nothing is when not).
bool deleteStripScriptPartsForStripUUID(Production& production, const QString& stripUUID);
// Soft-deletes the part's live selections and then the part (when it is live) under the group,
// in one transaction; the records leave their caches.
bool deleteStripScriptPartUUID(Production& production, const QString& stripScriptPartUUID,
                               const QString& deleteGroupUUID);

// Gives the part a new, empty list of selections (its unsaved scriptPartSelections).
void initSpecialtyObjects(StripScriptPart& part);

// Copies StripUUID and ScriptPartUUID through the setters.
bool copyFromStripScriptPart(StripScriptPart& receiver, const StripScriptPart& source);
// Copies StripScriptPartUUID, RangeLocation, RangeLength and SelectedText through the setters;
// FullTextSelected keeps the receiver's value.
bool copyFromStripScriptPartSelection(StripScriptPartSelection& receiver,
                                      const StripScriptPartSelection& source);

// The live selections of a strip script part.
void retainStripScriptPartSelectionsForStripScriptPartUUID(
    Production& production, RecordList<StripScriptPartSelection>& list,
    const QString& stripScriptPartUUID);
// Its soft-deleted selections as fresh records outside the cache.
void retainDeletedStripScriptPartSelectionsForStripScriptPartUUID(
    Production& production, RecordList<StripScriptPartSelection>& list,
    const QString& stripScriptPartUUID);

}  // namespace kestrin
