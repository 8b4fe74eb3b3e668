// The characters of a strip's cast rows on a real file: each live character of a live row of the
// strip once, none of another strip.

#include "kestrin/cast/strip_characters.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(CharactersOfStrip, TheLiveCharactersOfTheStripsLiveRowsOnceEach) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, DeletedFlag) "
        "VALUES ('anna', '1', 'ANNA', 0), ('bob', '2', 'BOB', 0), ('gone', '3', 'GONE', 1), "
        "('carl', '4', 'CARL', 0)");
    file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('r1', 's1', 'anna', 0), ('r2', 's1', 'anna', 0), "
        "('r3', 's1', 'bob', 1), ('r4', 's1', 'gone', 0), ('r5', 's2', 'carl', 0)");

    RetainedRecords<Character> characters(file.production());
    retainCharactersForStripUUID(file.production(), characters.list(), QStringLiteral("s1"));
    ASSERT_EQ(characters.list().size(), 1u);
    EXPECT_EQ(characters.list().front()->characterUUID(), QStringLiteral("anna"));
    EXPECT_EQ(characters.list().front()->userCount(), 1);
}

}  // namespace
}  // namespace tarvo::test
