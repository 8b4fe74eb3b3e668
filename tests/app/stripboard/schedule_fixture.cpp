/*
 * Lays out boards for the schedule tests by inserting records and settings into a production, then
 * reads the outcome back as row texts or single columns. Each insert helper returns the new key or
 * record for the next call to use, so a day must exist before a strip is placed on it, and a unit
 * calendar before a date is blocked in it. The column readers query the tables directly, so they
 * show what was stored rather than what an open schedule holds in memory.
 */
#include "schedule_fixture.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// The base fixture is constructed first, so its calendarUUID is already set here. unitCalendar()
// depends on the phase key read now.
ScheduleFixture::ScheduleFixture() {
    calendarPhaseUUID = file().queryText(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ?", {calendarUUID});
    setEndOfDayRows(true);
}

QString ScheduleFixture::boardWithoutCalendar(const QString& title) {
    return addBoard(title, mainUnitUUID, QString());
}

// Both numbers are stored as given and nothing here renumbers the board's other days, so callers
// pass a consistent sequence.
QString ScheduleFixture::day(const QString& board, qint64 phaseDayNumber,
                             qint64 accountingDayNumber, qint64 nonShootingDayFlag) {
    StripBoardDay day;
    day.setStripBoardUUID(board);
    day.setPhaseDayNumber(phaseDayNumber);
    day.setAccountingDayNumber(accountingDayNumber);
    day.setNonShootingDayFlag(nonShootingDayFlag);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and can't be
    // used in a function that returns one. After a failed insert the test goes on, marked as
    // failed.
    EXPECT_TRUE(day.insertIntoDatabase(production(), true));
    return day.key();
}

StripPtr ScheduleFixture::strip(const QString& title, qint64 stripType, qint64 durationMinutes,
                                qint64 setupMinutes, const QString& departmentUUID) {
    StripPtr made = addStrip(title, stripType, departmentUUID);
    made->setDurationMinutes(durationMinutes);
    made->setEstimatedSetupMinutes(setupMinutes);
    EXPECT_TRUE(made->save());
    return made;
}

// dayUUID may also be the board's own key, which puts the strip at the head, before the first day.
// Strips after the end-of-day row are numbered apart from the day's others: "12" with order 1,
// flag 0 and "14" with order 1, flag 1 list as "12", "end 1", "14".
QString ScheduleFixture::place(const StripPtr& strip, const QString& dayUUID, qint64 sortOrder,
                               qint64 afterEndOfDay) {
    StripBoardDayStrip link;
    link.setStripUUID(strip->stripUUID());
    link.setStripBoardDayUUID(dayUUID);
    link.setSortOrder(sortOrder);
    link.setAfterEndOfDayBannerFlag(afterEndOfDay);
    EXPECT_TRUE(link.insertIntoDatabase(production(), true));
    return link.key();
}

QString ScheduleFixture::unitCalendar(const QString& fromDate, const QString& toDate,
                                      float hoursPerDay, int weekdays) {
    UnitCalendar calendar;
    calendar.setUnitUUID(mainUnitUUID);
    calendar.setCalendarPhaseUUID(calendarPhaseUUID);
    EXPECT_TRUE(calendar.setFromDate(fromDate));
    EXPECT_TRUE(calendar.setToDate(toDate));
    calendar.setHoursPerDay(hoursPerDay);
    calendar.setMainUnitCalendarFlag(1);
    // Each shift brings one weekday's bit to the bottom and the mask keeps it: 0x3E >> 1 is 0x1F,
    // giving Monday 1, while 0x3E >> 0 and 0x3E >> 6 both give 0 for Sunday and Saturday.
    calendar.setSundayFlag((weekdays >> 0) & 1);
    calendar.setMondayFlag((weekdays >> 1) & 1);
    calendar.setTuesdayFlag((weekdays >> 2) & 1);
    calendar.setWednesdayFlag((weekdays >> 3) & 1);
    calendar.setThursdayFlag((weekdays >> 4) & 1);
    calendar.setFridayFlag((weekdays >> 5) & 1);
    calendar.setSaturdayFlag((weekdays >> 6) & 1);
    EXPECT_TRUE(calendar.insertIntoDatabase(production(), true));
    return calendar.key();
}

void ScheduleFixture::block(const QString& unitCalendarUUID, const QString& date) {
    CalendarDateBlocked blocked;
    blocked.setUnitCalendarUUID(unitCalendarUUID);
    EXPECT_TRUE(blocked.setBlockedDate(date));
    EXPECT_TRUE(blocked.insertIntoDatabase(production(), true));
}

void ScheduleFixture::setEndOfDayRows(bool on) {
    // The value comes before the key in this call.
    setSettingValueForKey(production(), on ? QStringLiteral("Y") : QStringLiteral("N"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
}

std::unique_ptr<StripBoardSchedule> ScheduleFixture::open(const QString& board) {
    auto schedule = std::make_unique<StripBoardSchedule>(production());
    // Attached before the board is set, so the host is in place while the rows are built. It is a
    // member of this fixture passed by address, so the fixture must outlive the schedule.
    schedule->setHost(&host);
    schedule->setStripBoard(getRecordForUUID<StripBoard>(production(), board));
    return schedule;
}

QStringList ScheduleFixture::listing(const StripBoardSchedule& schedule) {
    QStringList rows;
    for (const ScheduledEntity& entity : schedule.entities().rows()) {
        if (entity.isDay()) {
            rows.append(QStringLiteral("day %1").arg(entity.day()->phaseDayNumber()));
        } else if (entity.isEndOfDay()) {
            rows.append(
                QStringLiteral("end %1").arg(entity.endOfDay()->stripBoardDay()->phaseDayNumber()));
        } else {
            // Scene strips, to-dos and banners all end up here and show only their titles.
            rows.append(entity.strip()->title());
        }
    }
    return rows;
}

// Comparing this with listing() of an open schedule checks that its rows after an edit match the
// stored ones. No host is set, so the recording host gains no entries from it.
QStringList ScheduleFixture::fileListing(const QString& board) {
    StripBoardSchedule fresh(production());
    fresh.setStripBoard(getRecordForUUID<StripBoard>(production(), board));
    return listing(fresh);
}

// Meant for a strip with one live link: the query names no board or order, so with links on two
// boards either could be returned. For a strip at the head the result is the board's key.
QString ScheduleFixture::linkDay(const QString& stripUUID) {
    return file().queryText(
        "SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
        "DeletedFlag = 0",
        {stripUUID});
}

qint64 ScheduleFixture::linkAfterEndOfDay(const QString& stripUUID) {
    return file().queryInteger(
        "SELECT AfterEndOfDayBannerFlag FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
        "DeletedFlag = 0",
        {stripUUID});
}

qint64 ScheduleFixture::linkSortOrder(const QString& stripUUID) {
    return file().queryInteger(
        "SELECT SortOrder FROM tblStripBoardDayStrip WHERE StripUUID = ? AND DeletedFlag = 0",
        {stripUUID});
}

// Unlike the link queries, this one doesn't filter on DeletedFlag.
qint64 ScheduleFixture::phaseDayNumber(const QString& dayUUID) {
    return file().queryInteger(
        "SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {dayUUID});
}

qint64 ScheduleFixture::accountingDayNumber(const QString& dayUUID) {
    return file().queryInteger(
        "SELECT AccountingDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {dayUUID});
}

}  // namespace tarvo::test
