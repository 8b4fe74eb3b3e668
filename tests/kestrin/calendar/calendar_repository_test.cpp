// Calendars, calendar phases, unit calendars, blocked dates, production phases and units on real
// production files.

#include "calendar_fixture.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// Hangs two unit calendars with one blocked date apiece under the fixture's calendar phase,
// deletes the calendar at the top, and judges the cascade by the change log, where a deletion is a
// row with ChangeType 'D'.
TEST(Calendars, DeleteUsesOneGroupForEverythingUnderTheCalendar) {
    CalendarFixture fixture;
    const auto main = fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                                              CalendarFixture::kMondayToFriday, true);
    const auto period = fixture.addUnitCalendar(QStringLiteral("03/10/2024"), QString(),
                                                CalendarFixture::kMondayToFriday, false);
    fixture.addBlockedDate(main->key(), QStringLiteral("03/05/2024"));
    fixture.addBlockedDate(period->key(), QStringLiteral("03/12/2024"));
    fixture.publish();
    Production& production = fixture.production();
    // The fixture's stripboard still stands on this calendar, so the check answers no, yet the
    // delete on the next line goes through. The delete does not enforce the check, so a caller
    // that wants it has to ask first.
    EXPECT_FALSE(canDeleteCalendarWithUUID(production, fixture.calendarUUID));
    ASSERT_TRUE(deleteCalendarWithUUID(production, fixture.calendarUUID));

    auto& file = fixture.file();
    // Six rows make up the cascade: 1 calendar + 1 calendar phase + 2 unit calendars + 2 blocked
    // dates.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 6);
    // One shared DeleteGroupUUID ties the cascade together. Rows with an empty group are left out
    // of this count, since a delete made on its own logs an empty one, as the blocked dates test
    // further down expects.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    for (const char* table :
         {"tblCalendar", "tblCalendarPhase", "tblUnitCalendar", "tblCalendarDateBlocked"}) {
        // Splits the six rows by table, so that a surplus in one table cannot hide a lack in
        // another. The two lower tables expect 2 and the calendar and its phase 1; the table name
        // is streamed to show which round failed.
        EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                                    "AND TableName = ?",
                                    {QString::fromLatin1(table)}),
                  QString::fromLatin1(table) == QStringLiteral("tblUnitCalendar") ||
                          QString::fromLatin1(table) == QStringLiteral("tblCalendarDateBlocked")
                      ? 2
                      : 1)
            << table;
    }
    EXPECT_EQ(
        file.queryInteger("SELECT COUNT(*) FROM tblCalendarDateBlocked WHERE DeletedFlag = 0"), 0);
    EXPECT_FALSE(getRecordForUUID<Calendar>(production, fixture.calendarUUID));
}

// The source holds one live and one deleted row both among its phases and among its blocked dates.
// The copy must come out with one of each, under new keys that are followed down from calendar to
// phase to unit calendar.
TEST(Calendars, CopyTakesLivePhasesWithTheirUnitCalendarsAndBlockedDates) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const auto main = fixture.addUnitCalendar(QStringLiteral("03/01/2024"), QString(),
                                              CalendarFixture::kMondayToFriday, true);
    // A value set on the source so that it can be recognised in the copied unit calendar below. It
    // has to be saved before the copy is made for the file to hold it.
    main->setLunchBreakDuration(30);
    ASSERT_TRUE(main->save());
    fixture.addBlockedDate(main->key(), QStringLiteral("03/05/2024"));
    const QString deletedBlocked =
        fixture.addBlockedDate(main->key(), QStringLiteral("03/06/2024"));
    fixture.file().execute(
        "UPDATE tblCalendarDateBlocked SET DeletedFlag = 1 WHERE CalendarDateBlockedUUID = ?",
        {deletedBlocked});
    // A deleted phase written straight into the table, with just the keys and the flag. Its
    // PhaseUUID 'x' belongs to no phase, which does no harm as long as the copy passes over
    // deleted phases.
    fixture.file().execute(
        "INSERT INTO tblCalendarPhase (CalendarPhaseUUID, CalendarUUID, PhaseUUID, DeletedFlag) "
        "VALUES ('gone', ?, 'x', 1)",
        {fixture.calendarUUID});

    const auto source = getRecordForUUID<Calendar>(production, fixture.calendarUUID);
    Calendar copy;
    // The new calendar is inserted before anything is copied into it, because the copied phases
    // refer to its key. copyCalendar then fills the fields of this record, and the save after it
    // writes them to the file.
    ASSERT_TRUE(copy.insertIntoDatabase(production, true));
    ASSERT_TRUE(copyCalendar(production, copy, *source));
    EXPECT_EQ(copy.title(), QStringLiteral("Shooting"));
    ASSERT_TRUE(copy.save());

    auto& file = fixture.file();
    const QString copiedPhase = file.queryText(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ? AND DeletedFlag = 0",
        {copy.key()});
    // There is no DeletedFlag condition here, unlike in the query above: the deleted phase must
    // not arrive in the copy even as a deleted row.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblCalendarPhase WHERE CalendarUUID = ?",
                                {copy.key()}),
              1);
    // Dates are set on records as month/day/year but stored year first with a midnight time, so
    // 03/04/2024 is read back from the file as 2024-03-04 00:00:00.
    EXPECT_EQ(file.queryText("SELECT StartDate FROM tblCalendarPhase WHERE CalendarPhaseUUID = ?",
                             {copiedPhase}),
              QStringLiteral("2024-03-04 00:00:00"));
    const QString copiedUnitCalendar = file.queryText(
        "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE CalendarPhaseUUID = ?", {copiedPhase});
    EXPECT_EQ(file.queryInteger("SELECT LunchBreakDuration FROM tblUnitCalendar "
                                "WHERE UnitCalendarUUID = ?",
                                {copiedUnitCalendar}),
              30);
    // Of the two blocked dates on the source, 5 March is live and 6 March was marked deleted, so
    // one is left to copy.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblCalendarDateBlocked "
                                "WHERE UnitCalendarUUID = ? AND DeletedFlag = 0",
                                {copiedUnitCalendar}),
              1);
}

// Gives the calendar a pre-production phase dated after the production phase, so that phase order
// and date order disagree. The expected dates go through localizedShortDateStringForDays with 1,
// which stands for the given date itself, so the comparison holds in whatever locale the test
// runs.
TEST(Calendars, FirstLastAndTotalFollowThePhaseOrder) {
    CalendarFixture fixture(QStringLiteral("04/02/2024"), 20);  // a Tuesday
    Production& production = fixture.production();
    EXPECT_EQ(totalDaysForCalendarUUID(production, fixture.calendarUUID), 20);
    const QString preProduction = phaseUUIDForPreProductionPhase(production);
    ASSERT_FALSE(preProduction.isEmpty());
    CalendarPhase prep;
    prep.setCalendarUUID(fixture.calendarUUID);
    prep.setPhaseUUID(preProduction);
    prep.setStartDate(QStringLiteral("05/01/2024"));
    prep.setDurationDays(3);
    ASSERT_TRUE(prep.insertIntoDatabase(production, true));
    // The total is the sum of the phases' durations, 20 + 3, and takes no account of the gap
    // between 21 April and 1 May.
    EXPECT_EQ(totalDaysForCalendarUUID(production, fixture.calendarUUID), 23);
    // The first phase in phase order starts the calendar, whatever its date.
    EXPECT_EQ(startingDateForCalendarUUID(production, fixture.calendarUUID),
              localizedShortDateStringForDays(1, QStringLiteral("05/01/2024")));
    // The last phase ends 19 plain calendar days after its Tuesday start, a Sunday.
    EXPECT_EQ(endingDateForCalendarUUID(production, fixture.calendarUUID),
              localizedShortDateStringForDays(1, QStringLiteral("04/21/2024")));
    // An unknown calendar gives an empty string rather than an error. Qt compares a null and an
    // empty QString as equal, so this accepts either.
    EXPECT_EQ(startingDateForCalendarUUID(production, QStringLiteral("none")), QString());
}

TEST(Calendars, ActiveBeforeTitleAndInactiveOnlyForTheOwner) {
    Calendar beta;
    beta.setActiveFlag(1);
    beta.setTitle(QStringLiteral("beta"));
    Calendar alphaInactive;
    alphaInactive.setTitle(QStringLiteral("Alpha"));
    Calendar alpha;
    alpha.setActiveFlag(1);
    alpha.setTitle(QStringLiteral("alpha"));
    // The results fit a flag that is compared first and upwards: the inactive record (0) sorts
    // ahead of an active one (1). In the last pair the titles differ only in case, and the active
    // record comes second, hence 1.
    EXPECT_EQ(sortByActiveThenTitle(alphaInactive, beta), -1);
    EXPECT_EQ(sortByActiveThenTitle(alpha, beta), -1);
    EXPECT_EQ(sortByActiveThenTitle(alpha, alphaInactive), 1);

    CalendarFixture fixture;
    Production& production = fixture.production();
    fixture.file().execute("UPDATE tblCalendar SET ActiveFlag = 0");
    // The flag was changed by SQL behind the records' back, so the records held in memory are
    // dropped to make the next read come from the file.
    production.removeAllObjects();
    RetainedRecords<Calendar> inactive(production);
    // No current user is set at this point, so the list stays empty although the calendar is now
    // inactive. The same list is used again below, and its single entry can therefore only come
    // from the second call.
    retainInactiveCalendars(production, inactive.list());
    EXPECT_TRUE(inactive.empty());
    RetainedRecords<Participant> owner(production);
    owner.retainAll();
    ASSERT_FALSE(owner.empty());
    production.setCurrentUser(owner.front());
    retainInactiveCalendars(production, inactive.list());
    EXPECT_EQ(inactive.size(), 1u);
}

TEST(CalendarPhases, InUseOnlyByLiveStripboardsAndPhaseOrderNeverSame) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    EXPECT_TRUE(calendarPhaseInUseForCalendarPhaseUUID(production, fixture.calendarPhaseUUID));
    fixture.file().execute("UPDATE tblStripBoard SET DeletedFlag = 1");
    production.removeAllObjects();
    EXPECT_FALSE(calendarPhaseInUseForCalendarPhaseUUID(production, fixture.calendarPhaseUUID));

    const auto phase = getRecordForUUID<CalendarPhase>(production, fixture.calendarPhaseUUID);
    // Comparing a phase with itself gives 1, not 0. Code that waits for 0 to recognise equal
    // phases would not get it from this function.
    EXPECT_EQ(sortByPhase(production, *phase, *phase), 1);
    const auto found = getCalendarPhaseForCalendarUUIDForPhaseUUID(production, fixture.calendarUUID,
                                                                   fixture.productionPhaseUUID);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), fixture.calendarPhaseUUID);
}

// Covers what a fresh unit calendar holds, how missing dates are stored, and which unit calendar
// is found when a unit has several in one phase.
TEST(UnitCalendars, DefaultsStoreNullDatesAndTheLastInsertedWins) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const UnitCalendarPtr fresh = std::make_shared<UnitCalendar>();
    EXPECT_EQ(fresh->mondayFlag(), 1);
    EXPECT_EQ(fresh->fridayFlag(), 1);
    EXPECT_EQ(fresh->saturdayFlag(), 0);
    EXPECT_FLOAT_EQ(fresh->hoursPerDay(), 8.0f);
    // The defaults are in place without marking the record as changed, so a record that nobody has
    // edited does not look as if it needs saving.
    EXPECT_FALSE(fresh->isDirty());
    ASSERT_TRUE(fresh->insertIntoDatabase(production, true));
    // A record without a from date does not store SQL NULL: the column gets the first day of year
    // 1, and queries on it must allow for that value.
    EXPECT_EQ(
        fixture.file().queryText("SELECT FromDate FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                                 {fresh->key()}),
        QStringLiteral("0001-01-01 00:00:00"));

    const auto earlier = fixture.addUnitCalendar(QStringLiteral("12/01/2025"), QString(),
                                                 CalendarFixture::kMondayToFriday, false);
    const auto later = fixture.addUnitCalendar(QStringLiteral("01/15/2026"), QString(),
                                               CalendarFixture::kMondayToFriday, false);
    auto found = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(production, fixture.mainUnitUUID,
                                                                fixture.calendarPhaseUUID);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), later->key());
    // Neither of the two was added as a main one, so the lookup for the main unit calendar gives
    // null instead of falling back to another.
    EXPECT_FALSE(getMainUnitCalendarForUnitUUIDForCalendarPhaseUUID(
        production, fixture.mainUnitUUID, fixture.calendarPhaseUUID));
    ASSERT_TRUE(deleteUnitCalendarWithUUID(production, later->key(), QString()));
    // With the later one deleted, the same lookup steps back to the one inserted before it.
    found = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(production, fixture.mainUnitUUID,
                                                           fixture.calendarPhaseUUID);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), earlier->key());

    // The list is handed over in reverse. Dates must be compared as dates: as text, "01/15/2026"
    // would come ahead of "12/01/2025". The record without a from date goes first.
    RecordList<UnitCalendar> list{later, earlier, fresh};
    sortUnitCalendarListByFromDate(list);
    EXPECT_EQ(list[0], fresh);
    EXPECT_EQ(list[1], earlier);
    EXPECT_EQ(list[2], later);
}

TEST(BlockedDates, DayTestOrderAndDeleteAll) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const auto main =
        fixture.addUnitCalendar(QString(), QString(), CalendarFixture::kMondayToFriday, true);
    const auto other =
        fixture.addUnitCalendar(QString(), QString(), CalendarFixture::kMondayToFriday, false);
    fixture.addBlockedDate(main->key(), QStringLiteral("03/02/2025"), QStringLiteral("14:00:00"),
                           QStringLiteral("18:00:00"));
    fixture.addBlockedDate(other->key(), QStringLiteral("03/03/2025"));
    const QString march2 = QStringLiteral("03/02/2025");
    // The block runs from 14:00 to 18:00 only, yet the whole date counts as blocked. The two
    // checks after it show that a blocked date affects just its own unit calendar, not the other
    // one of the same unit.
    EXPECT_TRUE(dateIsBlockedForUnitCalenderUUID(production, march2, main->key()));
    EXPECT_FALSE(
        dateIsBlockedForUnitCalenderUUID(production, QStringLiteral("03/03/2025"), main->key()));
    EXPECT_FALSE(dateIsBlockedForUnitCalenderUUID(production, march2, other->key()));

    // These three are compared in memory and not inserted. The date decides first and the from
    // time only within one date: 08:00 goes before 09:00 on 10 March, while 31 December comes last
    // although it has no time.
    CalendarDateBlocked newYear;
    newYear.setBlockedDate(QStringLiteral("12/31/2025"));
    CalendarDateBlocked nine;
    nine.setBlockedDate(QStringLiteral("03/10/2025"));
    nine.setFromTime(QStringLiteral("09:00:00"));
    CalendarDateBlocked eight;
    eight.setBlockedDate(QStringLiteral("03/10/2025"));
    eight.setFromTime(QStringLiteral("08:00:00"));
    EXPECT_EQ(sortByBlockedDateTime(eight, nine), -1);
    EXPECT_EQ(sortByBlockedDateTime(nine, newYear), -1);
    EXPECT_EQ(sortByBlockedDateTime(newYear, eight), 1);

    fixture.publish();
    EXPECT_TRUE(deleteAllCalendarDateBlockedsForUnitCalendarUUID(production, main->key()));
    EXPECT_FALSE(dateIsBlockedForUnitCalenderUUID(production, march2, main->key()));
    // One row, for the afternoon block of the main unit calendar; the other unit calendar's block
    // is left alone. Its group is empty because this delete is not part of a larger one, unlike
    // the calendar cascade above.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                  "AND TableName = 'tblCalendarDateBlocked' AND DeleteGroupUUID = ''"),
              1);
}

TEST(ProductionPhases, LookupsFindPhasesByFlagAndSortOrder) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    RetainedRecords<Phase> phases(production);
    phases.retainAll();  // fills the phase cache as the set-up of an open production does
    EXPECT_EQ(phaseUUIDForProductionPhase(production), fixture.productionPhaseUUID);
    EXPECT_EQ(titleForPhaseUUID(production, fixture.productionPhaseUUID),
              QStringLiteral("Production"));
    // Pre- and post-production are found without a key known beforehand, so their titles serve to
    // show that the right phase came back.
    EXPECT_EQ(titleForPhaseUUID(production, phaseUUIDForPreProductionPhase(production)),
              QStringLiteral("Pre-Production"));
    EXPECT_EQ(titleForPhaseUUID(production, phaseUUIDForPostProductionPhase(production)),
              QStringLiteral("Post-Production"));
    EXPECT_EQ(titleForPhaseUUID(production, QStringLiteral("none")), QString());
}

TEST(Units, TitlesCurrentUserUnitsAndSortPosition) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString second = fixture.addUnit(QStringLiteral("Second Unité"), 4);
    EXPECT_EQ(maxUnitSortOrder(production), 4);
    // The last argument names the unit to leave out of the search. 'x' matches no unit, so "MAIN
    // unit" meets the stored main unit, case aside; passing the main unit's own key lets it keep
    // its title.
    EXPECT_TRUE(unitTitleExistsExceptForUnitUUID(production, QStringLiteral("MAIN unit"),
                                                 QStringLiteral("x")));
    EXPECT_FALSE(unitTitleExistsExceptForUnitUUID(production, QStringLiteral("Main Unit"),
                                                  fixture.mainUnitUUID));
    // The database upper-cases only a to z: a stored é stays lower-case, so no match.
    EXPECT_FALSE(unitTitleExistsExceptForUnitUUID(production, QStringLiteral("Second Unité"),
                                                  QStringLiteral("x")));
    EXPECT_EQ(titleForUnitUUID(production, second), QStringLiteral("Second Unité"));

    RecordList<Unit> recurring;
    retainRecurringUnits(production, recurring);
    EXPECT_TRUE(listContainsUUID(recurring, second));
    // This list is a plain RecordList, so what was retained into it is released by hand, unlike
    // the RetainedRecords used elsewhere in the test.
    releaseRecords(production, recurring, false);

    // Without a current user the answer is an empty list, not an error. Once the owner is set,
    // both units come back, the main unit ahead of the one with sort order 4.
    EXPECT_TRUE(unitsForCurrentUserForUnitRoleType(production, 1).empty());
    RetainedRecords<Participant> owner(production);
    owner.retainAll();
    ASSERT_FALSE(owner.empty());
    production.setCurrentUser(owner.front());
    const auto units = unitsForCurrentUserForUnitRoleType(production, 3);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->key(), fixture.mainUnitUUID);
    EXPECT_EQ(units[1]->key(), second);
}

TEST(Units, ANewUnitIsCarriedIntoNewEpisodesWithoutBeingDirty) {
    const Unit unit;
    EXPECT_EQ(unit.recurringFlag(), 1);
    EXPECT_FALSE(unit.isDirty());
}

// Three boards have a day 1 of their own: two belong to the main unit and one to the second unit.
// The lookups must go from a strip or a day through its board to the unit.
TEST(Units, UnitsOfAStripsBoardsAndOfADay) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString second = fixture.addUnit(QStringLiteral("Second Unit"), 2);
    const QString mainDay = fixture.addDay(1);
    const QString otherMainDay =
        fixture.addDay(1, fixture.addStripBoard(fixture.mainUnitUUID, fixture.calendarUUID));
    const QString secondDay =
        fixture.addDay(1, fixture.addStripBoard(second, fixture.calendarUUID));
    // The strip twice on boards of the main unit, once on the second unit's only as deleted.
    fixture.file().execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "DeletedFlag) VALUES ('p1', ?, 'strip', 0), ('p2', ?, 'strip', 0), ('p3', ?, 'strip', 1)",
        {mainDay, otherMainDay, secondDay});

    RetainedRecords<Unit> units(production);
    // Two live placements lead to the main unit, which must be listed once, and the deleted
    // placement must not bring in the second unit. No strip record with the key 'strip' is made,
    // so the answer rests on the placements.
    retainUnitsForStripboardUnitsForStripUUID(production, units.list(), QStringLiteral("strip"));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units.front()->key(), fixture.mainUnitUUID);

    const UnitPtr ofDay = unitForStripBoardDayUUID(production, secondDay);
    ASSERT_TRUE(ofDay);
    EXPECT_EQ(ofDay->key(), second);
    EXPECT_FALSE(unitForStripBoardDayUUID(production, QStringLiteral("no day")));
}

}  // namespace
}  // namespace kestrin
