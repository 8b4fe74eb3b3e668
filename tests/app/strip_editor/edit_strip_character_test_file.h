// The strip character editor's tests: a character of the strips fixture's production on a strip,
// with its preparation minutes and notes.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip_character.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {

// Adds character "3 ANNA" to the strip; answers the cached strip character.
inline kestrin::StripCharacterPtr addAnnaToStrip(StripsFixture& f, const QString& stripUUID,
                                                 qint64 prepMinutes, const QString& notes) {
    auto character = std::make_shared<kestrin::Character>();
    character->setProductionUUID(f.production().productionUUID());
    character->setCharacterNumber(QStringLiteral("3"));
    character->setCharacterName(QStringLiteral("ANNA"));
    EXPECT_TRUE(character->insertIntoDatabase(f.production(), true));
    auto link = std::make_shared<kestrin::StripCharacter>();
    link->setStripUUID(stripUUID);
    link->setCharacterUUID(character->characterUUID());
    link->setPrepMinutes(prepMinutes);
    link->setNotes(notes);
    EXPECT_TRUE(link->insertIntoDatabase(f.production(), true));
    return kestrin::getRecordForUUID<kestrin::StripCharacter>(f.production(), link->key());
}

// The stored preparation minutes and notes of the strip character.
inline qint64 storedPrepMinutes(StripsFixture& f, const QString& stripCharacterUUID) {
    return f.file().queryInteger(
        "SELECT PrepMinutes FROM tblStripCharacter WHERE StripCharacterUUID = ?",
        {stripCharacterUUID});
}
inline QString storedNotes(StripsFixture& f, const QString& stripCharacterUUID) {
    return f.file().queryText("SELECT Notes FROM tblStripCharacter WHERE StripCharacterUUID = ?",
                              {stripCharacterUUID});
}

}  // namespace tarvo::test
