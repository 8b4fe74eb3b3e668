// Characters on set on a real file with the continuity tables: the finders by shoot day and by
// character leave soft-deleted rows out, and deleting a character leaves its rows.

#include "kestrin/cast/character_on_set_repository.h"

#include "cast_fixture.h"
#include "kestrin/cast/character_deletion.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::LogCapture;

// Neither key is checked against a character or a day, so a test may use a made-up one such as
// "bob". A failed insert is only reported, because ASSERT cannot be used in a function that
// returns a value.
QString markOnSet(CastFixture& f, const QString& dayUUID, const QString& characterUUID) {
    CharacterOnSet row;
    row.setStripBoardDayUUID(dayUUID);
    row.setCharacterUUID(characterUUID);
    EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
    return row.key();
}

TEST(CharactersOnSet, FindersByDayAndByCharacter) {
    CastFixture f;
    // The tables must exist before the first row is marked.
    SchedulingDatabaseTables::createInitialOskelarTables(f.production().database());
    const auto anna = f.addCharacter("1", "ANNA");
    const QString day = f.addDay(f.boardA, 1);
    markOnSet(f, day, anna->key());
    const QString gone = markOnSet(f, day, "bob");
    f.file().execute("UPDATE tblCharacterOnSet SET DeletedFlag = 1 WHERE CharacterOnSetUUID = ?",
                     {gone});

    LogCapture log;
    RetainedRecords<CharacterOnSet> onDay(f.production());
    retainCharacterOnSetsForStripBoardDayUUID(f.production(), onDay.list(), day);
    // Two rows were marked for the day and one was then flagged as deleted, so one is left.
    EXPECT_EQ(onDay.size(), 1u);
    RetainedRecords<CharacterOnSet> none(f.production());
    retainCharacterOnSetsForStripBoardDayUUID(f.production(), none.list(), "other-day");
    EXPECT_TRUE(none.empty());
    // A day without rows is an ordinary empty answer, so neither search may write to the log.
    EXPECT_TRUE(log.lines().isEmpty());

    ASSERT_TRUE(deleteCharacterUUID(f.production(), anna->key()));
    RetainedRecords<CharacterOnSet> ofAnna(f.production());
    // Anna herself is deleted by now, yet the search by her key still finds her row.
    retainCharacterOnsetsForCharacterUUID(f.production(), ofAnna.list(), anna->key());
    EXPECT_EQ(ofAnna.size(), 1u);
}

}  // namespace
}  // namespace kestrin
