// Tests of the report day-range sheet on real files: which days a board offers (every day without
// a calendar; on one the working days and the days off that hold strips or that the board shows),
// their titles, the first day offered (today or later, else the first), and what the sheet
// answers, its day boxes taking typed titles.

#include "app/stripboard_reports/report_day_range.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "stripboard_report_test.h"
#include "support/app/typed_title.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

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

// A title typed into a day box chooses the day of exactly that title, letter case counting; any
// other text chooses none, and the sheet then answers nothing. A repeated title picked from the
// list stays on the day picked when the editing ends.
TEST_F(ReportDayRangeTest, TheDayBoxesTakeATypedTitleExactly) {
    addDay(f.boardA, 1, 1);
    addDay(f.boardA, 2, 0);
    addDay(f.boardA, 3, 0);
    addDay(f.boardA, 4, 2);
    UserDefaults::standard().setBool(f.boardA + QStringLiteral("ShowingNonWorkingDays"), true);
    ReportsSelectDaysViewController sheet(f.production(), board(f.boardA), 0, QDate(2025, 3, 3));
    sheet.show();
    qint64 first = 0;
    qint64 last = 0;
    sheet.setProceedHandler([&](ReportsSelectDaysViewController&, const StripBoardDayPtr& from,
                                const StripBoardDayPtr& to, qint64) {
        first = from->phaseDayNumber();
        last = to->phaseDayNumber();
    });
    struct Case {
        const char* typed;
        qint64 lastDay;  // the phase day answered; 0 for no answer
    };
    for (const Case& c : {Case{"Production Day 1", 1}, Case{"production day 2", 0}, Case{"xyz", 0},
                          Case{"Production Day 2", 4}}) {
        last = 0;
        test::typeInto(sheet.cmbTo(), QString::fromLatin1(c.typed), test::TypingEnds::OnFocusLeft);
        EXPECT_EQ(sheet.cmbTo()->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(sheet.proceed(), c.lastDay != 0) << c.typed;
        EXPECT_EQ(last, c.lastDay) << c.typed;
    }

    ASSERT_TRUE(sheet.cmbFrom()->isEditable());
    ASSERT_EQ(sheet.cmbFrom()->itemText(2), QStringLiteral("Non-Production Day"));
    sheet.cmbFrom()->setCurrentIndex(2);
    Q_EMIT sheet.cmbFrom()->lineEdit()->editingFinished();
    EXPECT_EQ(sheet.cmbFrom()->currentIndex(), 2);
    ASSERT_TRUE(sheet.proceed());
    EXPECT_EQ(first, 3);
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
