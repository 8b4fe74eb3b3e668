// Tests of the schedule report on a real file: the head strips first when the range starts at
// the board's first day, a day off listed only with strips, "Unscheduled" and the day number on a
// board without a calendar, the strips of a day by start time, the phase in the page title, and
// a strip's end past midnight.

#include "app/stripboard_reports/report_schedule.h"
#include "app/reports/report_layout.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/master_report_settings.h"
#include "stripboard_report_test.h"

#include <gtest/gtest.h>
#include <QPageLayout>

namespace tarvo {
namespace {

using namespace kestrin;

class ReportScheduleTest : public test::StripboardReportTest {
protected:
    ReportScheduleTest() {
        test::printOnLetter(QPageLayout::Portrait);
        m_board = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    }
    QString day(qint64 phaseDay, qint64 accounting) {
        return addDay(m_board, phaseDay, accounting);
    }
    // Row texts: "day:<n>" or the strip's title.
    QStringList rows(const ReportSchedule& report) {
        QStringList texts;
        for (const auto& row : report.rows()) {
            texts.append(row.day ? QStringLiteral("day:%1").arg(row.day->phaseDayNumber())
                                 : row.strip->title());
        }
        return texts;
    }

    QString m_board;
};

TEST_F(ReportScheduleTest, HeadStripsDaysOffWithStripsAndStripsByStartTime) {
    const QString first = day(1, 1);
    day(2, 0);
    const QString third = day(3, 0);
    f.place(f.addStrip(QStringLiteral("Head"))->stripUUID(), m_board, 1);
    const auto late = f.addStrip(QStringLiteral("Late"));
    ASSERT_TRUE(late->setScheduledTime(QStringLiteral("10:00:00")));
    ASSERT_TRUE(late->save());
    f.place(late->stripUUID(), first, 1);
    f.place(f.addStrip(QStringLiteral("Untimed"))->stripUUID(), first, 2);
    f.place(f.addStrip(QStringLiteral("Off"))->stripUUID(), third, 1);
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(third));
    EXPECT_EQ(rows(report), (QStringList{"Head", "day:1", "Untimed", "Late", "day:3", "Off"}));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Production Schedule")));
    EXPECT_EQ(report.layout().findTexts(QStringLiteral("Unscheduled")).size(), 2u);
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Day 1")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Non-Production Day")));
    EXPECT_EQ(report.pageCount(), 1);

    // A range from the third day leaves the head strips out; an inverted one is empty.
    const ReportSchedule later(f.production(), board, newMasterReportSetting(), *dayRecord(third),
                               *dayRecord(third));
    EXPECT_EQ(rows(later), (QStringList{"day:3", "Off"}));
    const ReportSchedule inverted(f.production(), board, newMasterReportSetting(),
                                  *dayRecord(third), *dayRecord(first));
    EXPECT_TRUE(inverted.rows().empty());
    EXPECT_EQ(inverted.pageCount(), 1);
}

TEST_F(ReportScheduleTest, AStripPastMidnightEndsOnTheNextMorning) {
    const QString first = day(1, 1);
    const auto late = f.addStrip(QStringLiteral("Night shoot"));
    ASSERT_TRUE(late->setScheduledTime(QStringLiteral("23:00:00")));
    late->setDurationMinutes(120);
    ASSERT_TRUE(late->save());
    f.place(late->stripUUID(), first, 1);
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(first));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("11:00 PM to")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("1:00 AM")));
}

}  // namespace
}  // namespace tarvo
