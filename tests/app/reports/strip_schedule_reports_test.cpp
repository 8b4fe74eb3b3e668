// Tests of the shooting schedule and the extras breakdown: the rows of a board's days in order
// (day rows, headings of several scenes, extras, end-of-day page totals), page breaks that lose no
// row and number every page of the PDF, the range of days chosen, and the extras total of a strip.

#include "app/reports/report_extras_breakdown.h"
#include "app/reports/report_shooting_schedule.h"

#include "app/reports/report_layout.h"
#include "kestrin/core/transaction.h"
#include "kestrin/settings/production_setting_keys.h"
#include "report_board_fixture.h"
#include "report_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tarvo {
namespace {

using test::containsInOrder;
using test::FixedReportDate;
using test::letterSettings;

class StripScheduleReportsTest : public ::testing::Test {
protected:
    FixedReportDate m_date;
    test::ReportBoardFixture m_board;
    kestrin::MasterReportSettingPtr m_settings = letterSettings();

    // Day 1: a strip of two scenes with two soldiers and a cast member; day 2: `manyStrips`
    // strips of one scene each, each with a note.
    void layOutTwoDays(int manyStrips) {
        m_day1 = m_board.addShootDay(m_board.mainBoard, 1, 1);
        m_day2 = m_board.addShootDay(m_board.mainBoard, 2, 2);
        const kestrin::StripPtr kitchen = m_board.addSceneStrip(
            QStringLiteral("1"), QStringLiteral("KITCHEN"), 12,
            {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("Breakfast goes wrong"));
        m_board.castInStrip(kitchen->key(),
                            m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA")));
        m_board.addExtraToStrip(kitchen->key(), m_board.addExtraType(QStringLiteral("Soldiers")),
                                2);
        m_board.place(kitchen->key(), m_day1, 1);
        for (int index = 0; index < manyStrips; ++index) {
            const QString number = QString::number(10 + index);
            const kestrin::StripPtr strip =
                m_board.addSceneStrip(number, QStringLiteral("HALL %1").arg(number), 8, {number},
                                      QStringLiteral("Strip %1 walks").arg(number));
            m_board.addNote(strip->key(), QStringLiteral("Note of %1").arg(number));
            m_board.place(strip->key(), m_day2, index + 1);
        }
    }

    QString m_day1;
    QString m_day2;
};

TEST_F(StripScheduleReportsTest, ShootingScheduleListsDaysStripsAndEndOfDayRowsInOrder) {
    m_board.setSetting(QString::fromLatin1(kestrin::TRIncludeEndOfDayBanner), QStringLiteral("Y"));
    layOutTwoDays(1);
    const ReportShootingSchedule report(m_board.production(), m_board.board(m_board.mainBoard),
                                        m_settings, *m_board.day(m_day1), *m_board.day(m_day2));
    EXPECT_EQ(report.totalDays(), 2);
    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("shooting"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, 1);
    EXPECT_TRUE(containsInOrder(
        printed.text,
        {QStringLiteral("Shooting Schedule (Main)"),
         QStringLiteral("Day 1 - Monday, March 3, 2025"), QStringLiteral("1 - INT. KITCHEN *"),
         QStringLiteral("Scene #: 1, 2"), QStringLiteral("(2) Soldiers"), QStringLiteral("End of"),
         QStringLiteral("Day 1 - Monday, March 3, 2025 - 1 4/8 Pages"),
         QStringLiteral("Day 2 - Tuesday, March 4, 2025"), QStringLiteral("10 - INT. HALL 10"),
         QStringLiteral("Note of 10"),
         QStringLiteral("Day 2 - Tuesday, March 4, 2025 - 1 0/8 Pages"),
         QStringLiteral("Page 1 of 1")}))
        << printed.text.toStdString();
    EXPECT_TRUE(test::onlyProjectFontsEmbedded(printed.fonts));
}

TEST_F(StripScheduleReportsTest, DayFillingThreePagesPrintsEveryStripAndNumbersEveryPage) {
    layOutTwoDays(40);
    const ReportShootingSchedule report(m_board.production(), m_board.board(m_board.mainBoard),
                                        m_settings, *m_board.day(m_day2), *m_board.day(m_day2));
    // One day was estimated at one page; the layout counts what the strips take.
    EXPECT_GE(report.pageCount(), 3);
    const test::PrintedReport printed =
        test::printAndRead(report, QStringLiteral("shooting-long-day"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, report.pageCount());
    for (int page = 1; page <= printed.pages; ++page) {
        EXPECT_TRUE(printed.pageText(page).contains(
            QStringLiteral("Page %1 of %2").arg(page).arg(printed.pages)))
            << page;
    }
    for (int index = 0; index < 40; ++index) {
        EXPECT_TRUE(printed.text.contains(QStringLiteral("Strip %1 walks").arg(10 + index)))
            << index;
    }
    // Day 1 is outside the range and its strips are not listed.
    EXPECT_FALSE(printed.text.contains(QStringLiteral("KITCHEN")));
}

TEST_F(StripScheduleReportsTest, RangesOfDays) {
    layOutTwoDays(1);
    // Strips placed ahead of the board's first day open the list only when the range starts there.
    const kestrin::StripPtr ahead = m_board.addSceneStrip(
        QStringLiteral("90"), QStringLiteral("ROOF"), 8, {QStringLiteral("90")}, QString());
    m_board.place(ahead->key(), m_board.mainBoard, 1);

    struct Case {
        QString first;
        QString last;
        qint64 days;
        bool listsAhead;
    };
    const Case cases[] = {
        {m_day1, m_day2, 2, true},
        {m_day2, m_day2, 1, false},
        {m_day2, m_day1, 0, false},  // the last day before the first: nothing chosen
    };
    for (const Case& range : cases) {
        const ReportShootingSchedule report(m_board.production(), m_board.board(m_board.mainBoard),
                                            m_settings, *m_board.day(range.first),
                                            *m_board.day(range.last));
        EXPECT_EQ(report.totalDays(), range.days);
        EXPECT_EQ(report.pageCount(), 1);
        EXPECT_EQ(bool(report.layout().findText(QStringLiteral("90 - INT. ROOF"))),
                  range.listsAhead)
            << range.days;
        EXPECT_TRUE(report.layout().findText(QStringLiteral("Page 1 of 1")));
    }
}

TEST_F(StripScheduleReportsTest, OneDayExtrasBreakdownTotalsTheStripsExtras) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip =
        m_board.addSceneStrip(QStringLiteral("5"), QStringLiteral("SQUARE"), 8,
                              {QStringLiteral("5")}, QStringLiteral("A crowd gathers"));
    m_board.addExtraToStrip(strip->key(), m_board.addExtraType(QStringLiteral("Townsfolk")), 3);
    m_board.addExtraToStrip(strip->key(), m_board.addExtraType(QStringLiteral("Guard")), 1);
    m_board.place(strip->key(), day, 1);

    const ReportExtrasBreakdown report(m_board.production(), m_board.board(m_board.mainBoard),
                                       m_settings);
    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("extras"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, 1);
    EXPECT_TRUE(containsInOrder(
        printed.text, {QStringLiteral("Extras Breakdown (Main)"), QStringLiteral("Scene #: 5"),
                       QStringLiteral("Guard"), QStringLiteral("(3) Townsfolk"),
                       QStringLiteral("Total: 4"), QStringLiteral("Page 1 of 1")}))
        << printed.text.toStdString();
}

// Every body item of every page ends above the page's footer line: a strip whose description or
// note is taller than what is left starts a page (and is cut at a page's end when taller than a
// page), and an extras total goes to the next page with its gap rather than into the footer.
TEST_F(StripScheduleReportsTest, NothingOfAStripReachesThePagesFooter) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const QString longText = QStringLiteral("Rain sweeps the deck and the crew holds on. ");
    qint64 order = 0;
    const auto addStrip = [&](const QString& number, const QString& description) {
        const kestrin::StripPtr strip = m_board.addSceneStrip(
            number, QStringLiteral("DECK %1").arg(number), 8, {number}, description);
        m_board.place(strip->key(), day, ++order);
        return strip;
    };
    // Strips of six extras each, whose totals fall at every height of the pages.
    QStringList types;
    for (int type = 0; type < 6; ++type) {
        types.append(m_board.addExtraType(QStringLiteral("Sailor %1").arg(type)));
    }
    for (int index = 0; index < 14; ++index) {
        const kestrin::StripPtr strip =
            addStrip(QString::number(index + 1), longText.repeated(1 + index % 5));
        for (const QString& type : types) {
            m_board.addExtraToStrip(strip->key(), type, 2);
        }
    }
    // A description taller than a page, and a note that is.
    addStrip(QStringLiteral("40"), longText.repeated(300));
    m_board.addNote(addStrip(QStringLiteral("41"), QString())->key(), longText.repeated(300));

    const ReportShootingSchedule schedule(m_board.production(), m_board.board(m_board.mainBoard),
                                          m_settings, *m_board.day(day), *m_board.day(day));
    const ReportExtrasBreakdown extras(m_board.production(), m_board.board(m_board.mainBoard),
                                       m_settings);
    for (const StripScheduleReport* report :
         std::initializer_list<const StripScheduleReport*>{&schedule, &extras}) {
        SCOPED_TRACE(report->reportTitle().toStdString());
        ASSERT_GE(report->pageCount(), 3);
        const ReportLayout& layout = report->layout();
        for (qint64 page = 0; page < report->pageCount(); ++page) {
            const QString footer =
                QStringLiteral("Page %1 of %2").arg(page + 1).arg(report->pageCount());
            const qreal footerTop =
                report->paperHeight() * qreal(page + 1) - report->bottomMargin() - 15.0;
            for (const ReportItem* item : layout.itemsOnPage(page)) {
                if (item->text != footer) {
                    const QRectF drawn = item->kind == ReportItem::Kind::Text
                                             ? test::drawnArea(*item)
                                             : item->bounds();
                    EXPECT_LE(drawn.bottom(), footerTop + 0.01)
                        << "page " << page + 1 << ": " << item->text.left(30).toStdString();
                }
            }
        }
    }
}

TEST_F(StripScheduleReportsTest, ReadingEndsItsOwnTransactionAndLeavesTheCallersOpen) {
    layOutTwoDays(2);
    sqlite3* database = m_board.production().database();
    {
        const ReportShootingSchedule report(m_board.production(), m_board.board(m_board.mainBoard),
                                            m_settings, *m_board.day(m_day1), *m_board.day(m_day2));
        EXPECT_TRUE(report.layout().findText(QStringLiteral("Strip 11 walks")));
    }
    EXPECT_NE(sqlite3_get_autocommit(database), 0);
    kestrin::Transaction transaction(database);
    const ReportExtrasBreakdown report(m_board.production(), m_board.board(m_board.mainBoard),
                                       m_settings);
    EXPECT_TRUE(report.layout().findText(QStringLiteral("(2) Soldiers")));
    EXPECT_EQ(sqlite3_get_autocommit(database), 0);
    EXPECT_TRUE(transaction.commit());
}

TEST_F(StripScheduleReportsTest, EmptyBoardPrintsOnePageWithHeaderAndFooter) {
    const ReportExtrasBreakdown report(m_board.production(), m_board.board(m_board.mainBoard),
                                       m_settings);
    EXPECT_EQ(report.pageCount(), 1);
    // Its own title: headed as the shooting schedule, it would read as a second copy of it.
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Extras Breakdown (Main)")));
    EXPECT_FALSE(report.layout().findText(QStringLiteral("Shooting Schedule (Main)")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Page 1 of 1")));
}

}  // namespace
}  // namespace tarvo
