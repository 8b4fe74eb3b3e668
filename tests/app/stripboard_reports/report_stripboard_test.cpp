// Tests of the printed stripboard on a real file: the head strips first when the run starts at the
// board's first day, end-of-day rows and the strips after a day's banner only with the setting on,
// a day off listed only with strips, the day texts of a board without a calendar, a strip without
// texts 30 points tall, and the header on the first page only.

#include "app/stripboard_reports/report_stripboard.h"
#include "app/reports/report_layout.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPrinter>

namespace tarvo {
namespace {

using namespace kestrin;

class ReportStripboardTest : public ::testing::Test {
protected:
    ReportStripboardTest() {
        ReportPageSettings::sharedPrintInfo().setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                        QPageLayout::Point));
        m_board = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    }
    QString day(qint64 phaseDay, qint64 accounting) {
        const QString key = f.addDay(m_board, phaseDay);
        f.file().execute(
            "UPDATE tblStripBoardDay SET AccountingDayNumber = ? WHERE "
            "StripBoardDayUUID = ?",
            {QString::number(accounting), key});
        return key;
    }
    QStringList rows(const ReportStripboard& report) {
        QStringList texts;
        for (const auto& row : report.rows()) {
            switch (row.kind) {
                case ReportStripboard::Row::Kind::Day:
                    texts.append(QStringLiteral("day:%1").arg(row.day->phaseDayNumber()));
                    break;
                case ReportStripboard::Row::Kind::EndOfDay:
                    texts.append(QStringLiteral("end:%1").arg(row.day->phaseDayNumber()));
                    break;
                case ReportStripboard::Row::Kind::Strip:
                    texts.append(row.strip->title());
                    break;
                case ReportStripboard::Row::Kind::Shot:
                    texts.append(QStringLiteral("shot"));
                    break;
            }
        }
        return texts;
    }
    StripBoardPtr board() { return getRecordForUUID<StripBoard>(f.production(), m_board); }
    StripBoardDayPtr record(const QString& key) {
        return getRecordForUUID<StripBoardDay>(f.production(), key);
    }

    test::TemporaryHome home;
    test::StripsFixture f;
    QString m_board;
};

TEST_F(ReportStripboardTest, RowsOfARunWithAndWithoutEndOfDayRows) {
    const QString first = day(1, 1);
    day(2, 0);
    const QString third = day(3, 0);
    f.place(f.addStrip(QStringLiteral("Head"))->stripUUID(), m_board, 1);
    f.place(f.addStrip(QStringLiteral("Scene A"))->stripUUID(), first, 1);
    f.place(f.addStrip(QStringLiteral("Off"), 3)->stripUUID(), third, 1);
    setSettingValueForKey(f.production(), QStringLiteral("N"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const ReportStripboard plain(f.production(), board(), newMasterReportSetting(), true,
                                 *record(first), *record(third), false);
    EXPECT_EQ(rows(plain), (QStringList{"Head", "day:1", "Scene A", "day:3", "Off"}));
    bool working = true;
    EXPECT_EQ(plain.dayText(*record(first), &working), QStringLiteral("Day 1 - Unscheduled"));
    EXPECT_FALSE(working);
    EXPECT_TRUE(plain.layout().findText(QStringLiteral("Day 3 - Unscheduled")));
    EXPECT_EQ(plain.pageCount(), 1);

    verifySettingKeyExists(f.production(), QString::fromLatin1(TRIncludeEndOfDayBanner),
                           QStringLiteral("N"));
    setSettingValueForKey(f.production(), QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const ReportStripboard ends(f.production(), board(), newMasterReportSetting(), false,
                                *record(third), *record(third), false);
    EXPECT_EQ(rows(ends), (QStringList{"day:3", "Off", "end:3"}));
    EXPECT_TRUE(
        ends.endOfDayText(*record(third), &working).startsWith(QStringLiteral("End of Day 3 - ")));
}

TEST_F(ReportStripboardTest, AnEmptyStripIsThirtyHighAndLaterPagesHaveNoHeader) {
    const QString first = day(1, 1);
    for (int index = 0; index < 30; ++index) {
        f.place(f.addStrip(QStringLiteral("S%1").arg(index))->stripUUID(), first, index + 1);
    }
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), true,
                                  *record(first), *record(first), false);
    EXPECT_FLOAT_EQ(report.determineRowHeightForStrip(*report.rows()[1].strip), 30.0f);
    ASSERT_GE(report.pageCount(), 2);
    // The board's title is the report title on page 1 and the footer's left text later on.
    EXPECT_EQ(report.layout().findTexts(QStringLiteral("Plain")).size(),
              static_cast<size_t>(report.pageCount()));
}

TEST_F(ReportStripboardTest, SelectedRowsPrintInTheirOrderWithoutShots) {
    const QString first = day(1, 1);
    const auto strip = f.addStrip(QStringLiteral("Chosen"));
    f.place(strip->stripUUID(), first, 1);
    const ReportStripboard report(
        f.production(), board(), newMasterReportSetting(), false,
        {ScheduledEntity::forStrip(strip), ScheduledEntity::forDay(record(first))});
    EXPECT_EQ(rows(report), (QStringList{"Chosen", "day:1"}));
}

}  // namespace
}  // namespace tarvo
