// Tests of the Day-Out-of-Days reports: rows and columns a page holds at each zoom (a zoom that is
// not a positive number reads as 100 %), bands of day columns with the totals after the last day,
// trailing days without a scene or non-scene strip left out, every column printed once within the
// printable width, and the grid printed with its codes.

#include "app/reports/report_dood.h"
#include "app/reports/report_dood_department_elements.h"
#include "app/reports/report_dood_locations.h"
#include "app/reports/report_layout.h"

#include "kestrin/records/department.h"
#include "kestrin/settings/production_setting_keys.h"
#include "report_board_fixture.h"
#include "report_test_support.h"

#include <gtest/gtest.h>
#include <string_view>

namespace tarvo {
namespace {

using test::FixedReportDate;
using test::letterSettings;

class DayOutOfDaysReportsTest : public ::testing::Test {
protected:
    FixedReportDate m_date;
    test::ReportBoardFixture m_board;
    kestrin::MasterReportSettingPtr m_settings = letterSettings();

    // `days` shoot days, each with one strip in which MAIJA (1) plays; then a day holding only
    // a banner.
    void scheduleDays(int days) {
        const QString maija = m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA"));
        for (int index = 1; index <= days; ++index) {
            const QString day = m_board.addShootDay(m_board.mainBoard, index, index);
            m_days.append(day);
            const kestrin::StripPtr strip =
                m_board.addSceneStrip(QString::number(index), QStringLiteral("SET %1").arg(index),
                                      8, {QString::number(index)}, QString());
            m_board.castInStrip(strip->key(), maija);
            m_board.place(strip->key(), day, 1);
        }
        const QString bannerDay = m_board.addShootDay(m_board.mainBoard, days + 1, days + 1);
        m_board.place(m_board.addStrip(QStringLiteral("Company move"), 2)->key(), bannerDay, 1);
        m_bannerDay = bannerDay;
    }

    QStringList m_days;
    QString m_bannerDay;
};

TEST_F(DayOutOfDaysReportsTest, DepartmentGridRowsAndColumnsAtEachZoom) {
    const QString props = m_board.addDepartment(QStringLiteral("Props"), 1);
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::DepartmentPtr department =
        kestrin::getRecordForUUID<kestrin::Department>(m_board.production(), props);
    const struct {
        const char* zoom;
        qint64 rows;
        qint64 columns;
    } cases[] = {{"50", 108, 20}, {"100", 52, 7}, {"150", 34, 3}, {"0", 52, 7},
                 {"", 52, 7},     {"-20", 52, 7}, {"abc", 52, 7}, {"100000", 1, 1}};
    for (const auto& zoom : cases) {
        m_board.setSetting(QString::fromLatin1(kestrin::OSKELARDepartmentDOODZoomPercentage),
                           QString::fromLatin1(zoom.zoom));
        const ReportDOODDepartmentElements report(m_board.production(),
                                                  m_board.board(m_board.mainBoard), *department,
                                                  m_settings, *m_board.day(day), *m_board.day(day));
        EXPECT_EQ(report.rowsPerPage(), zoom.rows) << zoom.zoom;
        EXPECT_EQ(report.columnsPerPage(), zoom.columns) << zoom.zoom;
        // Without elements: one page with its header and footer.
        EXPECT_EQ(report.pageCount(), 1) << zoom.zoom;
        EXPECT_TRUE(report.layout().findText(QStringLiteral("Main - Props Day Out of Days")));
        EXPECT_TRUE(report.layout().findText(QStringLiteral("Page 1 of 1")));
    }
}

TEST_F(DayOutOfDaysReportsTest, CastTotalsFollowTheLastDayInItsBand) {
    // 85 % on Letter portrait leaves room for ten columns a band.
    m_board.setSetting(QString::fromLatin1(kestrin::OSKELARDOODZoomPercentage),
                       QStringLiteral("85"));
    scheduleDays(4);
    const auto totalAndFinish = [](const ReportDooD& report) {
        const ReportItem* total = report.layout().findText(QStringLiteral("Total"));
        const ReportItem* finish = report.layout().findText(QStringLiteral("Finish"));
        EXPECT_TRUE(total && finish);
        return std::make_pair(total, finish);
    };
    {
        const ReportDooD report(m_board.production(), m_board.board(m_board.mainBoard), m_settings,
                                *m_board.day(m_days[0]), *m_board.day(m_days[2]));
        ASSERT_EQ(report.columnsPerPage(), 10);
        EXPECT_EQ(report.days().size(), 3u);
        EXPECT_EQ(report.columnPages(), 1);
        const auto [total, finish] = totalAndFinish(report);
        EXPECT_EQ(total->rect.top(), finish->rect.top());
    }
    const ReportDooD report(m_board.production(), m_board.board(m_board.mainBoard), m_settings,
                            *m_board.day(m_days[0]), *m_board.day(m_bannerDay));
    // The banner-only day at the end never becomes a column.
    EXPECT_EQ(report.days().size(), 4u);
    EXPECT_EQ(report.columnPages(), 2);
    const auto [total, finish] = totalAndFinish(report);
    // "Total" stands alone in the second band, under the first, at the name column's edge.
    EXPECT_GT(total->rect.top(), finish->rect.top());
    EXPECT_EQ(total->rect.left(), 206.0);

    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("cast-dood"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, report.pageCount());
    // The row's name and its first day's status stand on one line, which the text read back may
    // give in either order.
    EXPECT_TRUE(test::containsInOrder(
        printed.text, {QStringLiteral("Main - Day Out of Days"), QStringLiteral("1 - MAIJA")}))
        << printed.text.toStdString();
    EXPECT_TRUE(test::containsInOrder(
        printed.text, {QStringLiteral("Main - Day Out of Days"), QStringLiteral("SW")}))
        << printed.text.toStdString();
    EXPECT_TRUE(test::onlyProjectFontsEmbedded(printed.fonts));
}

// However many days the range holds, every total column is printed once and nothing of the grid
// reaches past the printable width: the columns a band has no room for go on to the next band.
// At 75 % the four days and seven totals of a short run fit one band on Letter portrait.
TEST_F(DayOutOfDaysReportsTest, EveryColumnPrintsOnceWithinThePrintableWidth) {
    scheduleDays(16);
    for (const char* zoom : {"100", "75"}) {
        m_board.setSetting(QString::fromLatin1(kestrin::OSKELARDOODZoomPercentage),
                           QString::fromLatin1(zoom));
        for (const int days : {1, 4, 9, 16}) {
            SCOPED_TRACE(testing::Message() << zoom << " %, " << days << " days");
            const ReportDooD report(m_board.production(), m_board.board(m_board.mainBoard),
                                    m_settings, *m_board.day(m_days[0]),
                                    *m_board.day(m_days[days - 1]));
            ASSERT_EQ(report.days().size(), std::size_t(days));
            const qreal left = report.leftMargin();
            const qreal right = report.paperWidth() - report.rightMargin();
            for (const ReportItem& item : report.layout().items()) {
                // The header's rule alone is a line, as wide as the printable width.
                if (item.kind != ReportItem::Kind::Line) {
                    EXPECT_GE(item.rect.left(), left - 0.01) << item.text.toStdString();
                    EXPECT_LE(item.rect.right(), right + 0.01) << item.text.toStdString();
                }
            }
            for (const QString& heading : report.totalHeadings()) {
                EXPECT_EQ(report.layout().findTexts(heading).size(), 1u) << heading.toStdString();
            }
            if (days == 4) {
                EXPECT_EQ(report.columnPages(), std::string_view(zoom) == "75" ? 1 : 2);
            }
        }
    }
}

TEST_F(DayOutOfDaysReportsTest, LocationsReportListsLocationsAndMarkedSets) {
    const QString harbour =
        m_board.addLocation(QStringLiteral("Harbour"), QStringLiteral("Pier 1"), QString());
    for (int index = 1; index <= 2; ++index) {
        const QString day = m_board.addShootDay(m_board.mainBoard, index, index);
        m_days.append(day);
        const kestrin::StripPtr strip =
            m_board.addSceneStrip(QString::number(index), QStringLiteral("DOCK %1").arg(index), 8,
                                  {QString::number(index)}, QString());
        // A strip at a location is listed by its location, one without by its set.
        if (index == 1) {
            strip->setLocationUUID(harbour);
            ASSERT_TRUE(strip->save());
        }
        m_board.place(strip->key(), day, 1);
    }
    const ReportDOODLocations report(m_board.production(), m_board.board(m_board.mainBoard),
                                     m_settings, *m_board.day(m_days[0]), *m_board.day(m_days[1]));
    QStringList names;
    for (const DayOutOfDaysRow& row : report.rows()) {
        names.append(row.name);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Harbour"))) << names.join(u'|').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("* DOCK 2"))) << names.join(u'|').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("* DOCK 1")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("* Set")));
    const test::PrintedReport printed =
        test::printAndRead(report, QStringLiteral("locations-dood"));
    // Two days and six totals take two bands of seven columns, each on its own page.
    EXPECT_EQ(printed.pages, 2);
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_TRUE(printed.pageText(2).contains(QStringLiteral("Harbour")));
}

TEST_F(DayOutOfDaysReportsTest, LocationsReportWithoutRowsPrintsOnePage) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    m_board.setSetting(QString::fromLatin1(kestrin::OSKELARLocationsDOODZoomPercentage),
                       QStringLiteral("0"));
    const ReportDOODLocations report(m_board.production(), m_board.board(m_board.mainBoard),
                                     m_settings, *m_board.day(day), *m_board.day(day));
    EXPECT_EQ(report.percentage(), 1.0f);
    EXPECT_EQ(report.pageCount(), 1);
    // Its own title: headed as the special equipment report, it would read as the wrong report.
    EXPECT_TRUE(
        report.layout().findText(QStringLiteral("Main - Locations and Sets Day Out of Days")));
    EXPECT_FALSE(
        report.layout().findText(QStringLiteral("Main - Special Equipment Day Out of Days")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Page 1 of 1")));
}

}  // namespace
}  // namespace tarvo
