// A transport line's edits on a real file: each field stored as given and nothing for a value the
// line can't take, a new type placed after the last one and taken by the line in one write, and a
// crew member's own line made on the day of their call.

#include "kestrin/daily_schedule/transportation_line_edits.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/transportation_type.h"
#include "support/files/crew_call_day.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CrewCallDay;
using tarvo::test::insertRow;

// Each test starts from a new production file with one type and one line on the fixture's day, and
// the line is given no type. The members keep only the keys, so tests look the rows up in the file
// instead of trusting a record still held in memory.
class TransportationLineEdits : public ::testing::Test {
protected:
    TransportationLineEdits() {
        bus = insertRow<TransportationType>(fixture.production(), [](TransportationType& type) {
                  type.setTitle("Bus");
                  // The order 4 is out of step with the row count on purpose: a new type placed
                  // after the last one gets 4 + 1 = 5, while one numbered by counting rows would
                  // get 2.
                  type.setSortOrder(4);
              })->key();
        car = insertRow<ScheduledTransportation>(fixture.production(),
                                                 [&](ScheduledTransportation& line) {
                                                     line.setEntityUUID("member-1");
                                                     line.setStripBoardDayUUID(fixture.day);
                                                     line.setTime("06:15:00");
                                                     line.setDescription("PU - Ann");
                                                 })
                  ->key();
    }
    // A column name can't be bound as a parameter, so it goes into the text, while the line's key
    // is bound to the question mark. The temporary byte array lives until the whole call ends,
    // which keeps the constData() pointer valid.
    QString stored(const char* column) {
        return fixture.file().queryText(
            QStringLiteral("SELECT %1 FROM tblScheduledTransportation WHERE "
                           "ScheduledTransportationUUID = ?")
                .arg(QLatin1String(column))
                .toLatin1()
                .constData(),
            {car});
    }

    CrewCallDay fixture;
    QString bus, car;
};

TEST_F(TransportationLineEdits, AFieldIsStoredOnlyWithAValueTheLineCanTake) {
    using F = TransportationLineField;
    using E = TransportationLineEdit;
    struct Case {
        F field;
        QString value;
        E result;
        const char* column;
        QString inFile;
    };
    // The cases run in order on the same line and build on each other. The unknown type must leave
    // the bus of the case before it, and the empty time must leave 07:45. A time given alone is
    // stored behind the date 1970-01-01. An empty type is a value the line can take and clears the
    // column.
    const Case cases[] = {
        {F::Type, bus, E::Stored, "TransportationTypeUUID", bus},
        {F::Type, "no-such-type", E::NotFound, "TransportationTypeUUID", bus},
        {F::Time, "07:45:00", E::Stored, "Time", "1970-01-01 07:45:00"},
        // A line keeps a time.
        {F::Time, "", E::NotFound, "Time", "1970-01-01 07:45:00"},
        {F::Description, "PU - Ann", E::Unchanged, "Description", "PU - Ann"},
        {F::Notes, "Back door", E::Stored, "Notes", "Back door"},
        {F::Type, "", E::Stored, "TransportationTypeUUID", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(setTransportationLineField(fixture.production(), car, c.field, c.value),
                  c.result);
        // The file is read after refused edits too, so a NotFound that still wrote something would
        // fail here.
        EXPECT_EQ(stored(c.column), c.inFile);
    }
    EXPECT_EQ(setTransportationLineField(fixture.production(), "no-such-line", F::Notes, "x"),
              E::NotFound);
}

TEST_F(TransportationLineEdits, ANewTypeFollowsTheLastOneAndTheLineTakesIt) {
    const auto van = addTransportationTypeForLine(fixture.production(), car, "Van");
    ASSERT_TRUE(van);
    EXPECT_EQ(van->sortOrder(), 5);
    // The line had no type before the call, so this key shows that the one call both made the type
    // and set it on the line.
    EXPECT_EQ(stored("TransportationTypeUUID"), van->key());
    EXPECT_EQ(fixture.file().queryText("SELECT ProductionUUID FROM tblTransportationType WHERE "
                                       "Title = 'Van'"),
              fixture.production().productionUUID());
    // No line, no type.
    EXPECT_FALSE(addTransportationTypeForLine(fixture.production(), "no-such-line", "Cab"));
    // Bus and Van make 2; a Cab inserted before the line was looked up would make 3.
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblTransportationType"), 2);
}

TEST_F(TransportationLineEdits, ACrewMembersLineIsMadeOnTheDayOfTheirCall) {
    // The member is an assignment that joins a department's block to Ann's call, and the new line
    // has to get its day and the person's name by way of it.
    const QString block = fixture.addBlock(fixture.addCodedDepartment("Camera", 1, 2), 10);
    const QString call = fixture.addCall(fixture.addParticipant("Ann", "Archer"), 10);
    const QString member = fixture.assign(block, call, fixture.addTitle("Focus Puller", 1));
    const auto line = addCrewMemberTransportation(fixture.production(), member);
    ASSERT_TRUE(line);
    // One text checks three columns at once. In SQLite, joining with NULL gives NULL, so a column
    // left unset fails the comparison too.
    EXPECT_EQ(fixture.file().queryText("SELECT EntityUUID || '/' || StripBoardDayUUID || '/' || "
                                       "Description FROM tblScheduledTransportation WHERE "
                                       "ScheduledTransportationUUID = ?",
                                       {line->key()}),
              member + "/" + fixture.day + "/PU - Ann Archer");
    EXPECT_FALSE(addCrewMemberTransportation(fixture.production(), "no-such-member"));
}

}  // namespace
}  // namespace kestrin
