// Picked people made crew of a unit on a real file: a membership with its roles in the order
// given and the notification for each person once after commit, or, when a write is refused
// part-way, no row and no notification.

#include "kestrin/strips/crew_picks.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "support/files/production_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The recorder is built from the file's production, so file has to stay declared before heard:
// members are constructed in declaration order and destroyed in reverse, which also lets the
// recorder go before the file.
class CrewPicksTest : public ::testing::Test {
protected:
    void SetUp() override {
        file.execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName) VALUES ('ann', 'Ann')");
    }

    bool addAnn() {
        CrewPick pick;
        pick.participant = getRecordForUUID<Participant>(file.production(), QStringLiteral("ann"));
        pick.unitUUID = QStringLiteral("unit");
        pick.departmentUUID = QStringLiteral("sound");
        pick.titleUUID = QStringLiteral("mixer");
        // The higher role type comes first on purpose, so that roles stored in order of value
        // would read "1,3" and not the expected "3,1".
        pick.roleTypes = {3, 1};
        UnitOfWork work(file.production());
        CrewPickWrites writes;
        // The chain stops at the first false. When addCrewPicks fails, commit is not reached and
        // work goes out of scope uncommitted.
        return addCrewPicks(file.production(), nullptr, {pick}, work, &writes) &&
               writes.members == 1 && work.commit();
    }
    qint64 count(const char* sql) { return file.queryInteger(sql); }

    tarvo::test::ProductionFile file;
    tarvo::test::SignalRecorder<CrewChanges, const QString&> heard{
        file.production().changes<CrewChanges>(), &CrewChanges::unitParticipantAddedRemoved};
};

TEST_F(CrewPicksTest, AMembershipWithItsRolesAndOneNotification) {
    ASSERT_TRUE(addAnn());
    EXPECT_EQ(file.queryText("SELECT UnitUUID || '/' || DepartmentUUID || '/' || "
                             "DepartmentParticipantTitleUUID FROM tblUnitParticipant WHERE "
                             "ParticipantUUID = 'ann'"),
              QStringLiteral("unit/sound/mixer"));
    // The inner query sorts by rowid, that is by insertion, before group_concat joins the values.
    EXPECT_EQ(
        file.queryText("SELECT group_concat(UnitRoleType) FROM (SELECT r.UnitRoleType FROM "
                       "tblUnitParticipantRole r JOIN tblUnitParticipant m ON "
                       "m.UnitParticipantUUID = r.UnitParticipantUUID WHERE m.ParticipantUUID "
                       "= 'ann' ORDER BY r.rowid)"),
        QStringLiteral("3,1"));
    EXPECT_EQ(heard.count(), 1);
    EXPECT_EQ(heard.countOf(QStringLiteral("ann")), 1);
}

TEST_F(CrewPicksTest, ARoleRefusedPartWayLeavesNoMembership) {
    // The trigger refuses only role type 1, the second of ann's roles, so the failure comes after
    // the work has begun.
    file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblUnitParticipantRole WHEN NEW.UnitRoleType = 1 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Role rows do not name the participant, and a join would miss a role whose membership is
    // gone. Comparing the whole table's count before and after catches such a row too.
    const qint64 rolesBefore = count("SELECT COUNT(*) FROM tblUnitParticipantRole");
    EXPECT_FALSE(addAnn());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = 'ann'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUnitParticipantRole"), rolesBefore);
    EXPECT_EQ(heard.count(), 0);
}

}  // namespace
}  // namespace kestrin
