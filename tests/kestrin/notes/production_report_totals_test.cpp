// What a printed production report sums over its days and the earlier reports' days: the added
// and cut balance up to and including it, today's and the previous figures, the joined scene
// lists, and for a unit's report only the days of boards of that unit.

#include "kestrin/notes/production_report_totals.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::insertRow;

// Builds reports and shoot days whose figures all follow from one scene count, so each expected
// total can be worked out by hand. A test adds reports with addReport, hangs days on them with
// addShotDay, then asks for the totals of one report, for one unit or with an empty unit key for
// them all. Board C belongs to a second unit with sort order 2, which gives the unit filter and
// the unit order something to separate.
class ProductionReportTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        secondUnit = insertRow<Unit>(f.production(), [](Unit& unit) {
                         unit.setTitle(QStringLiteral("Second"));
                         unit.setSortOrder(2);
                     })->key();
        boardC = f.addBoard(QStringLiteral("C"), secondUnit, f.calendarUUID);
    }

    QString addReport(const QString& date, qint64 added = 0, qint64 cut = 0) {
        return insertRow<ProductionReport>(f.production(),
                                           [&](ProductionReport& row) {
                                               EXPECT_TRUE(row.setProductionReportDate(date));
                                               row.setAddedScenes(added);
                                               row.setCutScenes(cut);
                                               // Eighths follow the added scenes alone, eight to a
                                               // scene; no cut eighths are set, so a cut lowers the
                                               // scene balance and leaves the eighths as they are.
                                               row.setAddedEighths(added * 8);
                                           })
            ->key();
    }
    // A shoot day of the board with the scenes shot and its scenes-shot list, in the report.
    QString addShotDay(const QString& report, const QString& board, qint64 scenes,
                       const QString& list = QString()) {
        // The key returned is the shoot day's and not the link's, because the totals list shoot
        // days and a test compares against them.
        const QString day = insertRow<StripBoardDay>(f.production(), [&](StripBoardDay& row) {
                                row.setStripBoardUUID(board);
                                // Counts on across boards and reports, so two days of one board
                                // never share a number and a day added later has the higher one.
                                row.setPhaseDayNumber(++dayNumber);
                                row.setNumberOfScenesShot(scenes);
                                // Four eighths and 60 in the setups field for each scene: 20
                                // scenes store 80 and 1200.
                                row.setEighthsShot(scenes * 4);
                                row.setSetupsMinutes(scenes * 60);
                                row.setScenesShotList(list);
                            })->key();
        insertRow<ProductionReportDay>(f.production(), [&](ProductionReportDay& row) {
            row.setProductionReportUUID(report);
            row.setStripBoardDayUUID(day);
        });
        return day;
    }

    tarvo::test::StripsFixture f;
    QString secondUnit, boardC;
    qint64 dayNumber = 0;
};

TEST_F(ProductionReportTotalsTest, EarlierReportsArePreviousLaterOnesAreNotRead) {
    const QString first = addReport(QStringLiteral("03/04/2025"), 3, 1);
    addShotDay(first, f.boardA, 20);
    // Added before the printed report though dated after it, so the order of insertion cannot
    // stand in for the date. Its 50 added and 40 shot scenes would show at once in a wrong sum.
    const QString later = addReport(QStringLiteral("03/09/2025"), 50, 0);
    addShotDay(later, f.boardA, 40);
    const QString printed = addReport(QStringLiteral("03/05/2025"), 0, 0);
    addShotDay(printed, f.boardA, 5);

    const auto totals = productionReportTotalsForProductionReportUUID(f.production(), printed, {});
    // 3 added less 1 cut from the first report, with nothing from the printed one, gives 2; the
    // eighths are 3 * 8 = 24.
    EXPECT_EQ(totals.addedCutScenes, 2);
    EXPECT_EQ(totals.addedCutEighths, 24);
    EXPECT_EQ(totals.today.scenes, 5);
    EXPECT_EQ(totals.previous.scenes, 20);
    EXPECT_EQ(totals.previous.eighths, 80);
    // The value stored through setSetupsMinutes is summed as it stands into seconds: 20 * 60 and 5
    // * 60 make 1500.
    EXPECT_EQ((totals.previous + totals.today).seconds, 25 * 60);

    // With no report before it the previous figures are zero, but the balance still includes the
    // report's own 3 added and 1 cut.
    const auto earliest = productionReportTotalsForProductionReportUUID(f.production(), first, {});
    EXPECT_EQ(earliest.previous.scenes, 0);
    EXPECT_EQ(earliest.addedCutScenes, 2);
}

TEST_F(ProductionReportTotalsTest, AUnitsReportCountsOnlyThatUnitsDays) {
    const QString before = addReport(QStringLiteral("03/04/2025"));
    addShotDay(before, f.boardA, 7);
    // The other unit's 100 scenes dwarf the main unit's 7, so a day that slips past the unit
    // filter cannot go unnoticed.
    addShotDay(before, boardC, 100);
    const QString printed = addReport(QStringLiteral("03/05/2025"));
    // Added ahead of the main unit's day, so the expected unit order below has to come from
    // sorting and not from insertion.
    const QString second = addShotDay(printed, boardC, 9, QStringLiteral("9, 10"));
    addShotDay(printed, f.boardA, 5, QStringLiteral("1, 2"));

    const auto main =
        productionReportTotalsForProductionReportUUID(f.production(), printed, f.mainUnitUUID);
    EXPECT_EQ(main.today.scenes, 5);
    EXPECT_EQ(main.previous.scenes, 7);
    EXPECT_EQ(main.lists.scenesShot, QStringLiteral("1, 2"));
    ASSERT_EQ(main.days.size(), 1U);

    // Every unit's days, in unit order: the main unit's day first.
    const auto all = productionReportTotalsForProductionReportUUID(f.production(), printed, {});
    // Today is 9 + 5 and previous is 7 + 100 when no unit is given.
    EXPECT_EQ(all.today.scenes, 14);
    EXPECT_EQ(all.previous.scenes, 107);
    EXPECT_EQ(all.lists.scenesShot, QStringLiteral("1, 2, 9, 10"));
    ASSERT_EQ(all.days.size(), 2U);
    EXPECT_EQ(all.days.back()->key(), second);
    // Each unit appears once, in the order of its days.
    EXPECT_EQ(all.units, (QStringList{f.mainUnitUUID, secondUnit}));
}

TEST_F(ProductionReportTotalsTest, AGoneShootDayAddsAnEmptyItemToTheListsAndNoFigures) {
    const QString printed = addReport(QStringLiteral("03/05/2025"));
    addShotDay(printed, f.boardA, 1, QStringLiteral("1"));
    // Links a key that no shoot day has, as if the day had been removed after the report was made.
    // It is placed between two real days to show where it ends up.
    insertRow<ProductionReportDay>(f.production(), [&](ProductionReportDay& row) {
        row.setProductionReportUUID(printed);
        row.setStripBoardDayUUID(QStringLiteral("gone"));
    });
    addShotDay(printed, f.boardA, 2, QStringLiteral("2"));

    const auto all = productionReportTotalsForProductionReportUUID(f.production(), printed, {});
    // 1 + 2 from the real days; the missing one adds nothing to the sum, though its empty item
    // leaves a trailing separator in the list.
    EXPECT_EQ(all.today.scenes, 3);
    // The gone day sorts last.
    EXPECT_EQ(all.lists.scenesShot, QStringLiteral("1, 2, "));
    // Without a shoot day there is no board to lead to a unit, so the missing day adds none here.
    EXPECT_EQ(all.units, QStringList{f.mainUnitUUID});
    // A unit's report passes the gone day by.
    const auto main =
        productionReportTotalsForProductionReportUUID(f.production(), printed, f.mainUnitUUID);
    EXPECT_EQ(main.lists.scenesShot, QStringLiteral("1, 2"));
}

}  // namespace
}  // namespace kestrin
