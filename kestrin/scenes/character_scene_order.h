// The order of characters by prominence: more scenes first, then more dialogue paragraphs, then
// the numbers. Sorting a list reads each character's counts once (the scene counts in one grouped
// query), not once per comparison.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QHash>
#include <QString>

namespace kestrin {

// The comparison of two characters, reading their counts afresh: -1 when the first is more
// prominent, 1 when less; on equal counts sortByCharacterNumber.
int sortByScenesDialogue(const Character& first, const Character& second);
// Sorts the list with that comparison (the shared stable merge sort).
void sortCharactersByScenesDialogue(Production& production, RecordList<Character>& list);
// The same with the scene counts of totalScenesForCharacters read already (a character without an
// entry has none).
void sortCharactersByScenesDialogue(Production& production, RecordList<Character>& list,
                                    const QHash<QString, qint64>& sceneCounts);

}  // namespace kestrin
