// The writes of the calendars list and the calendar window on a real file: a new calendar with
// its phases and main periods, a calendar's fields, a phase moved with the shown unit's periods,
// a period deleted into the one before it, a weekday change, and strips placed on a shoot day; each
// announced once after its commit where it announces anything, and a write refused part-way (a
// trigger, a read-only connection) leaving the file and the records in memory as they were.

#include "kestrin/calendar/calendar_writes.h"

#include "calendar_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/calendar_day_placements.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <algorithm>
#include <memory>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;
using tarvo::test::SignalRecorder;

// Shared set-up for the writes: a fixture on a real file, short readers that look at the file by
// SQL rather than through the records, and the means to make a write fail.
class CalendarWritesTest : public ::testing::Test {
protected:
    Production& production() { return f.production(); }
    // A recorder of the calendars' `signal` that notes whether each came with the file out of its
    // transaction.
    std::unique_ptr<SignalRecorder<CalendarChanges, const QString&>> spy(
        void (CalendarChanges::*signal)(const QString&)) {
        return std::make_unique<SignalRecorder<CalendarChanges, const QString&>>(
            production().changes<CalendarChanges>(), signal, [this](const auto&) {
                // SQLite reports autocommit as non-zero only while no transaction is open. The
                // result is and-ed in, so one signal sent too early leaves the flag false whatever
                // follows.
                committed = committed && sqlite3_get_autocommit(f.file().database()) != 0;
            });
    }
    // Runs `write` with the failure's SQL in force, then lifts it.
    template <class Write>
    void refused(const QString& sql, Write write) {
        f.file().execute(sql.toUtf8().constData());
        write();
        // Writing is allowed again first, because a read-only connection would refuse the DROP
        // TRIGGER too. Both statements run whichever failure was in force; IF EXISTS covers the
        // cases that made no trigger.
        f.file().execute("PRAGMA query_only = OFF");
        f.file().execute("DROP TRIGGER IF EXISTS refuse");
    }
    QString text(const char* sql, const QStringList& values = {}) {
        return f.file().queryText(sql, values);
    }
    qint64 integer(const char* sql, const QStringList& values = {}) {
        return f.file().queryInteger(sql, values);
    }
    // The unit's live periods of the fixture's phase as "from-to" (days of the month), in order.
    QString periods() {
        // Characters 9 and 10 of a stored date are its day, so 2024-03-04 to 2024-03-06 reads as
        // "04-06". The query does not filter by unit, so it suits tests with the main unit alone
        // and periods within one month.
        return text(
            "SELECT GROUP_CONCAT(span, ',') FROM (SELECT substr(FromDate, 9, 2) || '-' || "
            "substr(ToDate, 9, 2) AS span FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND "
            "DeletedFlag = 0 ORDER BY FromDate)",
            {f.calendarPhaseUUID});
    }

    // Shooting starts on Monday 4 March 2024, five days long.
    CalendarFixture f;
    // Stays true when no signal arrives at all, so a test that reads it also checks the recorder's
    // count.
    bool committed = true;
};

TEST_F(CalendarWritesTest, ANewCalendarHasAPhaseADayForEachPhaseGivenAndAMainPeriodForEachUnit) {
    const QString second = f.addUnit("Second", 2);
    // Any phase other than the production phase will do as a first one. If the file has none, the
    // test goes on with a single phase, and the expectations below follow the size of the list.
    const QString prep =
        text("SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 0 LIMIT 1");
    const QStringList phases = prep.isEmpty() ? QStringList{f.productionPhaseUUID}
                                              : QStringList{prep, f.productionPhaseUUID};
    const auto added = spy(&CalendarChanges::calendarAdded);
    CalendarPtr calendar;
    {
        UnitOfWork work(production());
        calendar = addCalendar(production(), {"Second Unit", "Notes", true}, phases,
                               QDate(2026, 3, 2), work);
        ASSERT_TRUE(calendar);
        // The calendar is already written inside the transaction but not yet announced: a listener
        // must not hear of a calendar that a rollback could still take away.
        EXPECT_EQ(added->count(), 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(added->count(), 1);
    EXPECT_TRUE(committed);
    EXPECT_EQ(added->firstArguments(), std::vector<QString>{calendar->key()});
    EXPECT_EQ(text("SELECT Title || ':' || Description || ':' || ActiveFlag FROM tblCalendar "
                   "WHERE CalendarUUID = ?",
                   {calendar->key()}),
              "Second Unit:Notes:1");
    // Phases are laid one day long in the order given, starting on the date passed: with two of
    // them, Monday 2 March and Tuesday 3 March.
    EXPECT_EQ(text("SELECT GROUP_CONCAT(substr(StartDate, 1, 10) || '/' || DurationDays, ',') FROM "
                   "(SELECT * FROM tblCalendarPhase WHERE CalendarUUID = ? ORDER BY StartDate)",
                   {calendar->key()}),
              phases.size() == 2 ? "2026-03-02/1,2026-03-03/1" : "2026-03-02/1");
    // Counts main periods that begin and end on their phase's one day. The expected number is
    // phases times live units, so two phases and two units would need 4.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tblUnitCalendar uc JOIN tblCalendarPhase cp ON "
                      "cp.CalendarPhaseUUID = uc.CalendarPhaseUUID WHERE cp.CalendarUUID = ? AND "
                      "uc.MainUnitCalendarFlag = 1 AND uc.FromDate = cp.StartDate AND "
                      "uc.ToDate = cp.StartDate",
                      {calendar->key()}),
              static_cast<qint64>(phases.size()) *
                  integer("SELECT COUNT(*) FROM tblUnit WHERE DeletedFlag = 0"));
    // The expected count above is itself read from the unit table, so it would still match if the
    // second unit had not been added. This makes sure that it was.
    EXPECT_FALSE(second.isEmpty());
}

// Phases laid from a Wednesday before a weekend: the one that starts on a Saturday ends on the
// Monday, and the next starts after it rather than inside it.
TEST_F(CalendarWritesTest, ANewCalendarsPhasesFollowOneAnotherOverAWeekend) {
    // The same phase is passed five times, which addCalendar accepts; each entry gets a calendar
    // phase of its own.
    const QStringList phases = {f.productionPhaseUUID, f.productionPhaseUUID, f.productionPhaseUUID,
                                f.productionPhaseUUID, f.productionPhaseUUID};
    CalendarPtr calendar;
    {
        UnitOfWork work(production());
        calendar =
            addCalendar(production(), {"Year End", {}, true}, phases, QDate(2026, 12, 30), work);
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(work.commit());
    }
    // 30 December 2026 is a Wednesday, so the first three phases take Wednesday to Friday, 1
    // January. The fourth starts on Saturday 2 January and runs to Monday the 4th, which pushes
    // the fifth to Tuesday the 5th.
    EXPECT_EQ(text("SELECT GROUP_CONCAT(substr(StartDate, 1, 10), ',') FROM (SELECT * FROM "
                   "tblCalendarPhase WHERE CalendarUUID = ? ORDER BY StartDate)",
                   {calendar->key()}),
              "2026-12-30,2026-12-31,2027-01-01,2027-01-02,2027-01-05");
    // Each phase ends before the next one starts.
    RetainedRecords<CalendarPhase> laid(production());
    retainCalendarPhasesForCalendarUUID(production(), laid.list(), calendar->key());
    std::vector<std::pair<QDate, QDate>> spans;
    for (const auto& phase : laid) {
        spans.emplace_back(calendarDayFromString(phase->startDate()),
                           lastDayOfCalendarPhase(production(), *phase));
    }
    // Sorted here so that the check does not lean on the order in which the phases were retained.
    // Pairs compare by start date first, which puts the Saturday phase at index 3.
    std::sort(spans.begin(), spans.end());
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[3].second, QDate(2027, 1, 4));
    for (size_t at = 1; at < spans.size(); ++at) {
        // Strictly greater: two phases that shared a day would fail here.
        EXPECT_GT(spans[at].first, spans[at - 1].second) << at;
    }
}

TEST_F(CalendarWritesTest, ANewCalendarRefusedPartWayLeavesNothing) {
    const QString second = f.addUnit("Second", 2);
    // Two ways to fail: the trigger lets the write get part of the way before it stops, while the
    // read-only connection turns down the first write.
    const QString failures[] = {
        // The second unit's period, after the calendar, its phase and the main unit's period.
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblUnitCalendar WHEN NEW.UnitUUID "
                       "= '%1' BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(second),
        QStringLiteral("PRAGMA query_only = ON"),
    };
    for (const QString& failure : failures) {
        SCOPED_TRACE(failure.toStdString());
        const qint64 calendars = integer("SELECT COUNT(*) FROM tblCalendar");
        const qint64 phases = integer("SELECT COUNT(*) FROM tblCalendarPhase");
        const qint64 periods = integer("SELECT COUNT(*) FROM tblUnitCalendar");
        // A new recorder for each round, so that its count covers this failure alone.
        const auto added = spy(&CalendarChanges::calendarAdded);
        refused(failure, [&] {
            UnitOfWork work(production());
            const CalendarPtr calendar =
                addCalendar(production(), {"Broken", {}, true}, {f.productionPhaseUUID},
                            QDate(2026, 3, 2), work);
            // Either step may be the one that fails. The && keeps commit from being called when no
            // calendar came back, and the rollback then ends the transaction before the failure is
            // lifted.
            EXPECT_FALSE(calendar && work.commit());
            work.rollback();
        });
        EXPECT_EQ(integer("SELECT COUNT(*) FROM tblCalendar"), calendars);
        EXPECT_EQ(integer("SELECT COUNT(*) FROM tblCalendarPhase"), phases);
        EXPECT_EQ(integer("SELECT COUNT(*) FROM tblUnitCalendar"), periods);
        EXPECT_EQ(added->count(), 0);
    }
}

TEST_F(CalendarWritesTest, ATitleIsAnnouncedOnceAfterCommitAndARefusedOneGoesBack) {
    // What a view holds: the calendar, in memory.
    RetainedRecords<Calendar> held(production());
    // Held for the whole test, so that the title can later be read from the same object the writes
    // work on, not from a record loaded anew.
    held.list().push_back(retainRecordForUUID<Calendar>(production(), f.calendarUUID));
    const CalendarPtr calendar = held.list().front();
    ASSERT_TRUE(calendar);
    const auto changed = spy(&CalendarChanges::calendarChanged);
    {
        UnitOfWork work(production());
        ASSERT_TRUE(setCalendarTitle(production(), f.calendarUUID, "Main Shoot", work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(changed->count(), 1);
    EXPECT_TRUE(committed);
    EXPECT_EQ(changed->firstArguments(), std::vector<QString>{f.calendarUUID});
    EXPECT_EQ(text("SELECT Title FROM tblCalendar WHERE CalendarUUID = ?", {f.calendarUUID}),
              "Main Shoot");

    refused("PRAGMA query_only = ON", [&] {
        UnitOfWork work(production());
        EXPECT_FALSE(setCalendarTitle(production(), f.calendarUUID, "Lost", work) && work.commit());
        work.rollback();
    });
    // The rollback has to restore the record as well as the file, otherwise a view would go on
    // showing "Lost". The count below stays at 1, from the first write.
    EXPECT_EQ(calendar->title(), "Main Shoot");
    EXPECT_EQ(changed->count(), 1);

    // Two fields change in one unit of work. The active signal must come once for it, and both
    // values must be in the file after the single commit.
    const auto active = spy(&CalendarChanges::calendarActiveChanged);
    UnitOfWork work(production());
    ASSERT_TRUE(setCalendarActive(production(), f.calendarUUID, false, work));
    ASSERT_TRUE(setCalendarDescription(production(), f.calendarUUID, "Notes", work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(active->count(), 1);
    EXPECT_EQ(
        text("SELECT ActiveFlag || ':' || Description FROM tblCalendar WHERE CalendarUUID = ?",
             {f.calendarUUID}),
        "0:Notes");
}

TEST_F(CalendarWritesTest, AMovedPhaseCarriesTheUnitsPeriodsAndMergesThoseAfterItsLastDay) {
    f.addUnitCalendar("03/04/2024", "03/06/2024", CalendarFixture::kMondayToFriday, true);
    f.addUnitCalendar("03/07/2024", "03/08/2024", CalendarFixture::kMondayToFriday, false);
    const auto phase = getRecordForUUID<CalendarPhase>(production(), f.calendarPhaseUUID);
    ASSERT_TRUE(phase);

    // Eleven days on: every period moves with the start, the last ends on the last day.
    ASSERT_TRUE(phase->setStartDate("03/11/2024"));
    {
        RecordList<UnitCalendar> deleted;
        UnitOfWork work(production());
        // The new start is already set on the record, while the new length of 7 days goes in as an
        // argument. Periods that had to be merged away come back in the list, which stays empty
        // this time.
        ASSERT_TRUE(changeCalendarPhase(production(), phase, 7, f.mainUnitUUID, work, deleted));
        ASSERT_TRUE(work.commit());
        EXPECT_TRUE(deleted.empty());
    }
    // The start goes from 4 to 11 March, so 4-6 becomes 11-13 and 7-8 would become 14-15. The last
    // period is then stretched to the phase's last day, 11 + 7 - 1 = 17.
    EXPECT_EQ(periods(), "11-13,14-17");

    // Two days long: the second period would start after the last day and merges away, unless
    // its delete is refused, when nothing changes.
    const QString before = periods();
    RetainedRecords<UnitCalendar> held(production());
    retainUnitCalendarsForCalendarPhaseUUID(production(), held.list(), f.calendarPhaseUUID);
    // Reads the held records themselves. The deleted flag is part of the text, so a period left
    // marked as deleted in memory after the rollback would show up as a difference.
    auto inMemory = [&held] {
        QStringList spans;
        for (const auto& period : held) {
            spans.append(period->fromDate() + "-" + period->toDate() + ":" +
                         QString::number(period->deletedFlag()));
        }
        return spans;
    };
    const QStringList memoryBefore = inMemory();
    ASSERT_EQ(memoryBefore.size(), 2);
    ASSERT_TRUE(phase->setStartDate("03/11/2024"));
    refused(
        "CREATE TRIGGER refuse BEFORE UPDATE OF DeletedFlag ON tblUnitCalendar WHEN "
        "NEW.DeletedFlag = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            // The trigger stops only updates that set DeletedFlag to 1, so other changes to the
            // periods can go through before the failure and must be undone with it.
            RecordList<UnitCalendar> deleted;
            UnitOfWork work(production());
            EXPECT_FALSE(
                changeCalendarPhase(production(), phase, 2, f.mainUnitUUID, work, deleted) &&
                work.commit());
            work.rollback();
        });
    EXPECT_EQ(periods(), before);
    EXPECT_EQ(inMemory(), memoryBefore);

    RecordList<UnitCalendar> deleted;
    UnitOfWork work(production());
    // The same change without the trigger, on the same phase record, shows that the refused
    // attempt left nothing behind that blocks a second try.
    ASSERT_TRUE(changeCalendarPhase(production(), phase, 2, f.mainUnitUUID, work, deleted));
    ASSERT_TRUE(work.commit());
    // Two days from the 11th end on the 12th. The first period is cut from 13 to 12, and the
    // second, which began on the 14th, is deleted and handed back in the list.
    EXPECT_EQ(periods(), "11-12");
    EXPECT_EQ(deleted.size(), 1U);
}

TEST_F(CalendarWritesTest, ADeletedPeriodGivesItsEndToTheOneBeforeAndTheMainOneStays) {
    const auto main =
        f.addUnitCalendar("03/04/2024", "03/05/2024", CalendarFixture::kMondayToFriday, true);
    const auto later =
        f.addUnitCalendar("03/06/2024", "03/08/2024", CalendarFixture::kMondayToFriday, false);
    {
        UnitOfWork work(production());
        // The main period cannot be deleted, even with another period beside it. The inner scope
        // ends this unit of work before the next one is opened.
        EXPECT_FALSE(deleteWorkingDaysPeriod(production(), main->key(), work));
    }
    UnitOfWork work(production());
    ASSERT_TRUE(deleteWorkingDaysPeriod(production(), later->key(), work));
    ASSERT_TRUE(work.commit());
    // The deleted period ran from 6 to 8 March. The one before it takes over that end and grows
    // from 4-5 to 4-8, so no day of the phase is left without a period.
    EXPECT_EQ(periods(), "04-08");
}

TEST_F(CalendarWritesTest, APeriodLeftWithoutAWorkedWeekdayWorksMondays) {
    // The mask has only bit 3 set, which is Wednesday when Sunday is bit 0. The call below uses
    // the same numbering, so it switches off the last worked weekday.
    const auto period = f.addUnitCalendar("03/04/2024", "03/08/2024", 0b0001000, true);
    bool mondayTurnedOn = false;
    UnitOfWork work(production());
    ASSERT_TRUE(setWorkingWeekday(production(), period->key(), 3, false, work, &mondayTurnedOn));
    ASSERT_TRUE(work.commit());
    EXPECT_TRUE(mondayTurnedOn);
    // Monday's flag followed by Wednesday's: "10" means that Monday was switched on in place of
    // Wednesday. The caller learns of the extra change through mondayTurnedOn.
    EXPECT_EQ(text("SELECT MondayFlag || WednesdayFlag FROM tblUnitCalendar WHERE "
                   "UnitCalendarUUID = ?",
                   {period->key()}),
              "10");
}

TEST_F(CalendarWritesTest, StripsPlacedOnADayAreNumberedInTheOrderGivenAndAnnouncedWhenMoved) {
    const QString day1 = f.addDay(1);
    const QString day2 = f.addDay(2);
    // Inserts the strip before its placement, which refers to the strip's key, and gives back the
    // placement's key, the one placeOnDay works with. It uses EXPECT because a gtest ASSERT cannot
    // stand in a function that returns a value.
    auto placeStrip = [this](const QString& day, qint64 sortOrder) {
        Strip strip;
        strip.setStripType(1);
        EXPECT_TRUE(strip.insertIntoDatabase(production(), true));
        StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(day);
        placement.setStripUUID(strip.key());
        placement.setSortOrder(sortOrder);
        EXPECT_TRUE(placement.insertIntoDatabase(production(), true));
        return placement.key();
    };
    const QString a = placeStrip(day1, 1);
    const QString b = placeStrip(day1, 2);
    const QString c = placeStrip(day2, 1);
    auto onDay = [this](const QString& day) {
        return text(
            "SELECT GROUP_CONCAT(StripBoardDayStripUUID, ',') FROM (SELECT * FROM "
            "tblStripBoardDayStrip WHERE StripBoardDayUUID = ? ORDER BY SortOrder)",
            {day});
    };
    SignalRecorder received(production().changes<CalendarChanges>(),
                            &CalendarChanges::calendarDayReceivedItem);
    SignalRecorder boardChanged(production().changes<CalendarChanges>(),
                                &CalendarChanges::stripboardChangedInCalendar);
    {
        // A reorder within the day: numbered, nothing announced.
        UnitOfWork work(production());
        // Both placements are already on day 1, so there is no day to name as the one an item came
        // from, and an empty date is passed.
        ASSERT_TRUE(placeOnDay(production(), day1, {b, a}, QDate(), work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(onDay(day1), QStringList({b, a}).join(','));
    EXPECT_EQ(received.count() + boardChanged.count(), 0);

    // c from Tuesday to the top of day 1: refused part-way, nothing changes.
    refused(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblStripBoardDayStrip WHEN "
                           "NEW.StripBoardDayStripUUID = '%1' BEGIN SELECT RAISE(ABORT, "
                           "'refused'); END")
                .arg(a),
            [&] {
                // With c put in front, a moves from second to third place, so its row has to be
                // written and the trigger fires. The moves of the other placements must then be
                // undone as well.
                UnitOfWork work(production());
                EXPECT_FALSE(placeOnDay(production(), day1, {c, b, a}, QDate(2024, 3, 5), work) &&
                             work.commit());
                work.rollback();
            });
    EXPECT_EQ(onDay(day2), c);
    // Checks the record beside the file: c must still name day 2 as its shoot day after the
    // rollback.
    EXPECT_EQ(getRecordForUUID<StripBoardDayStrip>(production(), c)->stripBoardDayUUID(), day2);
    EXPECT_EQ(received.count() + boardChanged.count(), 0);

    UnitOfWork work(production());
    ASSERT_TRUE(placeOnDay(production(), day1, {c, b, a}, QDate(2024, 3, 5), work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(onDay(day1), QStringList({c, b, a}).join(','));
    // The date announced is the one passed in, Tuesday 5 March, where c was before the move. Both
    // days belong to the fixture's board, which is announced once.
    EXPECT_EQ(received.firstArguments(), std::vector<QDate>{QDate(2024, 3, 5)});
    EXPECT_EQ(boardChanged.firstArguments(), std::vector<QString>{f.stripBoardUUID});
}

}  // namespace
}  // namespace kestrin
