// Tests of the blocked-date sheet's rules: one record per calendar day of a range (also across a
// daylight-saving change that skips a midnight), the blank description refusal, the entire-day
// box, editing one record, and the time text of a row.

#include "app/calendar_views/blocked_date_form.h"
#include "app/calendar_views/working_days_period_form.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The order of the records is kept, so comparing the result with an expected list checks the
// number of records and their sequence as well as the dates.
QStringList datesOf(const kestrin::RecordList<kestrin::CalendarDateBlocked>& records) {
    QStringList dates;
    for (const auto& record : records) {
        dates.append(record->blockedDate());
    }
    return dates;
}

TEST(BlockedDateFormTest, ARangeGivesOneAllDayRecordPerCalendarDay) {
    struct Case {
        const char* zone;
        QDate first;
        QDate last;
        QStringList dates;
    };
    // The Helsinki range spans the end of summer time, when 10/25/2026 lasts 25 hours. Stepping by
    // 24 hours from its midnight would reach 23:00 of the same day and give that date twice. The
    // last case is the shortest range, where first and last are one day and give one record.
    const Case cases[] = {
        {"UTC",
         QDate(2026, 12, 24),
         QDate(2026, 12, 26),
         {"12/24/2026", "12/25/2026", "12/26/2026"}},
        // Midnight of 09/05/2021 never happened in Santiago.
        {"America/Santiago",
         QDate(2021, 9, 4),
         QDate(2021, 9, 6),
         {"09/04/2021", "09/05/2021", "09/06/2021"}},
        {"Europe/Helsinki",
         QDate(2026, 10, 24),
         QDate(2026, 10, 26),
         {"10/24/2026", "10/25/2026", "10/26/2026"}},
        {"UTC", QDate(2026, 3, 2), QDate(2026, 3, 2), {"03/02/2026"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone is set before the form is built, so all the date arithmetic of this pass runs
        // in the case's zone.
        test::ZoneGuard zone(c.zone);
        BlockedDateForm form(nullptr, c.first);
        EXPECT_FALSE(form.isEditing());
        form.setDescription(QStringLiteral("Holidays"));
        form.setEntireDay(true);
        // Both ends belong to the range: 12/24 to 12/26 gives three records, not two.
        form.setRange(c.first, c.last);
        const auto records = form.save();
        ASSERT_TRUE(records);
        EXPECT_EQ(datesOf(*records), c.dates);
        for (const auto& record : *records) {
            // An empty UUID marks a record that has not been stored yet. An entire day is kept as
            // two empty times, which timeText reads back as "All Day".
            EXPECT_TRUE(record->calendarDateBlockedUUID().isEmpty());
            EXPECT_TRUE(record->fromTime().isEmpty());
            EXPECT_TRUE(record->toTime().isEmpty());
            EXPECT_EQ(record->description(), QStringLiteral("Holidays"));
            EXPECT_EQ(BlockedDateForm::timeText(*record), QStringLiteral("All Day"));
        }
    }
}

TEST(BlockedDateFormTest, ABlankDescriptionIsRefusedAndEditingKeepsOneRecord) {
    BlockedDateForm adding(nullptr, QDate(2026, 3, 2));
    adding.setDescription(QString());
    EXPECT_FALSE(adding.save());

    auto edited = std::make_shared<kestrin::CalendarDateBlocked>();
    edited->setCalendarDateBlockedUUID(QStringLiteral("blocked-1"));
    ASSERT_TRUE(edited->setBlockedDate(QStringLiteral("03/05/2026")));
    // Only the from time is given. One time is enough for the form to open with the entire-day box
    // off and the pickers enabled.
    ASSERT_TRUE(edited->setFromTime(QStringLiteral("09:00:00")));
    edited->setDescription(QStringLiteral("Meeting"));
    BlockedDateForm editing(edited, QDate(2026, 3, 2));
    EXPECT_TRUE(editing.isEditing());
    EXPECT_FALSE(editing.entireDay());
    EXPECT_TRUE(editing.timePickersEnabled());
    // A range chosen while editing gives its first day to the one record.
    editing.setRange(QDate(2026, 3, 9), QDate(2026, 3, 11));
    const auto records = editing.save();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1U);
    // The pointers are compared: save hands back the very record given to the constructor, so its
    // UUID stays and the new date can be read from edited itself.
    EXPECT_EQ(records->front(), edited);
    EXPECT_EQ(edited->blockedDate(), QStringLiteral("03/09/2026"));

    // The entire-day box empties both times and disables the pickers; off again, they stay empty.
    editing.setEntireDay(true);
    EXPECT_TRUE(editing.fromTimeText().isEmpty());
    EXPECT_FALSE(editing.timePickersEnabled());
    editing.setEntireDay(false);
    EXPECT_TRUE(editing.fromTimeText().isEmpty());
    EXPECT_TRUE(editing.timePickersEnabled());
}

TEST(BlockedDateFormTest, TheRowTextNamesTheTimesGiven) {
    struct Case {
        QString from;
        QString to;
        QString prefix;
    };
    // An empty time means that side is open. The tests compare only the words around the times,
    // not how an hour is written.
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("All Day")},
        {QStringLiteral("09:00:00"), QString(), QStringLiteral("From ")},
        {QString(), QStringLiteral("17:00:00"), QStringLiteral("From start of day to ")},
        {QStringLiteral("09:00:00"), QStringLiteral("17:00:00"), QStringLiteral("From ")},
    };
    for (const Case& c : cases) {
        kestrin::CalendarDateBlocked blocked;
        ASSERT_TRUE(blocked.setFromTime(c.from));
        ASSERT_TRUE(blocked.setToTime(c.to));
        const QString text = BlockedDateForm::timeText(blocked);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.startsWith(c.prefix));
        // Only the second case, 09:00:00 with no to time, ends this way. With both times empty the
        // text is "All Day", and with a to time it ends in that time.
        EXPECT_EQ(text.endsWith(QStringLiteral("to end of day")),
                  !c.from.isEmpty() && c.to.isEmpty());
    }
}

TEST(WorkingDaysPeriodFormTest, ANewPeriodFollowsTheLastAndHoursStayBetween2And23) {
    auto last = std::make_shared<kestrin::UnitCalendar>();
    ASSERT_TRUE(last->setFromDate(QStringLiteral("03/02/2026")));
    ASSERT_TRUE(last->setToDate(QStringLiteral("03/31/2026")));
    WorkingDaysPeriodForm form(nullptr, {last}, QDate(2026, 1, 1));
    // The last period ends on 03/31, so the new one starts the day after and ends one day later.
    // The 01/01/2026 passed to the constructor has no effect when there is a last period.
    EXPECT_EQ(form.fromDate(), QDate(2026, 4, 1));
    EXPECT_EQ(form.toDate(), QDate(2026, 4, 2));
    // Index 0 is Sunday, the one day off, which matches the flags read from the saved record
    // below.
    const std::array<bool, 7> mondayToSaturday{false, true, true, true, true, true, true};
    EXPECT_EQ(form.weekdays(), mondayToSaturday);
    EXPECT_EQ(form.hours(), 8);

    // A number outside 2 to 23 is not moved to the nearest limit: 24 gives the default 8, not 23,
    // and 1 gives 8, not 2. Text that is no number gives 8 too.
    const std::pair<const char*, qint64> hours[] = {{"24", 8}, {"1", 8},   {"12", 12},
                                                    {"2", 2},  {"23", 23}, {"x", 8}};
    for (const auto& [text, expected] : hours) {
        EXPECT_EQ(WorkingDaysPeriodForm::wholeHours(QString::fromLatin1(text)), expected) << text;
    }
    // A from date after the to date takes it along; a to date before the from date is the from.
    form.fromDateProposed(QDate(2026, 4, 10));
    EXPECT_EQ(form.toDate(), QDate(2026, 4, 10));
    EXPECT_EQ(form.toDateProposed(QDate(2026, 4, 1)), QDate(2026, 4, 10));
    const kestrin::UnitCalendarPtr saved = form.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fromDate(), QStringLiteral("04/10/2026"));
    EXPECT_EQ(saved->mondayFlag(), 1);
    EXPECT_EQ(saved->sundayFlag(), 0);
}

}  // namespace
}  // namespace tarvo
