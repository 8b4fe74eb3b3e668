// A crew member's strip rows following the member to another department on a real file: only
// rows on the unit's boards whose strip has a section of that department move, together or not at
// all.

#include "kestrin/strips/strip_crew_department_move.h"

#include "kestrin/core/unit_of_work.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class CrewMoveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        file.execute(
            "INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID) VALUES ('board', 'unit'), "
            "('other-board', 'other-unit')");
        // Strips s1 and s2 have a sound section; s3 has none.
        file.execute(
            "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) "
            "VALUES ('s1-camera', 's1', 'camera'), ('s1-sound', 's1', 'sound'), "
            "('s2-camera', 's2', 'camera'), ('s2-sound', 's2', 'sound'), "
            "('s3-camera', 's3', 'camera')");
        file.execute(
            "INSERT INTO tblStripBoardStripDepartmentParticipant "
            "(StripBoardStripDepartmentParticipantUUID, StripBoardUUID, StripDepartmentUUID, "
            "ParticipantUUID) VALUES ('r1', 'board', 's1-camera', 'ann'), "
            "('r2', 'board', 's2-camera', 'ann'), ('r3', 'board', 's3-camera', 'ann'), "
            "('r4', 'other-board', 's1-camera', 'ann')");
    }
    bool moveToSound() {
        UnitOfWork work(file.production());
        return moveStripCrewRowsToDepartment(file.production(), QStringLiteral("ann"),
                                             QStringLiteral("unit"), QStringLiteral("sound"),
                                             work) &&
               work.commit();
    }
    QString sections() {
        return file.queryText(
            "SELECT group_concat(StripDepartmentUUID, ' ') FROM (SELECT * FROM "
            "tblStripBoardStripDepartmentParticipant ORDER BY "
            "StripBoardStripDepartmentParticipantUUID)");
    }

    tarvo::test::ProductionFile file;
};

TEST_F(CrewMoveFixture, RowsOnTheUnitsBoardsMoveWhereTheStripHasTheSection) {
    ASSERT_TRUE(moveToSound());
    EXPECT_EQ(sections(), QStringLiteral("s1-sound s2-sound s3-camera s1-camera"));
}

TEST_F(CrewMoveFixture, AWriteRefusedPartWayMovesNoRow) {
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripBoardStripDepartmentParticipant "
        "WHEN NEW.StripBoardStripDepartmentParticipantUUID = 'r2' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(moveToSound());
    EXPECT_EQ(sections(), QStringLiteral("s1-camera s2-camera s3-camera s1-camera"));
}

}  // namespace
}  // namespace kestrin
