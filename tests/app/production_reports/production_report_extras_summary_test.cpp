/*
 * Checks the rows and totals of the extras part of a production report without a database or a
 * layout. A helper fills a row with a fixed working day, and the tests then vary one or two values
 * of it. They cover three rules that depend on each other: exact equality of two rows, the looser
 * order that sorts them, and the merging of equal neighbours into one counted row. The remaining
 * tests check the texts derived from a row and the headcount totals.
 */
#include "app/production_reports/production_report_extras_summary.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Summary = ProductionReportExtrasSummary;

// The day runs from the given call to 19:30, with lunch from 12:00 to 12:30, no dinner and 10
// hours covered by the rate. With a 07:00 call that is 12.5 hours less 0.5, so 12 worked and 2 of
// overtime.
Summary extra(float payRate, const QString& call, const QString& adjustments = QString()) {
    Summary row;
    row.setPayRate(payRate);
    row.setPayRatePerHours(10);
    row.setReportPickUpTime(call);
    row.setLunchOutTime(QStringLiteral("12:00:00"));
    row.setLunchInTime(QStringLiteral("12:30:00"));
    row.setDinnerOutTime(QString());
    row.setDinnerInTime(QString());
    row.setDismissedFromSetTime(QStringLiteral("19:30:00"));
    row.setAdjustments(adjustments);
    return row;
}

// The count is the result of merging, so it must stay out of the comparison: a row already counted
// twice could otherwise not take in a third.
TEST(ProductionReportExtrasSummaryTest, RowsDifferingOnlyInCountAreEqual) {
    Summary first = extra(100, QStringLiteral("07:00:00"));
    Summary second = first;
    second.setCount(9);
    EXPECT_TRUE(first.hasEqualValues(second));
}

// A row that was never filled does not even equal another such row, while texts set from an empty
// QString do compare equal.
TEST(ProductionReportExtrasSummaryTest, AnAbsentTextEqualsNothingButAnEmptyOneEqualsEmpty) {
    EXPECT_FALSE(Summary().hasEqualValues(Summary()));
    Summary first = extra(100, QString());
    EXPECT_TRUE(first.hasEqualValues(extra(100, QString())));
    Summary absentAdjustments = extra(100, QString());
    // The reset brings back the unfilled state, so the equality below can only come from what copy
    // carries over.
    absentAdjustments = Summary();
    absentAdjustments.copy(first);
    EXPECT_TRUE(absentAdjustments.hasEqualValues(first));
}

// The sign tells the order: -1 puts the first row before the second, 1 after it, and 0 leaves them
// tied. A tie does not mean that the rows are equal.
TEST(ProductionReportExtrasSummaryTest, SortAnswersByTheFirstDifferingKey) {
    struct Case {
        const char* name;
        Summary first;
        Summary second;
        int expected;
    };
    // Differs from the plain 07:00 row only in its one lunch penalty, so the keys before it tie
    // and the penalty decides, giving 1.
    Summary lunchPenalty = extra(100, QStringLiteral("07:00:00"));
    lunchPenalty.setLunchPenalties(1);
    const Case cases[] = {
        {"rate decides whatever the times", extra(100, QStringLiteral("09:00:00")),
         extra(150, QStringLiteral("07:00:00")), -1},
        {"earlier call first", extra(100, QStringLiteral("07:00:00")),
         extra(100, QStringLiteral("08:00:00")), -1},
        {"later call after", extra(100, QStringLiteral("08:00:00")),
         extra(100, QStringLiteral("07:00:00")), 1},
        {"a time that does not read stops at 0", extra(100, QString()),
         extra(100, QStringLiteral("07:00:00")), 0},
        {"another text of the same time", extra(100, QStringLiteral("7:00:00")),
         extra(100, QStringLiteral("07:00:00")), 0},
        {"adjustments without regard to case", extra(100, QStringLiteral("07:00:00"), "ABC"),
         extra(100, QStringLiteral("07:00:00"), "abc"), 0},
        {"penalties after the meal times", lunchPenalty, extra(100, QStringLiteral("07:00:00")), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.first.sort(c.second), c.expected) << c.name;
    }
    // These two pairs tie in the sort above, yet they are not equal: equality compares the texts
    // themselves, so "7:00:00" differs from "07:00:00" and "ABC" from "abc".
    EXPECT_FALSE(extra(100, QStringLiteral("7:00:00"))
                     .hasEqualValues(extra(100, QStringLiteral("07:00:00"))));
    EXPECT_FALSE(extra(100, QStringLiteral("07:00:00"), "ABC")
                     .hasEqualValues(extra(100, QStringLiteral("07:00:00"), "abc")));
}

TEST(ProductionReportExtrasSummaryTest, SummarizeCountsEqualRowsAndKeepsOthersApart) {
    const Summary same = extra(100, QStringLiteral("07:00:00"));
    // The 150 row is put between the equal ones on purpose. Sorting by rate brings the three rows
    // at 100 together, so they merge into one with count 3, ahead of the single row at 150.
    const auto rows =
        Summary::summarize({same, extra(150, QStringLiteral("07:00:00")), same, same});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count(), 3);
    EXPECT_EQ(rows[0].payRate(), 100);
    EXPECT_EQ(rows[1].count(), 1);
    EXPECT_EQ(rows[1].payRate(), 150);
}

TEST(ProductionReportExtrasSummaryTest, OnlyAdjacentEqualRowsMerge) {
    // Two texts of one time sort as equal, so the row between keeps the equal rows apart.
    const Summary early = extra(100, QStringLiteral("07:00:00"));
    const Summary sameTimeOtherText = extra(100, QStringLiteral("7:00:00"));
    // The result relies on tied rows keeping the order they were given in. If the two early rows
    // became neighbours they would merge into a count of 2.
    const auto rows = Summary::summarize({early, sameTimeOtherText, early});
    ASSERT_EQ(rows.size(), 3u);
    for (const Summary& row : rows) {
        EXPECT_EQ(row.count(), 1);
    }
}

TEST(ProductionReportExtrasSummaryTest, MealPenaltiesText) {
    struct Case {
        qint64 lunch;
        qint64 dinner;
        const char* expected;
    };
    // A meal without penalties leaves out its part and the comma with it, so 0 and 0 give an empty
    // text and not "0L,0D".
    for (const Case& c :
         {Case{2, 0, "2L"}, Case{0, 1, "1D"}, Case{2, 1, "2L,1D"}, Case{0, 0, ""}}) {
        Summary row;
        row.setLunchPenalties(c.lunch);
        row.setDinnerPenalties(c.dinner);
        EXPECT_EQ(row.mealPenaltiesText(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

// From 07:00 to 16:30 is 9.5 hours, less the half hour of lunch 9, and 9 less 8.5 covered gives
// "0.5". A dismissal at 01:00 is earlier on the clock than the call and is not taken as the next
// morning, so it gives "0.0" even with nothing covered.
TEST(ProductionReportExtrasSummaryTest, OvertimeIsWholeHoursWorkedBeyondTheHoursCovered) {
    struct Case {
        const char* dismissal;
        float covered;
        const char* expected;
    };
    // Call 07:00, lunch 12:00 to 12:30, no dinner.
    const Case cases[] = {{"19:30:00", 10, "2.0"},
                          {"19:30:00", 12, "0.0"},
                          {"16:30:00", 8.5f, "0.5"},
                          {"01:00:00", 0, "0.0"}};
    for (const Case& c : cases) {
        Summary row = extra(100, QStringLiteral("07:00:00"));
        row.setDismissedFromSetTime(QString::fromLatin1(c.dismissal));
        row.setPayRatePerHours(c.covered);
        EXPECT_EQ(row.overtimeText(), QString::fromLatin1(c.expected)) << c.dismissal;
    }
}

TEST(ProductionReportExtrasSummaryTest, TotalsCountEachExtraOnce) {
    ProductionReportExtrasTotals totals;
    // Two stand-ins (one of them a union member), three union members, four others.
    totals.add(true, true);
    totals.add(true, false);
    for (int i = 0; i < 3; ++i) {
        totals.add(false, true);
    }
    for (int i = 0; i < 4; ++i) {
        totals.add(false, false);
    }
    EXPECT_EQ(totals.standIns, 2);
    EXPECT_EQ(totals.sag, 3);
    EXPECT_EQ(totals.other, 4);
    EXPECT_EQ(totals.total(), 9);
}

}  // namespace
}  // namespace tarvo
