// The cast of a strip (tblStripCharacter): one row links a strip to a character, with the
// character's preparation time and notes for that strip. The finders, the removal of a character
// from a strip, the copy that strip duplication uses, and the three orders of rows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_character.h"

#include <QString>

namespace kestrin {

// Each adds live rows, one use each, none twice, in no order.
void retainStripCharactersForStripUUID(Production& production, RecordList<StripCharacter>& list,
                                       const QString& stripUUID);
void retainStripCharactersForCharacterUUID(Production& production, RecordList<StripCharacter>& list,
                                           const QString& characterUUID);
void retainStripCharactersForCharacterUUIDForStripUUID(Production& production,
                                                       RecordList<StripCharacter>& list,
                                                       const QString& characterUUID,
                                                       const QString& stripUUID);
// The character's rows on strips placed on live days of the board.
void retainStripCharactersForCharacterUUIDInStripBoardUUID(Production& production,
                                                           RecordList<StripCharacter>& list,
                                                           const QString& characterUUID,
                                                           const QString& stripBoardUUID);
// The strip's soft-deleted rows as fresh records outside the cache (restoring a strip).
void retainDeletedStripCharactersForStripUUID(Production& production,
                                              RecordList<StripCharacter>& list,
                                              const QString& stripUUID);

// Soft-deletes every live row of the character on the strip under the empty delete group; gives
// whether every delete was written.
bool deleteCharacterUUIDFromStrip(Production& production, const QString& characterUUID,
                                  const QString& stripUUID);

// Takes the other row's strip, character, preparation time and notes (marked dirty).
bool copyFromStripCharacter(StripCharacter& target, const StripCharacter& source);

// By the characters' names without regard to case.
int sortByCharacterName(Production& production, const StripCharacter& receiver,
                        const StripCharacter& other);
// By the characters' numbers (the leading number, then the rest).
int sortByCharacterNumber(Production& production, const StripCharacter& receiver,
                          const StripCharacter& other);
// By where the strips stand in the schedule: phase, then board, day and place on the day.
int sortByPhaseSchedule(Production& production, const StripCharacter& receiver,
                        const StripCharacter& other);

}  // namespace kestrin
