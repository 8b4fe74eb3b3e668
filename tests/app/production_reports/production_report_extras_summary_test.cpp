// The extras rows of a unit day's report: their order, their equality (an absent text equals
// nothing), the merging of adjacent equal rows, the meal penalties and the overtime.

#include "app/production_reports/production_report_extras_summary.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using Row = ProductionReportExtrasSummary;

Row row(float rate, const QString& call = QStringLiteral("07:00:00"),
        const QString& adjustments = QString()) {
    Row r;
    r.payRate = rate;
    r.payRatePerHours = 8;
    r.reportPickUpTime = call;
    r.lunchOutTime = QString();
    r.lunchInTime = QString();
    r.dinnerOutTime = QString();
    r.dinnerInTime = QString();
    r.dismissedFromSetTime = QStringLiteral("17:00:00");
    r.adjustments = adjustments;
    return r;
}

TEST(ProductionReportExtrasSummary, ThreeEqualExtrasAndOneOtherGiveRowsOfThreeAndOne) {
    const auto groups = Row::grouped({row(150), row(100), row(150), row(150)});
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].payRate, 100);
    EXPECT_EQ(groups[0].count, 1);
    EXPECT_EQ(groups[1].count, 3);
}

TEST(ProductionReportExtrasSummary, OnlyAdjacentEqualRowsMerge) {
    // The same call written two ways sorts as one time, so the middle row stays between.
    const auto groups =
        Row::grouped({row(100, QStringLiteral("07:00:00")), row(100, QStringLiteral("7:00:00")),
                      row(100, QStringLiteral("07:00:00"))});
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[1].reportPickUpTime, QStringLiteral("7:00:00"));
}

TEST(ProductionReportExtrasSummary, OrderAndEquality) {
    EXPECT_EQ(row(100, QStringLiteral("19:00:00")).sort(row(150)), -1);
    EXPECT_EQ(row(100, QStringLiteral("07:00:00")).sort(row(100, QStringLiteral("7:00:00"))), 0);
    EXPECT_FALSE(row(100, QStringLiteral("07:00:00")).hasEqualValues(row(100, "7:00:00")));
    EXPECT_EQ(row(100, QString()).sort(row(100)), 0);
    EXPECT_EQ(row(100, "07:00:00", "ABC").sort(row(100, "07:00:00", "abc")), 0);
    EXPECT_FALSE(row(100, "07:00:00", "ABC").hasEqualValues(row(100, "07:00:00", "abc")));
    EXPECT_EQ(row(100, QStringLiteral("06:00:00")).sort(row(100)), -1);

    Row counted = row(100);
    counted.count = 4;
    EXPECT_TRUE(counted.hasEqualValues(row(100)));
    EXPECT_FALSE(Row().hasEqualValues(Row()));

    Row filled;
    filled.count = 2;
    filled.copy(row(120, "08:00:00", "NPV"));
    EXPECT_EQ(filled.count, 2);
    EXPECT_EQ(filled.adjustments, QStringLiteral("NPV"));
    EXPECT_TRUE(filled.hasEqualValues(row(120, "08:00:00", "NPV")));
}

TEST(ProductionReportExtrasSummary, MealPenalties) {
    const struct {
        qint64 lunch;
        qint64 dinner;
        const char* text;
    } cases[] = {{2, 0, "2L"}, {0, 1, "1D"}, {2, 1, "2L,1D"}, {0, 0, ""}};
    for (const auto& c : cases) {
        Row r;
        r.lunchPenalties = c.lunch;
        r.dinnerPenalties = c.dinner;
        EXPECT_EQ(r.mealPenaltiesText(), QString::fromLatin1(c.text)) << c.lunch << " " << c.dinner;
    }
}

TEST(ProductionReportExtrasSummary, OvertimeCountsTimesOfDayLessMealBreaks) {
    const struct {
        const char* call;
        const char* dismissal;
        const char* lunchOut;
        const char* lunchIn;
        float covered;
        const char* overtime;
    } cases[] = {
        {"07:00:00", "19:30:00", "12:00:00", "12:30:00", 10, "2.0"},
        {"07:00:00", "19:30:00", "12:00:00", "12:30:00", 12, "0.0"},
        {"07:00:00", "16:00:00", "", "", 8.5, "0.5"},
        // Dismissed after midnight: a negative time worked.
        {"18:00:00", "02:00:00", "", "", 4, "0.0"},
    };
    for (const auto& c : cases) {
        Row r;
        r.reportPickUpTime = QString::fromLatin1(c.call);
        r.dismissedFromSetTime = QString::fromLatin1(c.dismissal);
        r.lunchOutTime = QString::fromLatin1(c.lunchOut);
        r.lunchInTime = QString::fromLatin1(c.lunchIn);
        r.dinnerOutTime = QString();
        r.payRatePerHours = c.covered;
        EXPECT_EQ(r.overtimeText(), QString::fromLatin1(c.overtime)) << c.call << " " << c.covered;
    }
}

}  // namespace
}  // namespace tarvo::test
