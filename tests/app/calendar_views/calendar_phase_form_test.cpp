// Tests of the calendar phase sheet's counts on real files: shoot days to calendar days and back
// over the main unit's working-day periods and blocked dates, the raise of 0 to 1, and the bound
// that keeps a period without working weekdays or a huge value from holding the sheet up.

#include "app/calendar_views/calendar_phase_form.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/records/calendar_phase.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

class CalendarPhaseFormTest : public ::testing::Test {
protected:
    // The fixture's phase, edited, with a main period working on `weekdays` through 2026.
    std::unique_ptr<CalendarPhaseForm> edit(int weekdays = 0x3E) {
        m_period = f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/01/2026"),
                               QStringLiteral("12/31/2026"), true, weekdays);
        m_phase =
            kestrin::getRecordForUUID<kestrin::CalendarPhase>(f.production(), f.fixturePhaseUUID());
        return std::make_unique<CalendarPhaseForm>(f.production(), nullptr, m_phase,
                                                   QDate(2026, 3, 2));
    }

    CalendarViewsFixture f;
    QString m_period;
    kestrin::CalendarPhasePtr m_phase;
};

TEST_F(CalendarPhaseFormTest, ShootDaysSpanTheCalendarDaysOfTheMainUnitsWorkingDays) {
    struct Case {
        QDate start;
        qint64 days;
        qint64 total;
        QDate end;
    };
    const Case cases[] = {
        {QDate(2026, 3, 2), 10, 12, QDate(2026, 3, 13)},  // Monday: ends the second Friday
        {QDate(2026, 3, 7), 1, 3, QDate(2026, 3, 9)},     // Saturday: the Monday
        {QDate(2026, 3, 4), 3, 3, QDate(2026, 3, 6)},
    };
    auto form = edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString());
        form->setStartDate(c.start);
        form->durationEditingEnded(c.days);
        EXPECT_EQ(form->totalDays(), c.total);
        EXPECT_EQ(form->endDate(), c.end);
    }
}

TEST_F(CalendarPhaseFormTest, ABlockedWeekdayAddsADayAndABlockedSundayNothing) {
    auto form = edit();
    f.block(m_period, QStringLiteral("03/08/2026"));  // a Sunday
    form->setStartDate(QDate(2026, 3, 2));
    form->durationEditingEnded(10);
    EXPECT_EQ(form->totalDays(), 12);
    form->durationEditingEnded(3);
    EXPECT_EQ(form->totalDays(), 3);
    f.block(m_period, QStringLiteral("03/04/2026"));  // a Wednesday
    form->durationEditingEnded(3);
    EXPECT_EQ(form->totalDays(), 4);
    EXPECT_EQ(form->endDate(), QDate(2026, 3, 5));
    // Ten days then run over the weekend: the second Friday's work moves to the Monday.
    form->durationEditingEnded(10);
    EXPECT_EQ(form->endDate(), QDate(2026, 3, 16));
}

TEST_F(CalendarPhaseFormTest, ZeroBecomesOneAndAnEndDateSetsTheTotal) {
    auto form = edit();
    form->setStartDate(QDate(2026, 3, 2));
    form->durationEditingEnded(0);
    EXPECT_EQ(form->duration(), 1);
    EXPECT_EQ(form->totalDays(), 1);
    form->totalDaysEditingEnded(0);
    EXPECT_EQ(form->totalDays(), 1);
    EXPECT_EQ(form->duration(), 1);

    form->endDateProposed(QDate(2026, 3, 22));
    EXPECT_EQ(form->totalDays(), 21);
    form->calculateDaysForTotalDays();
    EXPECT_EQ(form->totalDays(), 21);
    EXPECT_EQ(form->duration(), 15);
    EXPECT_EQ(form->endDate(), QDate(2026, 3, 22));
}

// An end date before the start is refused and leaves the days, the total and the end as they
// were; the start day itself is a one-day phase.
TEST_F(CalendarPhaseFormTest, AnEndBeforeTheStartIsRefusedAndChangesNothing) {
    auto form = edit();
    form->setStartDate(QDate(2026, 3, 2));
    form->durationEditingEnded(20);
    const struct {
        QDate end;
        bool taken;
        qint64 total;
    } cases[] = {
        {QDate(2026, 3, 1), false, 26},
        {QDate(2025, 12, 20), false, 26},
        {QDate(2026, 3, 2), true, 1},
        {QDate(2026, 3, 6), true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString().toStdString());
        const qint64 days = form->duration();
        const QDate end = form->endDate();
        EXPECT_EQ(form->endDateProposed(c.end), c.taken);
        EXPECT_EQ(form->totalDays(), c.total);
        if (!c.taken) {
            EXPECT_EQ(form->duration(), days);
            EXPECT_EQ(form->endDate(), end);
        }
        form->calculateDaysForTotalDays();
        EXPECT_GE(form->duration(), 1);
    }
}

TEST_F(CalendarPhaseFormTest, NoWorkingWeekdayOrAHugeValueNeverHoldsTheSheetUp) {
    auto form = edit(0);
    form->setStartDate(QDate(2026, 3, 2));
    // March to December has no working day; after it Monday to Friday count again.
    form->durationEditingEnded(1);
    EXPECT_EQ(form->endDate(), QDate(2027, 1, 1));
    form->durationEditingEnded(Q_INT64_C(1000000000000));
    EXPECT_GT(form->totalDays(), 0);
    EXPECT_TRUE(form->endDate().isValid());
    form->totalDaysEditingEnded(Q_INT64_C(1000000000000));
    EXPECT_TRUE(form->endDate().isValid());
}

TEST_F(CalendarPhaseFormTest, SavingWritesNothingAndHandsBackThePhase) {
    auto form = edit();
    form->setStartDate(QDate(2026, 3, 9));
    form->durationEditingEnded(4);
    form->budgetEditingEnded(QStringLiteral("1500"));
    const kestrin::CalendarPhasePtr saved = form->save();
    ASSERT_EQ(saved, m_phase);
    EXPECT_EQ(saved->startDate(), QStringLiteral("03/09/2026"));
    EXPECT_EQ(saved->durationDays(), 4);
    EXPECT_FLOAT_EQ(saved->budget(), 1500.0F);
    EXPECT_EQ(f.text("SELECT substr(StartDate, 1, 10) FROM tblCalendarPhase WHERE "
                     "CalendarPhaseUUID = ?",
                     {m_phase->key()}),
              QStringLiteral("2025-03-03"));
    // Adding offers only phases the calendar has none of; none chosen refuses the save.
    CalendarPhaseForm adding(
        f.production(),
        kestrin::getRecordForUUID<kestrin::Calendar>(f.production(), f.calendarUUID), nullptr,
        QDate(2026, 3, 2));
    for (const auto& phase : adding.phases()) {
        EXPECT_NE(phase->phaseUUID(), f.productionPhaseUUID);
    }
    EXPECT_FALSE(adding.saveEnabled());
    EXPECT_FALSE(adding.save());
}

}  // namespace
}  // namespace tarvo
