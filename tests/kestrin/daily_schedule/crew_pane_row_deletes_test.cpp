// The crew pane's single-row deletes on a real file: the asked-about note or transport line goes,
// its neighbours stay, the announcement comes once the delete is in the file, and a key with no
// live record writes and announces nothing.

#include "kestrin/daily_schedule/crew_pane_row_deletes.h"
#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/records/scheduled_transportation.h"
#include "support/files/crew_call_day.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CrewCallDay;
using tarvo::test::insertRow;
using tarvo::test::SignalRecorder;

// Runs the two single-row deletes against a production file that the constructor fills anew for
// each test with a block of two notes and one transportation line. Results are judged by the
// deleted flag of the stored record, not by the return value alone. A recorder on CrewCallChanges
// catches the announcement and, in the first test, reads the file while the signal is being
// delivered.
class CrewPaneRowDeletes : public ::testing::Test {
protected:
    CrewPaneRowDeletes() {
        block = fixture.addBlock(fixture.addCodedDepartment("Camera", 1, 2), 10);
        first = fixture.addNote(block, "First", 1);
        second = fixture.addNote(block, "Second", 2);
        car = insertRow<ScheduledTransportation>(fixture.production(),
                                                 [&](ScheduledTransportation& line) {
                                                     line.setEntityUUID("member-1");
                                                     line.setStripBoardDayUUID(fixture.day);
                                                 })
                  ->key();
    }
    template <class R>
    bool deleted(const QString& key) {
        // The row has to exist in the file, since the result is dereferenced unchecked; a deleted
        // row is still stored, with its flag set.
        return fixture.stored<R>(key)->deletedFlagValue() != 0;
    }

    CrewCallDay fixture;
    QString block, first, second, car;
};

TEST_F(CrewPaneRowDeletes, TheRecordGoesAndIsAnnouncedOnceItIsInTheFile) {
    struct Case {
        // Held as functions because the file must be read at the moment of the call: once inside
        // the signal and once after the delete returns.
        std::function<CrewPaneRowDelete()> remove;
        std::function<bool()> goneInFile;
        QString key, entity;
    };
    const std::vector<Case> cases = {
        {[&] { return deleteCrewPaneNote(fixture.production(), second); },
         [&] { return deleted<Note>(second); }, second, block},
        {[&] { return deleteCrewPaneTransportation(fixture.production(), car); },
         [&] { return deleted<ScheduledTransportation>(car); }, car, "member-1"},
    };
    for (const Case& each : cases) {
        bool goneWhenAnnounced = false;
        // A new recorder for each case starts its count at zero, so the note's announcement is not
        // counted for the transportation line.
        SignalRecorder spy(fixture.production().changes<CrewCallChanges>(),
                           &CrewCallChanges::crewPaneRowDeleted,
                           [&](const auto&) { goneWhenAnnounced = each.goneInFile(); });
        EXPECT_EQ(each.remove(), CrewPaneRowDelete::Deleted);
        EXPECT_TRUE(each.goneInFile());
        // Has to stop the test on failure, as front() below needs an emission.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_TRUE(goneWhenAnnounced);
        EXPECT_EQ(std::get<0>(spy.emitted().front()), each.key);
        EXPECT_EQ(std::get<1>(spy.emitted().front()), each.entity);
    }
    EXPECT_FALSE(deleted<Note>(first));
}

TEST_F(CrewPaneRowDeletes, AKeyWithNoLiveRecordWritesAndAnnouncesNothing) {
    // Deleted before the recorder exists, so this announcement stays out of the zero expected
    // below.
    ASSERT_EQ(deleteCrewPaneNote(fixture.production(), second), CrewPaneRowDelete::Deleted);
    SignalRecorder spy(fixture.production().changes<CrewCallChanges>(),
                       &CrewCallChanges::crewPaneRowDeleted);
    EXPECT_EQ(deleteCrewPaneNote(fixture.production(), second), CrewPaneRowDelete::NotFound);
    EXPECT_EQ(deleteCrewPaneNote(fixture.production(), QString()), CrewPaneRowDelete::NotFound);
    EXPECT_EQ(deleteCrewPaneTransportation(fixture.production(), "no-such-line"),
              CrewPaneRowDelete::NotFound);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(deleted<Note>(first));
}

}  // namespace
}  // namespace kestrin
