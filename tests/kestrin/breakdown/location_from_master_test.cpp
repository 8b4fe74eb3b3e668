// The production's copy of a saved location on real files, in one unit of work: a new copy with
// its file announced once after commit, a deleted copy brought back and the held copy used, each
// with its file written again from the saved location's;
// a write refused part-way (the file's insert, a read-only connection) leaving no copy in file or
// cache and nothing announced.

#include "kestrin/breakdown/location_from_master.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/files/refused_writes.h"
#include "support/files/saved_location.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;

class LocationFromMasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = tarvo::test::addSavedLocationWithLogo(master);
        user = getRecordForUUID<Participant>(
            file.production(),
            file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE FileOwnerFlag = 1"));
        ASSERT_TRUE(saved && user);
    }

    LocationPtr copy() {
        UnitOfWork work(file.production());
        auto location =
            locationForMasterLocation(file.production(), master.masterData(), *saved, *user, work);
        if (!location || !work.commit()) {
            work.rollback();
            return nullptr;
        }
        return location;
    }
    // The copy's row and its file's content, as the file holds them.
    QString stored() {
        return file.queryText(
                   "SELECT LocationName || '/' || DeletedFlag FROM tblLocation WHERE LocationUUID "
                   "= 'm1'") +
               "+" + file.queryText("SELECT hex(FileObject) FROM tblAttachment");
    }

    tarvo::test::ProductionFile file;
    tarvo::test::MasterFile master;
    MasterLocationPtr saved;
    ParticipantPtr user;
};

TEST_F(LocationFromMasterTest, ACopyWithItsFileIsAnnouncedOnceAfterCommit) {
    bool afterCommit = true;
    SignalRecorder spy(file.production().changes<BreakdownChanges>(),
                       &BreakdownChanges::locationChanged, [&](const auto&) {
                           afterCommit = afterCommit &&
                                         sqlite3_get_autocommit(file.database()) != 0 &&
                                         stored() == QStringLiteral("Acme/0+89504E47");
                       });
    const auto location = copy();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->locationOwnerUUID(), user->participantUUID());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(afterCommit);
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{QStringLiteral("m1")});

    // Deleted since: brought back, its file written again from the saved location's.
    file.execute("UPDATE tblLocation SET DeletedFlag = 1");
    file.execute("UPDATE tblAttachment SET FileObject = x'00'");
    ASSERT_TRUE(copy());
    EXPECT_EQ(stored(), QStringLiteral("Acme/0+89504E47"));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(LocationFromMasterTest, TheHeldCopyTakesTheSavedFilesAgainAndAnnouncesNothing) {
    ASSERT_TRUE(copy());
    file.execute("UPDATE tblAttachment SET FileObject = x'00'");
    SignalRecorder spy(file.production().changes<BreakdownChanges>(),
                       &BreakdownChanges::locationChanged);
    const auto again = copy();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->locationUUID(), QStringLiteral("m1"));
    EXPECT_EQ(stored(), QStringLiteral("Acme/0+89504E47"));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(LocationFromMasterTest, AWriteRefusedPartWayLeavesNoCopy) {
    // The last insert: the location's file.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON tblAttachment BEGIN SELECT RAISE(ABORT, "
        "'refused'); END";
    tarvo::test::forEachRefusedWrite(file, trigger, [&] {
        const QString before = stored();
        SignalRecorder spy(file.production().changes<BreakdownChanges>(),
                           &BreakdownChanges::locationChanged);
        EXPECT_FALSE(copy());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_FALSE(recordForUUID<Location>(file.production(), QStringLiteral("m1")));
    });
}

}  // namespace
}  // namespace kestrin
