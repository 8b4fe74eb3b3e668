// The slate of a new wild track, on a real file with the continuity tables.

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Each test adds shots with addShot and asks nextWildTrackSlate for the next free number. The
// continuity tables are created in SetUp, after the file is known to be open, because addShot
// inserts into tblShot.
class WildTrackSlate : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    }

    void addShot(const char* key, const char* slate, const char* type, int deleted = 0) {
        file.execute(
            "INSERT INTO tblShot (ShotUUID, Slates, ShotType, DeletedFlag) VALUES (?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(slate), QString::fromLatin1(type),
             QString::number(deleted)});
    }

    tarvo::test::ProductionFile file;
};

// Each row is passed over for its own reason: no leading number, another type, a type in different
// case, and the deleted flag.
TEST_F(WildTrackSlate, Is1001WithoutANumberedWildTrack) {
    EXPECT_EQ(nextWildTrackSlate(file.production()), QStringLiteral("1001"));
    addShot("shot-1", "W7", "Wild Track");
    addShot("shot-2", "2000", "Regular");
    addShot("shot-3", "3000", "wild track");
    addShot("shot-4", "4000", "Wild Track", 1);
    EXPECT_EQ(nextWildTrackSlate(file.production()), QStringLiteral("1001"));
}

// The answer is the largest number plus one, so the gap at 1002 is not filled. "1003B" does not
// disturb the result.
TEST_F(WildTrackSlate, FollowsTheLargestWildTrack) {
    addShot("shot-1", "1001", "Wild Track");
    addShot("shot-2", "1005", "Wild Track");
    addShot("shot-3", "1003B", "Wild Track");
    EXPECT_EQ(nextWildTrackSlate(file.production()), QStringLiteral("1006"));
}

// The stored number exceeds 32 bits. The answer is 2147483647 + 1, so the value is capped at the
// 32-bit maximum and the step is taken in a wider type.
TEST_F(WildTrackSlate, TheLargestNumberStepsWithoutOverflow) {
    addShot("shot-1", "99999999999", "Wild Track");
    EXPECT_EQ(nextWildTrackSlate(file.production()), QStringLiteral("2147483648"));
}

}  // namespace
}  // namespace kestrin
