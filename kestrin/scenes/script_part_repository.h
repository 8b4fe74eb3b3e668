// Script parts: the paragraphs of one scene version in page order. Their ordering, the cue
// texts of a dialogue paragraph, the finders of a scene's parts, the count of a character's
// dialogue, and the delete of a paragraph with the strip, element and camera-line links that point
// at it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_part.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// -1 when the first part's PageOrder is smaller, else 1 (never 0).
int sortByPageOrder(const ScriptPart& first, const ScriptPart& second);
// Sorts parts into page order with the shared merge sort.
void sortScriptPartsByPageOrder(RecordList<ScriptPart>& parts);

// Takes every column but the key and DeletedFlag through the setters; nothing is saved.
void copyFromScriptPart(ScriptPart& target, const ScriptPart& source);
// The cue without its extension: "JOHN" for "JOHN (V.O.)"; the character before the first "("
// is always dropped.
QString characterOnly(const ScriptPart& part);
// The extension of the cue from its first "(": "(V.O.)" for "JOHN (V.O.)"; "" without one.
QString modifier(const ScriptPart& part);

// The scene version's live parts, in no defined order.
void retainScriptPartsForSceneUUID(Production& production, RecordList<ScriptPart>& list,
                                   const QString& sceneUUID);
// Live parts of live current scenes whose cue is the name or the name followed by " (" and an
// extension (the extension match ignores the case of ASCII letters); quotation marks count as
// their straight forms on both sides (straightenedQuotes), as the names an import makes have
// them. 0 when the query fails.
qint64 totalDialogueParagraphsForCharacter(Production& production, const QString& name);
// The same count for each of the names, read in one grouped query over the cues (for lists that
// need the count of every character); nothing when the query fails.
std::optional<QHash<QString, qint64>> totalDialogueParagraphsForCharacters(
    Production& production, const QStringList& names);
// Soft-deletes, under one new delete group and in one transaction, the paragraph's element
// selections, the strip links to it with their selections, the camera line parts that start at it,
// then the paragraph. False (and nothing deleted) when a write failed.
bool deleteScriptPartUUID(Production& production, const QString& scriptPartUUID);
// The largest ScriptPartVersion of the paragraph's live dialogue changes of change type -1 or 4;
// 0 when there is none.
qint64 maxVersionForScriptPart(Production& production, const QString& scriptPartUUID);

}  // namespace kestrin
