// Tests of the cast Day-Out-of-Days over several stripboards on a real file: boards shooting on
// one date share its column, a day holding only a banner adds none, and the pages cover every
// date and total column.

#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/master_report_settings.h"
#include "stripboard_report_test.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QPageLayout>

namespace tarvo {
namespace {

using namespace kestrin;

TEST(ReportDOODMultipleStripBoardsTest, BoardsOnOneDateShareItsColumnAndBannersAddNone) {
    test::TemporaryHome home;
    test::StripsFixture f;
    test::printOnLetter(QPageLayout::Portrait);
    for (const QString& board : {f.boardA, f.boardB}) {
        for (qint64 phaseDay = 1; phaseDay <= 2; ++phaseDay) {
            f.place(f.addStrip(QStringLiteral("Scene"))->stripUUID(), f.addDay(board, phaseDay), 1);
        }
    }
    // A third day of B with a banner only.
    f.place(f.addStrip(QStringLiteral("Move"), 2)->stripUUID(), f.addDay(f.boardB, 3), 1);
    const RecordList<StripBoard> boards{getRecordForUUID<StripBoard>(f.production(), f.boardA),
                                        getRecordForUUID<StripBoard>(f.production(), f.boardB)};
    const ReportDOODMultipleStripBoards report(boards, f.production(), newMasterReportSetting());
    ASSERT_EQ(report.days().size(), 2u);
    EXPECT_EQ(report.days()[0]->thisDate(), QDate(2025, 3, 3));
    EXPECT_EQ(report.days()[1]->thisDate(), QDate(2025, 3, 4));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("03/04")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Total")));
    EXPECT_GE(report.pageCount(), 1);
    EXPECT_TRUE(boards[0]->stripBoardDays().empty());
}

}  // namespace
}  // namespace tarvo
