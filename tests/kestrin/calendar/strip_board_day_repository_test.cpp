// Shoot-day finders, counts and orders on real production files.

#include "calendar_fixture.h"
#include "support/files/record_keys.h"

#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"

#include <gtest/gtest.h>
#include <map>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// A placement of the strip on the day; gives the placement's key.
QString placeOnDay(Production& production, const QString& dayUUID, const QString& stripUUID) {
    StripBoardDayStrip placement;
    placement.setStripBoardDayUUID(dayUUID);
    placement.setStripUUID(stripUUID);
    EXPECT_TRUE(placement.insertIntoDatabase(production, true));
    // A call adds a new placement even if the strip is already on the day. Tests use the returned
    // key to delete one placement and leave the strip's others.
    return placement.key();
}

// A strip placed on the day; gives the strip's key.
QString placeStrip(Production& production, const QString& dayUUID, qint64 eighths, qint64 minutes,
                   qint64 stripType = 1) {
    // Type 1 is the default and counts as an ordinary strip; the tests pass 2 for a banner. A new
    // strip is made on each call, so its key picks out a single placement until placeOnDay adds
    // more.
    Strip strip;
    strip.setStripEighths(eighths);
    strip.setDurationMinutes(minutes);
    strip.setStripType(stripType);
    EXPECT_TRUE(strip.insertIntoDatabase(production, true));
    placeOnDay(production, dayUUID, strip.key());
    return strip.key();
}

// The extra type is a bare key with no row of its own, which is enough for the counts, as they
// group by the key.
void addStripExtra(Production& production, const QString& stripUUID, const QString& extraType,
                   qint64 quantity) {
    StripExtra extra;
    extra.setStripUUID(stripUUID);
    extra.setExtraTypeUUID(extraType);
    extra.setQuantityRequired(quantity);
    EXPECT_TRUE(extra.insertIntoDatabase(production, true));
}

TEST(ShootDayCounts, ExtrasTakeTheLargestQuantityOfEachType) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString day = fixture.addDay(1);
    const QString first = placeStrip(production, day, 12, 90);
    const QString second = placeStrip(production, day, 3, 30);
    // Type-a is needed 5 times in one strip and 8 in the other. The same people can serve both, so
    // the day needs 8, and with 3 of type-b the total is 11, not 16.
    addStripExtra(production, first, QStringLiteral("type-a"), 5);
    addStripExtra(production, second, QStringLiteral("type-a"), 8);
    addStripExtra(production, second, QStringLiteral("type-b"), 3);
    EXPECT_EQ(totalExtrasForStripBoardDayUUID(production, day), 11);
    // 12 and 3 eighths make 15, which is one page and 7/8. The durations of 90 and 30 minutes make
    // 2:00.
    EXPECT_EQ(pagesForStripsInStripBoardDayUUID(production, day), QStringLiteral("1 7/8"));
    EXPECT_EQ(durationForStripsInStripBoardDayUUID(production, day), QStringLiteral("2:00"));
    EXPECT_TRUE(anyStripsForStripBoardDayUUID(production, day));
}

TEST(ShootDayCounts, DayThatNamesNothingGivesEmptyAnswers) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    // A key with no row behind it must give the zero forms of each text, not empty strings or a
    // failure, so reports can print them as they are.
    const QString none = QStringLiteral("no-such-day");
    EXPECT_EQ(pagesForStripsInStripBoardDayUUID(production, none), QStringLiteral("0/8"));
    EXPECT_EQ(durationForStripsInStripBoardDayUUID(production, none), QStringLiteral("0:00"));
    EXPECT_EQ(dayWithStripsOfDaysWithStripsForStripBoardDayUUID(production, none),
              QStringLiteral("0 of 0"));
    EXPECT_EQ(totalCastForStripBoardDayUUID(production, none), 0);
    EXPECT_FALSE(anyStripsForStripBoardDayUUID(production, none));
    // This one takes no day: on a file where no day has been added the highest group is 0.
    EXPECT_EQ(maxReportGroup(production), 0);
}

TEST(ShootDayCounts, PlaceAmongDaysWithStripsAndNextDay) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    // The index is one less than the phase day number, so days[2] is day 3.
    std::vector<QString> days;
    for (qint64 number = 1; number <= 5; ++number) {
        days.push_back(fixture.addDay(number));
    }
    placeStrip(production, days[0], 8, 60);
    // A banner, type 2. It counts as a strip for the place among the days, yet the non-banner
    // question below must answer no for this day.
    placeStrip(production, days[2], 8, 60, 2);
    EXPECT_EQ(dayWithStripsOfDaysWithStripsForStripBoardDayUUID(production, days[2]),
              QStringLiteral("2 of 2"));
    // Day 2 exists but is empty, so it has no place while the total still counts the two filled
    // days. A day that does not exist gives "0 of 0" instead.
    EXPECT_EQ(dayWithStripsOfDaysWithStripsForStripBoardDayUUID(production, days[1]),
              QStringLiteral("0 of 2"));
    EXPECT_FALSE(anyNonBannerStripsForStripBoardDayUUID(production, days[2]));
    const auto first = getStripBoardDayForUUID(production, days[0]);
    // Day 2 holds no strip and is passed over, so the day after day 1 is day 3.
    const auto next = nextStripBoardDayWithStripsAfterStripBoardDay(production, *first);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->key(), days[2]);
    // Days 4 and 5 are empty, so after day 3 the answer is a null pointer, which callers must test
    // before use.
    EXPECT_FALSE(nextStripBoardDayWithStripsAfterStripBoardDay(production, *next));
}

// The place counts live days of the day's own board with a live placement, by phase day number
// whatever order the days were written in.
TEST(ShootDayCounts, PlaceCountsLiveDaysOfTheBoardWithLivePlacementsInPhaseDayOrder) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    std::map<qint64, QString> days;
    // The writing order is mixed on purpose. If the place followed row order, day 5 would come
    // first instead of third.
    for (qint64 number : {5, 1, 3, 2, 4}) {
        days[number] = fixture.addDay(number);
    }
    for (qint64 number : {1, 3, 5, 4}) {
        placeStrip(production, days[number], 8, 60);
    }
    // Day 2 holds only a deleted placement; day 4 is deleted itself, so it names no day.
    const QString dropped = placeStrip(production, days[2], 8, 60);
    // This strip was placed once, so its key reaches that single placement. Day 2 then counts as
    // empty, though the strip itself is still live.
    fixture.file().execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                           {dropped});
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?", {days[4]});
    const QString otherBoard = fixture.addStripBoard(fixture.mainUnitUUID, QString());
    // A filled day 1 on another board. If boards were mixed, the totals below would be 4 instead
    // of 3.
    placeStrip(production, fixture.addDay(1, otherBoard), 8, 60);
    // Days 1, 3 and 5 are left with live placements, which makes the total 3. Day 2 is live but
    // empty, giving 0 of 3, and the deleted day 4 answers like an unknown key.
    const std::pair<qint64, const char*> cases[] = {
        {1, "1 of 3"}, {2, "0 of 3"}, {3, "2 of 3"}, {4, "0 of 0"}, {5, "3 of 3"}};
    // The number is streamed into the failure text, since the cases share one line and could not
    // be told apart otherwise.
    for (const auto& [number, place] : cases) {
        EXPECT_EQ(dayWithStripsOfDaysWithStripsForStripBoardDayUUID(production, days[number]),
                  QLatin1String(place))
            << number;
    }
}

TEST(ShootDayCounts, CallSheetsCountWhenDeleted) {
    CalendarFixture fixture;
    const QString day = fixture.addDay(1);
    EXPECT_FALSE(anyCallSheetsForStripBoardDayUUID(fixture.production(), day));
    // The sheet is written as already deleted, so the change from no to yes can come from nothing
    // but a deleted sheet. This differs from the strip counts, which pass over deleted placements.
    fixture.file().execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, DeletedFlag) "
        "VALUES ('sheet-1', ?, 1)",
        {day});
    EXPECT_TRUE(anyCallSheetsForStripBoardDayUUID(fixture.production(), day));
}

TEST(ShootDayFinders, FinderCountsOneUseOnceAndSkipsDeletedDays) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString kept = fixture.addDay(1);
    const QString deleted = fixture.addDay(2);
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?", {deleted});
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), fixture.stripBoardUUID);
    // The second call with the same list must neither add the day again nor claim it again: the
    // size and the user count both stay at 1.
    retainStripBoardDaysForStripBoardUUID(production, days.list(), fixture.stripBoardUUID);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front()->key(), kept);
    EXPECT_EQ(days.front()->userCount(), 1);
}

// Every strip's active days at once are each strip's days as its own finder gives them: once each
// (a strip placed twice on a day), in key order, without deleted days or placements and without
// the days of a board that is not active.
TEST(ShootDayFinders, EveryStripsActiveDaysAreEachStripsOwn) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    std::vector<QString> days;
    for (qint64 number = 1; number <= 4; ++number) {
        days.push_back(fixture.addDay(number));
    }
    // The board has the same unit and calendar as the fixture's own, so the cleared ActiveFlag is
    // what should keep its day out.
    const QString inactiveBoard = fixture.addStripBoard(fixture.mainUnitUUID, fixture.calendarUUID);
    fixture.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                           {inactiveBoard});
    const QString inactiveDay = fixture.addDay(1, inactiveBoard);
    const QString strip = placeStrip(production, days[3], 8, 60);
    // Returns the key of the new placement, which the delete below needs. Filtering by strip would
    // delete the strip's placements on the other days as well.
    const auto placeAgain = [&](const QString& day) { return placeOnDay(production, day, strip); };
    placeAgain(days[0]);
    // Day 4 already holds the strip from placeStrip, so this makes two placements on one day, and
    // the day must still be listed once.
    placeAgain(days[3]);
    placeAgain(days[2]);
    placeAgain(inactiveDay);
    fixture.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {placeAgain(days[1])});
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?", {days[2]});
    // Day 2 lost the first strip's placement but is itself live, so it must still be given for
    // this other strip.
    const QString other = placeStrip(production, days[1], 8, 60);

    // Of the first strip's five days, day 2 lost its placement, day 3 is deleted and one is on the
    // inactive board, which leaves days 1 and 4. They are sorted because key order need not follow
    // day order.
    QStringList expected{days[0], days[3]};
    expected.sort();
    const QHash<QString, QStringList> everyStrip = activeStripBoardDayUUIDsOfStrips(production);
    EXPECT_EQ(everyStrip.value(strip), expected);
    EXPECT_EQ(everyStrip.value(other), QStringList{days[1]});
    // One entry for each of the two strips and none besides.
    EXPECT_EQ(everyStrip.size(), 2);
    RetainedRecords<StripBoardDay> own(production);
    retainActiveStripBoardDaysForStripUUID(production, own.list(), strip);
    // The finder for one strip must agree with the bulk answer in content and order, so a change
    // to the rules of one has to be made in the other.
    EXPECT_EQ(tarvo::test::keysOf(own), expected);
}

TEST(ShootDayFinders, LastMainUnitDayPassesOverTrailingNonShootingDays) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString first = fixture.addDay(1);
    fixture.addDay(2);
    // Day 1 alone gets an accounting number. Day 2 comes later but has none, so it is passed over
    // and day 1 is the last day.
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET AccountingDayNumber = 1 WHERE StripBoardDayUUID = ?", {first});
    const auto last = lastMainUnitStripBoardDay(production);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->key(), first);
    // Looks up the same day from its board and number, which shows that the number set by SQL is
    // what both finders read.
    const auto byNumber = getStripBoardDayForStripBoardUUIDForAccountingDayNumber(
        production, fixture.stripBoardUUID, 1);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->key(), first);
}

TEST(ShootDayFinders, TitleInUseCountsOnlyOtherAccountingDays) {
    CalendarFixture fixture;
    const QString titled = fixture.addDay(1);
    fixture.file().execute("UPDATE tblStripBoardDay SET Title = 'Prep' WHERE StripBoardDayUUID = ?",
                           {titled});
    Production& production = fixture.production();
    const QString prep = QStringLiteral("Prep");
    // The title is on file, but its day has no accounting number yet, so it does not count as
    // taken.
    EXPECT_FALSE(titleExistsForUnitUUIDIgnoreStripBoardDayUUID(production, prep,
                                                               fixture.mainUnitUUID, QString()));
    // No filter is needed, as the file holds this one day. The number turns it into an accounting
    // day, and the title now counts.
    fixture.file().execute("UPDATE tblStripBoardDay SET AccountingDayNumber = 3");
    EXPECT_TRUE(titleExistsForUnitUUIDIgnoreStripBoardDayUUID(production, prep,
                                                              fixture.mainUnitUUID, QString()));
    // Leaving out the day's own key lets a day be saved again under the title it already has.
    EXPECT_FALSE(titleExistsForUnitUUIDIgnoreStripBoardDayUUID(production, prep,
                                                               fixture.mainUnitUUID, titled));
}

TEST(ShootDayRecord, OrdersNeverAnswerSame) {
    StripBoardDay third;
    third.setPhaseDayNumber(3);
    StripBoardDay fifth;
    fifth.setPhaseDayNumber(5);
    StripBoardDay otherFifth;
    otherFifth.setPhaseDayNumber(5);
    EXPECT_EQ(sortByPhaseDayNumber(third, fifth), -1);
    EXPECT_EQ(sortByPhaseDayNumber(fifth, third), 1);
    // Two days with number 5 give 1 whichever comes first. A caller cannot read equality from this
    // order, as a tie looks the same as "after".
    EXPECT_EQ(sortByPhaseDayNumber(fifth, otherFifth), 1);
    EXPECT_EQ(sortByPhaseDayNumber(otherFifth, fifth), 1);
}

TEST(ShootDayRecord, ReportGroupThenUnitThenDay) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    // The splinter unit is added with 0 so that it sorts ahead of the main unit, while its day has
    // the higher number, 2 against 1. Within a group, the unit must therefore win over the day
    // number.
    const QString earlyUnit = fixture.addUnit(QStringLiteral("Splinter"), 0);
    const QString earlyBoard = fixture.addStripBoard(earlyUnit, fixture.calendarUUID, 5);
    auto mainDay = getRecordForUUID<StripBoardDay>(production, fixture.addDay(1));
    auto splinterDay = getRecordForUUID<StripBoardDay>(production, fixture.addDay(2, earlyBoard));
    mainDay->setReportGroup(1);
    splinterDay->setReportGroup(2);
    // Group 1 against group 2 puts the main day first even though its unit sorts later, so the
    // group is compared before the unit.
    EXPECT_EQ(sortByReportGroupUnitSortOrder(production, *mainDay, *splinterDay), -1);
    // With equal groups the unit decides, and the result turns round. Both argument orders are
    // checked, giving -1 and 1.
    splinterDay->setReportGroup(1);
    EXPECT_EQ(sortByReportGroupUnitSortOrder(production, *splinterDay, *mainDay), -1);
    EXPECT_EQ(sortByReportGroupUnitSortOrder(production, *mainDay, *splinterDay), 1);

    StripBoardDay orphan;
    orphan.setStripBoardUUID(QStringLiteral("no-such-board"));
    // The unit is reached through the board. When the board key finds nothing, the answer is null
    // rather than an error.
    EXPECT_FALSE(unitForStripBoardDay(production, orphan));
}

TEST(ShootDayRecord, CopyLeavesTheSixDataColumnsAlone) {
    StripBoardDay source;
    source.setStripBoardUUID(QStringLiteral("board"));
    source.setPhaseDayNumber(4);
    source.setCrewCallTime(QStringLiteral("07:00:00"));
    source.setWeatherNotes(QStringLiteral("Rain"));
    source.setEighthsShot(12);
    source.setRetakesEighthsShot(2);
    // From here on, the six fields are set to values unlike those of a new record, so that one
    // copied by mistake would show in the target.
    source.setReportGroup(7);
    source.setSecondTimeColumn(2);
    source.setSecondTimeColumnTitle(QStringLiteral("Wrap"));
    source.setOvertimeToday(QStringLiteral("1"));
    source.setOvertimeWeek(QStringLiteral("2"));
    source.setRehearsalTime(QStringLiteral("09:00:00"));
    StripBoardDay target;
    copyStripBoardDay(target, source);
    EXPECT_EQ(target.stripBoardUUID(), QStringLiteral("board"));
    EXPECT_EQ(target.phaseDayNumber(), 4);
    EXPECT_EQ(target.crewCallTime(), QStringLiteral("07:00:00"));
    EXPECT_EQ(target.weatherNotes(), QStringLiteral("Rain"));
    EXPECT_EQ(target.eighthsShot(), 12);
    EXPECT_EQ(target.retakesEighthsShot(), 2);
    // The copied fields are marked as changed in the target, so a later save has something to
    // write.
    EXPECT_TRUE(target.crewCallTimeIsDirty());
    // The target was new, so the six fields must still hold their starting values: 0 or empty
    // text.
    EXPECT_EQ(target.reportGroup(), 0);
    EXPECT_EQ(target.secondTimeColumn(), 0);
    EXPECT_TRUE(target.secondTimeColumnTitle().isEmpty());
    EXPECT_TRUE(target.overtimeToday().isEmpty());
    EXPECT_TRUE(target.overtimeWeek().isEmpty());
    EXPECT_TRUE(target.rehearsalTime().isEmpty());
}

TEST(ShootDayRecord, ALoadedDayCarriesItsRowIDAndNothingOfItsWorkingFields) {
    CalendarFixture fixture;
    const QString key = fixture.addDay(1);
    StripBoardDay loaded;
    ASSERT_TRUE(loaded.loadFromPrimaryKey(key, fixture.production()));
    EXPECT_EQ(loaded.rowID(),
              fixture.file().queryInteger(
                  "SELECT rowid FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {key}));
    // Without this check, the comparison above would also pass if both sides were 0.
    EXPECT_NE(loaded.rowID(), 0);
    // The rectangle and the strip list do not come from the row. Loading leaves them empty, and
    // code that needs them has to fill them itself.
    EXPECT_TRUE(loaded.reportRect().isNull());
    EXPECT_TRUE(loaded.strips().empty());
    // Loading must not count as a change, or reading a day would lead to a needless write.
    EXPECT_FALSE(loaded.isDirty());
}

}  // namespace
}  // namespace kestrin
