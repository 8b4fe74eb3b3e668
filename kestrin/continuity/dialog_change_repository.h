// Dialogue changes noted against a script paragraph: their finder and orders, the text a change
// shows in a scene, the versions of a paragraph's dialogue, the changes the lined script shows and
// a change's delete with its take links, twins of the action notes' own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/dialog_change.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace kestrin {

// The live changes of the paragraph, unordered.
void retainDialogChangesForScriptPartUUID(Production& production, RecordList<DialogChange>& list,
                                          const QString& scriptPartUUID);

// By the paragraphs' page order (a paragraph of no live row counts 0; read through each change's
// owner), then ScriptPartVersion (unassigned 0 first), then LinkWordRangeLocation: -1 or 1, never
// 0, so sort only with the merge sort.
int sortByScriptPartScriptPartVersionChangeType(const DialogChange& first,
                                                const DialogChange& second);
// The same without the paragraphs.
int sortByScriptPartVersionLinkLocation(const DialogChange& first, const DialogChange& second);

// The change's text within the scene (dialogChangeText): its slate-and-take list introduced by its
// change type; "" when no linked take has a keeper clip.
QString slatesTakesForDialogChange(Production& production, const DialogChange& change,
                                   const QString& sceneUUID);
// Soft-deletes the change, then its live take links, under one new delete group in one unit of
// work. Answers whether that was kept; a failure changes nothing (logged).
bool deleteDialogChange(Production& production, const QString& dialogChangeUUID);

// The paragraph's first live change, in the finder's order, of ChangeType 4 or -1 at the version:
// the record of that version of its dialogue; none without one. No use is counted for the caller.
DialogChangePtr originalDialogChangeVersion(Production& production, qint64 version,
                                            const QString& scriptPartUUID);
// Gives the paragraph's live changes that have no version yet (and a ChangeType other than -1) the
// version, saved in one unit of work. Answers whether every save happened; a failure changes
// nothing, in the file or the records (logged).
bool setDialogChangeVersion(Production& production, qint64 version, const QString& scriptPartUUID);
// Appends to the list the changes the lined script shows for the paragraphs: paragraph by
// paragraph in the given order, each paragraph's by version and link location, those whose
// IncludeOnLinedScriptFlag is 1; nothing unless the setting
// OSKELARShowDialogueChangesOnLinedScriptFlag is 1. No use is counted for the caller (who gives
// none back); a change the list holds already is appended again.
void dialogChangesForScriptParts(Production& production, RecordList<DialogChange>& list,
                                 const RecordList<ScriptPart>& scriptParts);

}  // namespace kestrin
