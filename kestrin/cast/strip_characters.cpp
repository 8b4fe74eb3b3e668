// The characters of a strip's cast rows in one query.

#include "kestrin/cast/strip_characters.h"

namespace kestrin {

namespace {

const FinderText kCharactersOfStrip(
    "SELECT DISTINCT c.CharacterUUID FROM tblStripCharacter s JOIN tblCharacter c ON "
    "c.CharacterUUID = s.CharacterUUID WHERE s.StripUUID = ? AND s.DeletedFlag = 0 AND "
    "c.DeletedFlag = 0");

}  // namespace

void retainCharactersForStripUUID(Production& production, RecordList<Character>& list,
                                  const QString& stripUUID) {
    retainRecords(production, list, Query(kCharactersOfStrip, {stripUUID}));
}

}  // namespace kestrin
