/*
 * Turns a shoot day's or a character's UUID into a bound query on tblCharacterOnSet and hands it
 * to retainRecords, which fills the caller's list.
 */
#include "kestrin/cast/character_on_set_repository.h"

namespace kestrin {

namespace {

// Neither text tests DeletedFlag, so the header's promise of live rows rests on retainRecords.
const FinderText kForDay(
    "SELECT CharacterOnSetUUID FROM tblCharacterOnSet WHERE StripBoardDayUUID = ?");
const FinderText kOnSetForCharacter(
    "SELECT CharacterOnSetUUID FROM tblCharacterOnSet WHERE CharacterUUID = ?");

}  // namespace

void retainCharacterOnSetsForStripBoardDayUUID(Production& production,
                                               RecordList<CharacterOnSet>& list,
                                               const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kForDay, {stripBoardDayUUID}));
}

void retainCharacterOnsetsForCharacterUUID(Production& production, RecordList<CharacterOnSet>& list,
                                           const QString& characterUUID) {
    retainRecords(production, list, Query(kOnSetForCharacter, {characterUUID}));
}

}  // namespace kestrin
