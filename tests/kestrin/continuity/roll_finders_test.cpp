// The camera-roll finders on a real file with the continuity tables: a taken number read from the
// file, a roll in use by live clips, and the last roll of each camera type.

#include "kestrin/continuity/roll_finders.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Runs the roll finders against a small set of rows that SetUp inserts afresh for each test
// through plain SQL. The two camera types have sort orders opposite to their names, so type-b
// comes before type-a in an ordered answer. The tests share these rows, so a change to one roll
// can shift the expectations of several tests.
class RollFinders : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        file.execute(
            "INSERT INTO tblCameraType (CameraTypeUUID, SortOrder) VALUES ('type-a', 2), "
            "('type-b', 1)");
        addRoll("roll-1", "type-a", "A1");
        addRoll("roll-2", "type-a", "A10");
        // A9 goes in after A10 and is also the greater text, so neither insertion order nor text
        // order would pick A10 as the last roll of type-a; only the number does.
        addRoll("roll-3", "type-a", "A9");
        addRoll("roll-4", "type-b", "B4");
        // The one deleted roll: B7 must neither count as taken nor be the last roll of type-b,
        // which leaves B4.
        addRoll("roll-5", "type-b", "B7", 1);
    }

    void addRoll(const char* key, const char* type, const char* number, int deleted = 0) {
        file.execute(
            "INSERT INTO tblCameraRoll (CameraRollUUID, CameraTypeUUID, RollNumber, DeletedFlag) "
            "VALUES (?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(type), QString::fromLatin1(number),
             QString::number(deleted)});
    }

    bool taken(const char* number, const char* type, const char* ignored) {
        return cameraRollAlreadyUsed(file.production(), QString::fromLatin1(number),
                                     QString::fromLatin1(type), QString::fromLatin1(ignored));
    }

    tarvo::test::ProductionFile file;
};

TEST_F(RollFinders, ATakenNumberIsReadFromTheFileNotTheCache) {
    EXPECT_TRUE(taken("A1", "type-a", ""));
    // The third argument names a roll to leave out, so roll-1 does not clash with its own number.
    EXPECT_FALSE(taken("A1", "type-a", "roll-1"));
    EXPECT_FALSE(taken("A1", "type-b", ""));
    // The match respects case.
    EXPECT_FALSE(taken("a1", "type-a", ""));
    EXPECT_FALSE(taken("B7", "type-b", ""));
}

TEST_F(RollFinders, ARollIsUsedByLiveClipsOnly) {
    file.execute(
        "INSERT INTO tblClip (ClipUUID, CameraRollUUID, DeletedFlag) VALUES ('clip-1', 'roll-1', "
        "1), ('clip-2', 'roll-2', 0)");
    EXPECT_FALSE(cameraRollUsed(file.production(), QStringLiteral("roll-1")));
    EXPECT_TRUE(cameraRollUsed(file.production(), QStringLiteral("roll-2")));
}

TEST_F(RollFinders, TheLastRollOfEachTypeInTypeOrder) {
    const RecordList<CameraRoll> last = lastCameraRolls(file.production());
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0]->cameraRollUUID(), QStringLiteral("roll-4"));
    EXPECT_EQ(last[1]->cameraRollUUID(), QStringLiteral("roll-2"));
    // A type with no rolls answers a null pointer.
    EXPECT_FALSE(lastCameraRollForCameraType(file.production(), QStringLiteral("type-c")));
    const CameraRollPtr byNumber = cameraRollForRollNumber(file.production(), QStringLiteral("A9"));
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->cameraRollUUID(), QStringLiteral("roll-3"));
}

}  // namespace
}  // namespace kestrin
