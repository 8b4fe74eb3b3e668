// The sides log on a real file: a day's entries of one kind of recipient, their order by
// generation time and then by the recipients' names, and an entry ticked as returned.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/sides_log_edits.h"
#include "kestrin/callsheet/sides_log_repository.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Fills tblSidesLog with plain SQL, reads it back through the repository finder and checks which
// keys come out, in which order. SetUp stores the names that the sort looks up, addEntry stores
// one row for the fixture's day, and ordered runs the finder once for each recipient type into a
// single list before sorting it. The tests also call the pairwise comparison directly, read times
// under a zone with a clock change, and carry one entry through a unit of work to see which column
// reaches the file.
class SidesLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& file = fixture.file();
        file.execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName) VALUES "
            "('berg', 'Anna', 'berg'), ('aalto', 'Ilkka', 'Aalto')");
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName) VALUES ('cher', 'Cher', ''), "
            "('stone', 'Emma', 'Stone'), ('gone', 'Deleted', 'Actor')");
        // The row stays in the table and is only flagged, so a log entry can still name this
        // actor. The tests expect such an entry after those whose actors are live.
        file.execute("UPDATE tblActor SET DeletedFlag = 1 WHERE ActorUUID = 'gone'");
    }

    // An empty generated text is turned into NULL by NULLIF, which gives a row without a time,
    // while an empty recipient is stored as it stands. The row is put on the fixture's day; a test
    // that needs another day changes it afterwards.
    void addEntry(const char* key, const char* generated, const char* recipient, qint64 type) {
        fixture.file().execute(
            "INSERT INTO tblSidesLog (SidesLogUUID, StripBoardDayUUID, GeneratedDateTime, "
            "ReceipientUUID, RecipientType) VALUES (?, ?, NULLIF(?, ''), ?, ?)",
            {QString::fromLatin1(key), day, QString::fromLatin1(generated),
             QString::fromLatin1(recipient), QString::number(type)});
    }

    // The finder adds to the list it is given, so the entries of several types gather in one list
    // and are sorted once, together. Only the keys are returned, so the caller does not depend on
    // the records held here.
    QStringList ordered(std::initializer_list<qint64> types) {
        RetainedRecords<SidesLog> entries(production);
        for (const qint64 type : types) {
            retainSidesLogsForStripBoardDayUUIDForRecipientType(production, entries.list(), day,
                                                                type);
        }
        sortSidesLogsByRecipientTypeRecipient(entries.list());
        return tarvo::test::keysOf(entries.list());
    }

    // Members are initialised in the order of declaration, so the fixture must stay above the
    // reference taken from it.
    CallSheetFixture fixture;
    Production& production = fixture.production();
    QString day = QString::fromLatin1(CallSheetFixture::kDay1);
};

TEST_F(SidesLogTest, GenerationsInTimeOrderThenRecipientsByName) {
    // These times tell a sort by date from a sort by month-first text: "01/01/2026" would come
    // before "12/31/2025" as text, yet the old year's entries are expected first.
    addEntry("new-year", "2026-01-01 00:00:01", "aalto", kSidesRecipientCrew);
    addEntry("old-year-berg", "2025-12-31 23:59:59", "berg", kSidesRecipientCrew);
    addEntry("old-year-aalto", "2025-12-31 23:59:59", "aalto", kSidesRecipientCrew);
    // With no recipient there is no name to compare, and the entry follows the two named ones of
    // the same second.
    addEntry("one-off", "2025-12-31 23:59:59", "", kSidesRecipientCrew);
    // An entry without a time goes last, although its recipient sorts first by name.
    addEntry("undated", "", "aalto", kSidesRecipientCrew);
    addEntry("other-day", "2025-12-31 23:59:59", "aalto", kSidesRecipientCrew);
    fixture.file().execute(
        "UPDATE tblSidesLog SET StripBoardDayUUID = 'day-2' WHERE SidesLogUUID = 'other-day'");
    EXPECT_EQ(ordered({kSidesRecipientCrew}),
              (QStringList{"old-year-aalto", "old-year-berg", "one-off", "new-year", "undated"}));
}

TEST_F(SidesLogTest, CastAndStandInEntriesOrderByTheActorsNamesAlone) {
    // All four rows share one time, so only the names can decide the order.
    addEntry("stand-in", "2026-03-02 08:00:00", "stone", kSidesRecipientStandIn);
    addEntry("cast", "2026-03-02 08:00:00", "cher", kSidesRecipientCast);
    addEntry("deleted-actor", "2026-03-02 08:00:00", "gone", kSidesRecipientCast);
    addEntry("crew", "2026-03-02 08:00:00", "aalto", kSidesRecipientCrew);
    EXPECT_EQ(ordered({kSidesRecipientCast}), (QStringList{"cast", "deleted-actor"}));
    EXPECT_EQ(ordered({kSidesRecipientStandIn}), (QStringList{"stand-in"}));
    EXPECT_EQ(ordered({kSidesRecipientCast, kSidesRecipientStandIn}),
              (QStringList{"cast", "stand-in", "deleted-actor"}));

    const auto entry = [this](const char* key) {
        return getRecordForUUID<SidesLog>(production, QString::fromLatin1(key));
    };
    EXPECT_EQ(sortSidesLogsByRecipientTypeRecipient(*entry("cast"), *entry("stand-in")), -1);
    EXPECT_EQ(sortSidesLogsByRecipientTypeRecipient(*entry("deleted-actor"), *entry("cast")), 1);
    // Names that differ only in letter case are the same.
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName) VALUES ('upper', 'CHER', '')");
    addEntry("cast-upper", "2026-03-02 08:00:00", "upper", kSidesRecipientCast);
    EXPECT_EQ(sortSidesLogsByRecipientTypeRecipient(*entry("cast"), *entry("cast-upper")), 0);
}

TEST_F(SidesLogTest, GenerationTimesAreWallClockReadings) {
    // On this date New York clocks jump from 02:00 to 03:00, so 02:30 does not exist there.
    // Reading it as a local instant could push it to 03:30, behind 03:01; compared as plain
    // readings it stays in the middle.
    tarvo::test::ZoneGuard zone("America/New_York");
    addEntry("after", "2026-03-08 03:01:00", "aalto", kSidesRecipientCrew);
    addEntry("skipped", "2026-03-08 02:30:00", "aalto", kSidesRecipientCrew);
    addEntry("before", "2026-03-08 01:59:00", "aalto", kSidesRecipientCrew);
    EXPECT_EQ(ordered({kSidesRecipientCrew}), (QStringList{"before", "skipped", "after"}));
}

TEST_F(SidesLogTest, TickingAnEntryAsReturnedWritesThatColumnAlone) {
    addEntry("crew", "2026-03-02 08:00:00", "aalto", kSidesRecipientCrew);
    fixture.publish();
    RetainedRecords<SidesLog> entries(production);
    retainSidesLogsForStripBoardDayUUIDForRecipientType(production, entries.list(), day,
                                                        kSidesRecipientCrew);
    // Stops the test here if nothing was found, since front() on an empty list is undefined.
    ASSERT_EQ(entries.size(), 1u);
    UnitOfWork work(production);
    ASSERT_TRUE(setSidesReturned(work, entries.front(), true));
    ASSERT_TRUE(work.commit());
    // group_concat joins every logged change of the record into one text, so a second changed
    // column would add another item after a comma and fail the comparison.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT group_concat(ChangeType || ':' || ColumnName) FROM tblDataChangeLog "
                  "WHERE RecordUUID = 'crew'"),
              QStringLiteral("U:ReturnedFlag"));
    EXPECT_EQ(fixture.file().queryText("SELECT ReturnedFlag || '|' || GeneratedDateTime FROM "
                                       "tblSidesLog WHERE SidesLogUUID = 'crew'"),
              QStringLiteral("1|2026-03-02 08:00:00"));
}

}  // namespace
}  // namespace kestrin
