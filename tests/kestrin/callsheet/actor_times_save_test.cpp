// An actor's call-sheet times saved on a real file: a stored bump still listed takes its listed
// amount, one no longer listed goes, and so does one added and removed again; a write refused
// part-way keeps the scheduled actor and its bumps as they were in the file and in memory.

#include "kestrin/callsheet/actor_times_save.h"

#include "call_sheet_fixture.h"
#include "kestrin/core/unit_of_work.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

class ActorTimesFixture : public CallSheetFixture {
public:
    ActorTimesFixture() : stored(production()) {
        file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, Notes) VALUES ('sa', 'day-1', 'actor-1', 1, 'before')");
        file().execute(
            "INSERT INTO tblEntityBump (EntityBumpUUID, EntityUUID, BumpUUID, Amount) VALUES "
            "('eb-kept', 'sa', 'b1', 10), ('eb-gone', 'sa', 'b2', 5), ('eb-added', 'sa', 'b3', 3)");
        scheduledActor = loadRecord<ScheduledActor>(production(), QStringLiteral("sa"));
        stored.retain(queryForKey(EntityBump::tableDef(), QStringLiteral("eb-kept")));
        stored.retain(queryForKey(EntityBump::tableDef(), QStringLiteral("eb-gone")));
        added = loadRecord<EntityBump>(production(), QStringLiteral("eb-added"));
        // The editor lists a copy of the kept bump with a new amount; the others were removed.
        auto keptCopy = loadRecord<EntityBump>(production(), QStringLiteral("eb-kept"));
        keptCopy->setAmount(20);
        listed = {keptCopy};
    }
    bool save() {
        scheduledActor->setNotes(QStringLiteral("after"));
        UnitOfWork work(production());
        return saveActorTimes(
                   ActorTimesSave{scheduledActor, nullptr, stored.list(), listed, {added}}, work) &&
               work.commit();
    }
    QString bumps() {
        return file().queryText(
            "SELECT group_concat(EntityBumpUUID || '=' || CAST(Amount AS INTEGER) || '/' || "
            "DeletedFlag, ' ') FROM (SELECT * FROM tblEntityBump ORDER BY EntityBumpUUID)");
    }

    ScheduledActorPtr scheduledActor;
    RetainedRecords<EntityBump> stored;
    EntityBumpPtr added;
    RecordList<EntityBump> listed;
};

TEST(ActorTimesSaveTest, ListedBumpsKeepTheirAmountsAndTheOthersGo) {
    ActorTimesFixture fixture;
    ASSERT_TRUE(fixture.save());
    EXPECT_EQ(fixture.bumps(), QStringLiteral("eb-added=3/1 eb-gone=5/1 eb-kept=20/0"));
    EXPECT_EQ(fixture.file().queryText("SELECT Notes FROM tblScheduledActor"),
              QStringLiteral("after"));
}

TEST(ActorTimesSaveTest, AWriteRefusedPartWayKeepsTheActorAndItsBumps) {
    ActorTimesFixture fixture;
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblEntityBump "
        "WHEN NEW.EntityBumpUUID = 'eb-gone' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(fixture.save());
    EXPECT_EQ(fixture.bumps(), QStringLiteral("eb-added=3/0 eb-gone=5/0 eb-kept=10/0"));
    EXPECT_EQ(fixture.file().queryText("SELECT Notes FROM tblScheduledActor"),
              QStringLiteral("before"));
    EXPECT_EQ(fixture.scheduledActor->notes(), QStringLiteral("before"));
    EXPECT_EQ(fixture.stored.list().front()->amount(), 10);
}

}  // namespace
}  // namespace kestrin
