// Dialogue changes noted against a script paragraph: their finder, the text a change shows in a
// scene and its delete with its take links, twins of the action notes' own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/dialog_change.h"

#include <QString>

namespace kestrin {

// The live changes of the paragraph, unordered.
void retainDialogChangesForScriptPartUUID(Production& production, RecordList<DialogChange>& list,
                                          const QString& scriptPartUUID);

// The change's text within the scene: its slate-and-take list, the place label for a change
// placed relative to its word, and the link word; "" when no linked take has a keeper clip.
QString slatesTakesForDialogChange(Production& production, const DialogChange& change,
                                   const QString& sceneUUID);
// Soft-deletes the change, then its live take links, under one new delete group in one unit of
// work. Answers whether that was kept; a failure changes nothing (logged).
bool deleteDialogChange(Production& production, const QString& dialogChangeUUID);

}  // namespace kestrin
