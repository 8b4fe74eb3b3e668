// Tests of the report day-range sheet on real files: which days a board offers (every day without
// a calendar; on one the working days and the days off that hold strips or that the board shows),
// their titles, the first day offered (today or later, else the first), and what the sheet
// answers.

#include "app/stripboard_reports/report_day_range.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "stripboard_report_test.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFontMetrics>

namespace tarvo {
namespace {

using namespace kestrin;

class ReportDayRangeTest : public test::StripboardReportTest {
protected:
    StripBoardPtr board(const QString& key) {
        return getRecordForUUID<StripBoard>(f.production(), key);
    }
};

TEST_F(ReportDayRangeTest, ABoardWithoutCalendarOffersEveryDayByPhaseDay) {
    const QString plain = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    addDay(plain, 2, 0);
    addDay(plain, 1, 0);
    const ReportDayRange range(f.production(), board(plain), QDate(2025, 3, 10));
    EXPECT_EQ(range.titles(), (QStringList{"Production Day 1", "Production Day 2"}));
    EXPECT_EQ(range.fromIndex(), 0);
    EXPECT_EQ(range.toIndex(), 1);
}

TEST_F(ReportDayRangeTest, OnACalendarDaysOffShowWithStripsOrWhenShownAndTodayPicksTheFirst) {
    addDay(f.boardA, 1, 1);
    addDay(f.boardA, 2, 0);
    const QString withStrip = addDay(f.boardA, 3, 0);
    f.place(f.addStrip(QStringLiteral("Scene"))->stripUUID(), withStrip, 1);
    addDay(f.boardA, 4, 2);
    {
        // The calendar starts 03/03/2025: today, 03/04, is day 2, a day off left out.
        const ReportDayRange range(f.production(), board(f.boardA), QDate(2025, 3, 4));
        EXPECT_EQ(range.titles(),
                  (QStringList{"Production Day 1", "Non-Production Day", "Production Day 2"}));
        EXPECT_EQ(range.fromIndex(), 1);
    }
    UserDefaults::standard().setBool(f.boardA + QStringLiteral("ShowingNonWorkingDays"), true);
    const ReportDayRange shown(f.production(), board(f.boardA), QDate(2025, 3, 4));
    EXPECT_EQ(shown.days().size(), 4u);
    EXPECT_EQ(shown.fromIndex(), 1);
    const ReportDayRange past(f.production(), board(f.boardA), QDate(2026, 1, 1));
    EXPECT_EQ(past.fromIndex(), 0);
}

TEST_F(ReportDayRangeTest, TheSheetHidesAZeroZoomAndPassesAnInvertedRangeOn) {
    const QString plain = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    addDay(plain, 1, 0);
    addDay(plain, 2, 0);
    ReportsSelectDaysViewController sheet(f.production(), board(plain), 0, QDate(2025, 3, 4));
    EXPECT_TRUE(sheet.vPercentage()->isHidden());
    qint64 first = 0;
    qint64 last = 0;
    qint64 zoom = -1;
    sheet.setProceedHandler([&](ReportsSelectDaysViewController&, const StripBoardDayPtr& from,
                                const StripBoardDayPtr& to, qint64 percentage) {
        first = from->phaseDayNumber();
        last = to->phaseDayNumber();
        zoom = percentage;
    });
    sheet.cmbFrom()->setCurrentIndex(1);
    sheet.cmbTo()->setCurrentIndex(0);
    ASSERT_TRUE(sheet.proceed());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 1);
    EXPECT_GE(zoom, 0);
    sheet.cmbTo()->setCurrentIndex(-1);
    EXPECT_FALSE(sheet.proceed());
}

TEST_F(ReportDayRangeTest, TheSheetIsWideEnoughForItsTitleBesideTheFramesButtons) {
    const QString plain = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    addDay(plain, 1, 0);
    ReportsSelectDaysViewController sheet(f.production(), board(plain), 0, QDate(2025, 3, 4));
    QFont bold = sheet.font();
    bold.setBold(true);
    // The frame's icon, buttons and margins take some 140 points beside the title.
    EXPECT_GE(sheet.minimumWidth(),
              QFontMetrics(bold).horizontalAdvance(sheet.windowTitle()) + 140);
    EXPECT_GE(sheet.minimumWidth(), sheet.minimumSizeHint().width());
}

}  // namespace
}  // namespace tarvo
