// The all-units report of a date and the version's PDF: the figures against the script (later
// reports changing nothing, a negative count to shoot keeping its sign), the figures table's lines
// and the blocks both reports share, the units' days in unit order, and a report of one shoot day
// printed as that unit's report alone.

#include "app/production_reports/production_report_all_units.h"
#include "app/production_reports/production_report_printing.h"
#include "app/production_reports/production_report_unit_day.h"
#include "app/production_reports/production_report_version_printing.h"
#include "app/reports/report_test_support.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"
#include "kestrin/settings/master_report_settings.h"
#include "production_report_print_fixture.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <algorithm>
#include <cmath>

namespace tarvo::test {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ProductionReportAllUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kestrin::BundledFonts::load();
        secondUnit = insertRow<kestrin::Unit>(f.production(), [](kestrin::Unit& unit) {
                         unit.setTitle(QStringLiteral("Second Unit"));
                         unit.setSortOrder(2);
                     })->key();
        boardC = f.addBoard(QStringLiteral("C"), secondUnit, f.calendarUUID);
    }

    // The figures row `label` of the report's first page: the texts after it, up to the next
    // row's label.
    static QStringList row(const ReportProductionReportAllUnits& report, const QString& label,
                           int cells) {
        const QStringList texts = report.layout().textsOnPage(0);
        const qsizetype at = texts.indexOf(label);
        return at < 0 ? QStringList() : texts.mid(at + 1, cells);
    }
    std::unique_ptr<ReportProductionReportAllUnits> makeReport() {
        return std::make_unique<ReportProductionReportAllUnits>(f.production(), letterSettings(),
                                                                f.report, f.version);
    }

    FixedReportDate date;
    ProductionReportPrintFixture f;
    QString secondUnit;
    QString boardC;
};

TEST_F(ProductionReportAllUnitsTest, FiguresAgainstTheScriptUpToThisReport) {
    f.production().setScriptedSceneCount(100);
    ASSERT_TRUE(f.production().save());
    const QString earlier = f.addReport(QStringLiteral("03/04/2025"), 3, 1);
    f.addReportDay(earlier, f.boardA, 12);
    f.addReportDay(earlier, boardC, 8);
    const QString later = f.addReport(QStringLiteral("03/06/2025"), 40, 0);
    f.addReportDay(later, f.boardA, 30);
    f.addReportDay(f.report, f.boardA, 2);
    f.addReportDay(f.report, boardC, 3);

    const auto report = makeReport();
    EXPECT_EQ(row(*report, "Current", 1), QStringList{"102"});
    EXPECT_EQ(row(*report, "Today", 1), QStringList{"5"});
    EXPECT_EQ(row(*report, "Previous", 1), QStringList{"20"});
    EXPECT_EQ(row(*report, "Total to Date", 1), QStringList{"25"});
    EXPECT_EQ(row(*report, "To Be Shot", 1), QStringList{"77"});
    EXPECT_EQ(report->pageCount(), 1);
    const PrintedReport printed =
        printAndRead(*report, QStringLiteral("production-report-all-units"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, 1);
    EXPECT_TRUE(containsInOrder(
        printed.text,
        {"PRODUCTION REPORT", "All Units", "Scripted", "100", "Current", "102", "To Be Shot", "77",
         "Scenes Shot Today", "Script Notes:", "Production Notes:", "Total Pages:"}))
        << printed.text.toStdString();
}

TEST_F(ProductionReportAllUnitsTest, MoreShotThanScriptedKeepsTheMinusSign) {
    f.production().setScriptedSceneCount(10);
    ASSERT_TRUE(f.production().save());
    f.addReportDay(f.report, f.boardA, 13);
    EXPECT_EQ(row(*makeReport(), "To Be Shot", 1), QStringList{"-3"});
}

// The blocks both reports print, framed as each report frames them: the all-units report's
// figures stand 1 below every row's top and its label lines start 2 above the table, its scene
// lists are underlined 15 below their tops however long, a note it moves to a new page starts 5
// below the header, and its "Total Pages:" cells are 12 high with side lines from their top, 14
// high; the unit-day report's shot figures stand at their rows' tops, a list is underlined at its
// foot, a moved note starts right below the header, and its total cells keep the heading's 9 (no
// scene strip) with side lines from 2 below them, 15 high.
TEST_F(ProductionReportAllUnitsTest, EachReportFramesTheSharedBlocksItsOwnWay) {
    const QString reportDay = f.addReportDay(f.report, f.boardA, 4);
    const auto shootDay =
        kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), f.shootDayOf(reportDay));
    ASSERT_NE(shootDay, nullptr);
    shootDay->setScenesShotList(QStringList(60, QStringLiteral("12A")).join(QStringLiteral(", ")));
    ASSERT_TRUE(shootDay->save());
    QStringList notes;
    for (int k = 0; k < 60; ++k) {
        notes << QStringLiteral(
                     "Production note %1: the water truck arrives late and the "
                     "generator moves to the north lot by the gate.")
                     .arg(k);
        insertRow<kestrin::CallSheetProductionNote>(
            f.production(), [&](kestrin::CallSheetProductionNote& note) {
                note.setStripBoardDayUUID(shootDay->stripBoardDayUUID());
                note.setNotes(notes.back());
                note.setSortOrder(k);
            });
    }
    const auto allUnits = makeReport();
    const ReportProductionReport unitDay(f.production(), letterSettings(), f.report, reportDay,
                                         f.version, QStringLiteral("Main Unit"), true);
    struct Case {
        const BaseReport* report;
        qreal todayBelowLabel;    // the Today row's first figure against its label
        qreal labelLinesAbove;    // the table's left line above the table's top
        bool listUnderlinedAt15;  // the long scene list underlined 15 below its top
        qreal movedNoteBelowHeader;
        qreal totalCellHeight;
        qreal totalSidesBelowCell;
        qreal totalSidesHeight;
    };
    const auto nextLine = [](const BaseReport& report, const ReportItem* from, auto&& wanted) {
        const std::vector<ReportItem>& items = report.layout().items();
        return std::find_if(items.begin() + (from - items.data()), items.end(),
                            [&wanted](const ReportItem& item) {
                                return item.kind == ReportItem::Kind::Line && wanted(item.line);
                            });
    };
    for (const Case& c : {Case{allUnits.get(), 0, 2, true, 5, 12, 0, 14},
                          Case{&unitDay, -1, 0, false, 0, 9, 2, 15}}) {
        const BaseReport& report = *c.report;
        const qreal left = report.leftMargin();
        const auto vertical = [left](const QLineF& line) {
            return line.x1() == left && line.x2() == left;
        };
        const auto horizontal = [](const QLineF& line) { return line.y1() == line.y2(); };

        const ReportItem* heading = report.layout().findText(QStringLiteral("Scenes"));
        ASSERT_NE(heading, nullptr);
        const qreal tableTop = heading->rect.top() - 2;
        const auto tableLeft =
            std::find_if(report.layout().items().begin(), report.layout().items().end(),
                         [&](const ReportItem& item) {
                             return item.kind == ReportItem::Kind::Line && vertical(item.line) &&
                                    item.line.y1() <= tableTop && item.line.y2() > tableTop + 100;
                         });
        ASSERT_NE(tableLeft, report.layout().items().end());
        EXPECT_EQ(tableLeft->line.y1(), tableTop - c.labelLinesAbove);

        const ReportItem* today = report.layout().findText(QStringLiteral("Today"));
        const ReportItem* todayScenes = report.layout().findText(QStringLiteral("4"));
        ASSERT_NE(today, nullptr);
        ASSERT_NE(todayScenes, nullptr);
        EXPECT_EQ(todayScenes->rect.top() - today->rect.top(), c.todayBelowLabel);

        const ReportItem* list = report.layout().findText(QStringLiteral("Scenes Shot Today"));
        ASSERT_NE(list, nullptr);
        const auto underline = nextLine(report, list, horizontal);
        ASSERT_NE(underline, report.layout().items().end());
        const qreal listTop = list->rect.top() - 1;
        EXPECT_EQ(underline->line.y1() == std::trunc(listTop + 15), c.listUnderlinedAt15);
        EXPECT_GT(underline->line.y1(), listTop + 14);

        const qreal pageHeight = report.paperHeight();
        const auto moved = std::find_if(notes.begin(), notes.end(), [&](const QString& note) {
            const ReportItem* item = report.layout().findText(note);
            return item && item->rect.top() >= pageHeight;
        });
        ASSERT_NE(moved, notes.end());
        EXPECT_EQ(report.layout().findText(*moved)->rect.top(),
                  report.topMargin() + pageHeight + qreal(report.totalHeaderHeight()) +
                      c.movedNoteBelowHeader);

        const ReportItem* total = report.layout().findText(QStringLiteral("Total Pages:"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->rect.height(), c.totalCellHeight);
        const auto side = nextLine(report, total, vertical);
        ASSERT_NE(side, report.layout().items().end());
        EXPECT_EQ(side->line.y1(), total->rect.top() + c.totalSidesBelowCell);
        EXPECT_EQ(side->line.length(), c.totalSidesHeight);
    }
}

// The figures table has a line at its left, after its label column, between every two of its six
// columns (each boundary cut to whole points before the next is added) and at its right, all as
// high as the table, in both reports and with or without the script rows.
TEST_F(ProductionReportAllUnitsTest, TheFiguresTableHasALineAtEveryColumnBoundary) {
    const QString reportDay = f.addReportDay(f.report, f.boardA, 4);
    const auto allUnits = makeReport();
    const auto unitDay = [&](bool summary) {
        return std::make_unique<ReportProductionReport>(f.production(), letterSettings(), f.report,
                                                        reportDay, f.version,
                                                        QStringLiteral("Main Unit"), summary);
    };
    const auto withSummary = unitDay(true);
    const auto withoutSummary = unitDay(false);
    struct Case {
        const BaseReport* report;
        int rows;
    };
    for (const Case& c :
         {Case{allUnits.get(), 8}, Case{withSummary.get(), 8}, Case{withoutSummary.get(), 5}}) {
        const BaseReport& report = *c.report;
        const qreal left = report.leftMargin();
        const qreal width = report.printableWidth();
        const qreal s = (width - 100) / 6;
        const ReportItem* heading = report.layout().findText(QStringLiteral("Retakes Pages"));
        ASSERT_NE(heading, nullptr);
        const qreal top = heading->rect.top() - 2;
        std::vector<qreal> boundaries;
        qreal x = left + 100;
        for (int k = 0; k < 5; ++k) {
            x = std::trunc(x + s);
            boundaries.push_back(x);
        }
        boundaries.push_back(left + width);
        for (const qreal boundary : boundaries) {
            const auto& items = report.layout().items();
            const bool drawn = std::any_of(items.begin(), items.end(), [&](const ReportItem& item) {
                return item.kind == ReportItem::Kind::Line && item.line.x1() == boundary &&
                       item.line.x2() == boundary && item.line.y1() == top &&
                       item.line.y2() == top + 15 * c.rows;
            });
            EXPECT_TRUE(drawn) << "no line at " << boundary << " of a table of " << c.rows
                               << " rows";
        }
    }
}

// Every scene list's label shows whole in both reports: bold, on one line in its box (at bold 8
// in the report's font "Additional Setups for Credited Scenes" would wrap and lose its last word).
TEST_F(ProductionReportAllUnitsTest, TheSceneListLabelsShowWholeInBothReports) {
    const QString reportDay = f.addReportDay(f.report, f.boardA, 4);
    const auto allUnits = makeReport();
    const ReportProductionReport unitDay(f.production(), letterSettings(), f.report, reportDay,
                                         f.version, QStringLiteral("Main Unit"), true);
    for (const BaseReport* report : {static_cast<const BaseReport*>(allUnits.get()),
                                     static_cast<const BaseReport*>(&unitDay)}) {
        for (const char* label :
             {"Scenes Shot Today", "Partial Scenes Shot Today", "Scheduled Not Shot",
              "Not Scheduled, Shot", "Additional Setups for Credited Scenes"}) {
            const ReportItem* item = report->layout().findText(QString::fromLatin1(label));
            ASSERT_NE(item, nullptr) << label;
            EXPECT_TRUE(item->font.bold()) << label;
            ASSERT_NE(item->lines, nullptr) << label;
            EXPECT_EQ(item->lines->size(), 1u) << label;
        }
    }
}

// The version's PDF as Generate makes it, through the printed reports the application registers.
class ProductionReportVersionPdfTest : public ProductionReportAllUnitsTest {
protected:
    ProductionReportPdfAssembly::Result print() {
        return ProductionReportVersionPrinting::generate(
            f.production(),
            kestrin::getRecordForUUID<kestrin::ProductionReportVersion>(f.production(), f.version),
            [](const QString&, const QString&) { return kestrin::newMasterReportSetting(); },
            ProductionReportPrinting::shared());
    }
    QString pdfText(const QString& path) { return run("pdftotext", {"-layout", path, "-"}); }
};

TEST_F(ProductionReportVersionPdfTest, AReportOfOneDayPrintsAsThatUnitReportAlone) {
    const QString reportDay = f.addReportDay(f.report, f.boardA, 4);
    const auto result = print();
    ASSERT_FALSE(result.path.isEmpty()) << result.error.toStdString();
    const ReportProductionReport alone(f.production(), kestrin::newMasterReportSetting(), f.report,
                                       reportDay, f.version, QStringLiteral("Main Unit"), true);
    EXPECT_EQ(result.pages, alone.pageCount());
    const QString text = pdfText(result.path);
    EXPECT_FALSE(text.contains(QStringLiteral("All Units")));
    EXPECT_TRUE(containsInOrder(text, {"PRODUCTION REPORT", "Scripted", "Today", "CAST", "EXTRAS"}))
        << text.toStdString();
}

TEST_F(ProductionReportVersionPdfTest, TheAllUnitsPageFirstThenEachDayInUnitOrder) {
    f.addReportDay(f.report, boardC, 4);
    f.addReportDay(f.report, f.boardA, 2);
    const auto result = print();
    ASSERT_FALSE(result.path.isEmpty()) << result.error.toStdString();
    const QString text = pdfText(result.path);
    EXPECT_TRUE(containsInOrder(text, {"All Units", "Scripted", "CAST", "Second Unit", "CAST"}))
        << text.toStdString();
    // The unit days come without the script rows.
    EXPECT_EQ(text.count(QStringLiteral("Scripted")), 1);
    EXPECT_EQ(run("pdfinfo", {result.path}).contains(QStringLiteral("Pages:")), true);
}

}  // namespace
}  // namespace tarvo::test
