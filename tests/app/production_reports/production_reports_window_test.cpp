// The production reports window on a real file: its rows and labels, deleting a report or one of
// its days through the confirmation alerts, the day picker's offer, and the colour a version's
// sheet remembers.

#include "app/production_reports/production_reports_window.h"
#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/production_reports/edit_production_report_view_controller.h"
#include "app/production_reports/production_report_printing.h"
#include "app/production_reports/production_report_stripboard_day_cell_view.h"
#include "app/production_reports/select_production_days_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/master_report_settings.h"
#include "production_reports_fixture.h"
#include "support/app/named_pages_report.h"
#include "support/app/temporary_home.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace tarvo::test {
namespace {

class ProductionReportsWindowTest : public ProductionReportsFixture {
protected:
    // Builds the window on the first call, so a test adds its rows first and the window then reads
    // them. Later calls return the same window without refreshing it.
    ProductionReportsWindow& window() {
        if (!m_window) {
            m_window = std::make_unique<ProductionReportsWindow>(production(), nullptr, nullptr);
            m_window->refreshView();
        }
        return *m_window;
    }
    // "R" for a report row, else the day's title.
    QStringList rows() {
        QStringList shown;
        for (int row = 0; row < window().model().rowCount(); ++row) {
            const auto* item = window().model().itemAt(row);
            // A report gives its stored date, as in "R 03/04/2025", and a day its unit and title,
            // as in "Main Unit: Production Day 1".
            shown << (item->isReport()
                          ? QStringLiteral("R ") + item->report->productionReportDate()
                          : item->labels.unit + QStringLiteral(": ") + item->labels.title);
        }
        return shown;
    }
    // Null when the row's cell is not a day's cell.
    ProductionReportStripboardDayCellView* dayCell(int row) {
        return qobject_cast<ProductionReportStripboardDayCellView*>(window().cellAt(row));
    }
    void select(int row) {
        // ClearAndSelect drops the earlier selection, so exactly one row is selected afterwards.
        window().tvProductionReports()->selectionModel()->select(
            window().model().index(row),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Whether the label, as painted, shows red text.
    static bool showsRed(QLabel& label) {
        // Painting the label tests the colour that is really drawn, which the model's dateInRed
        // flag alone cannot show.
        const QImage picture = label.grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The limits leave room for the softened edges of letters. Pure red (255, 0, 0)
                // passes, black fails on its red part and white on its green part.
                if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) {
                    return true;
                }
            }
        }
        return false;
    }
    // In the delete alerts of these tests, button 1 confirms and button 2 cancels. The assert ends
    // only this helper when no alert is open; the calling test goes on.
    void answerAlert(qint64 button) {
        AlertViewController* alert = window().currentAlert();
        ASSERT_NE(alert, nullptr);
        alert->button(button)->click();
    }

    // The expected labels hold dates such as "3/4/25", so the locale is fixed. Members are
    // destroyed in reverse order, so the window goes before this guard, and also before the base
    // class's production that it was built on.
    LocaleGuard locale{"en_US"};
    std::unique_ptr<ProductionReportsWindow> m_window;
};

TEST_F(ProductionReportsWindowTest, ReportsOldestFirstEachFollowedByItsDaysInUnitOrder) {
    // The later report is added first, and the second unit's day before the main unit's, so the
    // expected order cannot come from the order of insertion.
    const QString later = addReport(QStringLiteral("03/05/2025"));
    const QString earlier = addReport(QStringLiteral("03/04/2025"));
    addReportDay(later, addDay(boardC, 2));
    addReportDay(later, addDay(f.boardA, 2));
    addReportDay(earlier, addDay(f.boardA, 1));
    EXPECT_EQ(rows(),
              (QStringList{"R 03/04/2025", "Main Unit: Production Day 1", "R 03/05/2025",
                           "Main Unit: Production Day 2", "Second Unit: Production Day 2"}));
    EXPECT_EQ(window().model().index(0).data(Qt::SizeHintRole).toSize().height(), 30);
    EXPECT_EQ(window().model().index(1).data(Qt::SizeHintRole).toSize().height(), 28);
}

TEST_F(ProductionReportsWindowTest, DayLabelsFollowTheBoardsCalendar) {
    // The empty last argument leaves this board without a calendar, which is why its day is "Not
    // Scheduled".
    const QString noCalendar = f.addBoard(QStringLiteral("D"), f.mainUnitUUID, QString());
    struct Case {
        QString day;
        const char* title;
        const char* date;
        bool red;
    };
    // The phase day number counts calendar days from Monday 03/03/2025, weekends included: day 2
    // is Tuesday 3/4 and day 12 is Friday 3/14. Day 6 is Saturday 3/8, outside the working
    // weekdays, so its date is red. An accounting day number of 0 gives "Non-Production Day", and
    // a title of the day's own replaces the numbered one.
    const Case cases[] = {
        {addDay(noCalendar, 3), "Production Day 3", "Not Scheduled", true},
        {addDay(f.boardA, 2, [](auto& day) { day.setAccountingDayNumber(0); }),
         "Non-Production Day", "Tue - 3/4/25", false},
        {addDay(f.boardA, 12, [](auto& day) { day.setAccountingDayNumber(12); }),
         "Production Day 12", "Fri - 3/14/25", false},
        {addDay(f.boardA, 1, [](auto& day) { day.setTitle(QStringLiteral("Travel")); }), "Travel",
         "Mon - 3/3/25", false},
        {addDay(f.boardA, 6), "Production Day 6", "Sat - 3/8/25", true},
    };
    const QString report = addReport(QStringLiteral("03/04/2025"));
    for (const Case& c : cases) {
        addReportDay(report, c.day);
    }
    window().show();
    // Row 0 is the report itself, so the days start at row 1.
    for (int row = 1; row < window().model().rowCount(); ++row) {
        const auto* item = window().model().itemAt(row);
        const Case* match = nullptr;
        // The window chooses the order of the rows, so each is matched to its case by the day's
        // key. The loop takes references because `match` keeps the address after the loop ends.
        for (const Case& c : cases) {
            if (c.day == item->day->stripBoardDayUUID()) {
                match = &c;
            }
        }
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(item->labels.title, QString::fromLatin1(match->title));
        EXPECT_EQ(item->labels.date, QString::fromLatin1(match->date)) << match->title;
        EXPECT_EQ(item->labels.dateInRed, match->red) << match->title;
        EXPECT_EQ(showsRed(*dayCell(row)->lblDate()), match->red) << match->title;
    }
    const Screenshot shot = saveScreenshot(&window(), QStringLiteral("production_reports_labels"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Non-Production Day")));
}

TEST_F(ProductionReportsWindowTest, ADayWhoseRecordsAreGoneShowsEmptyLabelsAndNotScheduled) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    addReportDay(report, QStringLiteral("no-such-day"));
    // This day has a record and a board, but the board's unit and calendar keys belong to no row.
    const QString orphanBoard =
        f.addBoard(QStringLiteral("E"), QStringLiteral("no-unit"), QStringLiteral("no-calendar"));
    addReportDay(report, addDay(orphanBoard, 1));
    // One report and two days: a day keeps its row even when the records behind it are not found.
    // Both rows must show the same labels, so their order does not matter.
    ASSERT_EQ(window().model().rowCount(), 3);
    for (int row : {1, 2}) {
        const auto* item = window().model().itemAt(row);
        EXPECT_TRUE(item->labels.unit.isEmpty());
        EXPECT_EQ(item->labels.date, QStringLiteral("Not Scheduled"));
        EXPECT_TRUE(item->labels.dateInRed);
    }
}

TEST_F(ProductionReportsWindowTest, DeletingAReportRemovesExactlyItsRows) {
    const QString first = addReport(QStringLiteral("03/04/2025"));
    const QString second = addReport(QStringLiteral("03/05/2025"));
    addReportDay(first, addDay(f.boardA, 1));
    addReportDay(first, addDay(boardC, 1));
    addReportDay(second, addDay(f.boardA, 2));
    // A Qt widget counts as visible only once its window is shown, so the button checks below
    // depend on this call.
    window().show();
    EXPECT_FALSE(window().cmdDeleteProductionReport()->isVisible());
    // Row 1 is a day. The button appears only for a selected report, not for a day or for no
    // selection.
    select(1);
    EXPECT_FALSE(window().cmdDeleteProductionReport()->isVisible());
    select(0);
    ASSERT_TRUE(window().cmdDeleteProductionReport()->isVisible());

    window().cmdDeleteProductionReport()->click();
    ASSERT_NE(window().currentAlert(), nullptr);
    EXPECT_EQ(window().currentAlert()->alertName(), QStringLiteral("deleteProductionReport"));
    EXPECT_EQ(window().currentAlert()->message(),
              QStringLiteral("Are you sure you want to delete the production report for 3/4/25"));
    // Cancelling leaves all five rows: two reports and three days.
    answerAlert(2);
    EXPECT_EQ(window().model().rowCount(), 5);

    // The report is not selected again, so this step relies on the selection lasting through the
    // cancelled alert.
    window().cmdDeleteProductionReport()->click();
    answerAlert(1);
    EXPECT_EQ(rows(), (QStringList{"R 03/05/2025", "Main Unit: Production Day 2"}));
    EXPECT_EQ(liveCount("tblProductionReport"), 1);
    // Three days were added and the first report takes its two with it, which leaves one.
    EXPECT_EQ(liveCount("tblProductionReportDay"), 1);
    // Reading the rows again shows that the deletion reached the database and not just the model
    // on screen.
    window().refreshView();
    EXPECT_EQ(window().model().rowCount(), 2);
}

// A colour picked in a version just added is remembered for its place, so that the next version
// added there takes it; one picked in a version opened from its row colours that version alone.
TEST_F(ProductionReportsWindowTest, AColourPickedInAReopenedVersionIsRememberedForNoPlace) {
    TemporaryHome home;
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    // The key ends in the version's place counted from one, so it belongs to the version at index
    // 1 below.
    const QString secondPlace = QStringLiteral("TRProductionReportVersionColor2");
    addReport(QStringLiteral("03/04/2025"));
    window().show();
    window().editProductionReportItem(0);
    EditProductionReportViewController* editor = window().editor();
    ASSERT_NE(editor, nullptr);
    editor->button("cmdAddVersion")->click();
    editor->button("cmdAddVersion")->click();
    ASSERT_EQ(editor->versions().size(), 2u);
    // The sheet now open is that of the second version, the last one added.
    ASSERT_NE(window().versionSheet(), nullptr);
    window().versionSheet()->setVersionColor(QColor(0, 0, 255));
    // The colour is stored as red, green, blue and alpha from 0 to 255, so opaque blue reads
    // 0|0|255|255.
    EXPECT_EQ(defaults.stringForKey(secondPlace), QStringLiteral("0|0|255|255"));

    // Emitting the signal stands in for a double click on the second version's row.
    editor->versionsTable()->doubleClicked(editor->versionsTable()->model()->index(1, 0));
    ASSERT_NE(window().versionSheet(), nullptr);
    window().versionSheet()->setVersionColor(QColor(255, 0, 0));
    EXPECT_EQ(editor->versions()[1]->versionColor(), QStringLiteral("255|0|0|255"));
    // The version itself has turned red, while the colour remembered for the second place is still
    // the blue picked earlier.
    EXPECT_EQ(defaults.stringForKey(secondPlace), QStringLiteral("0|0|255|255"));
}

TEST_F(ProductionReportsWindowTest, ADayTakenOffItsReportIsOfferedAgainByThePicker) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    const QString day = addDay(f.boardA, 1);
    addReportDay(report, day);
    window().show();
    // Each call builds a new picker, so the answer reflects the records at that moment and the
    // same check serves before and after the deletion.
    const auto offered = [this, &report, &day] {
        SelectProductionDaysViewController picker(
            production(),
            kestrin::getRecordForUUID<kestrin::ProductionReport>(production(), report));
        for (int row = 0; row < picker.model().rowCount(); ++row) {
            const auto* item = picker.model().itemAt(row);
            // Board rows have no day, so the pointer is tested before it is read.
            if (item->day && item->day->stripBoardDayUUID() == day) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(offered());

    ASSERT_NE(dayCell(1), nullptr);
    // Row 1 is the report's only day; its own cell holds the delete button.
    dayCell(1)->cmdDeleteDay()->click();
    EXPECT_EQ(window().currentAlert()->alertName(), QStringLiteral("deleteProductionReportDay"));
    answerAlert(1);
    EXPECT_EQ(rows(), (QStringList{"R 03/04/2025"}));
    window().refreshView();
    EXPECT_EQ(window().model().rowCount(), 1);
    EXPECT_TRUE(offered());
}

TEST_F(ProductionReportsWindowTest, ThePickerOffersActiveApprovedBoardsAndDaysInNoLiveReport) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    const QString taken = addDay(f.boardA, 1);
    addReportDay(report, taken);
    const QString free = addDay(f.boardA, 2);
    const QString inactive = f.addBoard(QStringLiteral("Old"), f.mainUnitUUID, f.calendarUUID);
    addDay(inactive, 1);
    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(production(), inactive);
    // The flag is the only thing that sets this board apart from the others, so it alone must keep
    // "Old" and its day out of the list.
    board->setActiveFlag(0);
    ASSERT_TRUE(board->save());
    const QString secondUnitDay = addDay(boardC, 1);

    SelectProductionDaysViewController picker(
        production(), kestrin::getRecordForUUID<kestrin::ProductionReport>(production(), report));
    QStringList shown;
    for (int row = 0; row < picker.model().rowCount(); ++row) {
        const auto* item = picker.model().itemAt(row);
        // A row holds either a board or a day; boards are shown by title and days by key.
        shown << (item->board ? item->board->title() : item->day->stripBoardDayUUID());
    }
    // Board A has lost the day already in the report and keeps the free one. Board B has no days
    // but is still listed.
    EXPECT_EQ(shown, (QStringList{"A", free, "B", "C", secondUnitDay}));
    EXPECT_FALSE(picker.cmdSave()->isEnabled());

    // Starts with a value that is not empty, so an empty list later proves that the signal was
    // sent and carried no days.
    QStringList handed = {QStringLiteral("not called")};
    QObject::connect(
        &picker,
        &SelectProductionDaysViewController::selectProductionDaysViewWantsToSelectStripBoardDays,
        [&handed](const QStringList& days, const auto&) { handed = days; });
    // Clears once and then adds row by row; using ClearAndSelect in the loop would leave only the
    // last row selected.
    const auto selectRows = [&picker](std::initializer_list<int> rowsToSelect) {
        picker.tvSelections()->clearSelection();
        for (int row : rowsToSelect) {
            picker.tvSelections()->selectionModel()->select(
                picker.model().index(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    // Rows 0 and 2 are boards A and B. They are enough to enable saving, but a board adds no day
    // of its own to what is handed over.
    selectRows({0, 2});
    EXPECT_TRUE(picker.cmdSave()->isEnabled());
    picker.cmdSave()->click();
    EXPECT_TRUE(handed.isEmpty());
    // Row 4 is the second unit's day, row 1 the free day and row 3 board C. The days come back in
    // list order rather than in the order of selection, and the board is left out.
    selectRows({4, 1, 3});
    picker.cmdSave()->click();
    EXPECT_EQ(handed, (QStringList{free, secondUnitDay}));
    picker.tvSelections()->clearSelection();
    EXPECT_FALSE(picker.cmdSave()->isEnabled());
}

TEST_F(ProductionReportsWindowTest, PickedDaysJoinTheReportInOneWrite) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    addDay(f.boardA, 1);
    addDay(boardC, 1);
    window().show();
    auto* cell = qobject_cast<ProductionReportCellView*>(window().cellAt(0));
    ASSERT_NE(cell, nullptr);
    cell->cmdAddStripBoardDay()->click();
    SelectProductionDaysViewController* picker = window().picker();
    ASSERT_NE(picker, nullptr);
    const Screenshot shot = saveScreenshot(picker, QStringLiteral("production_days_picker"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Not Scheduled")) || shot.shows(QStringLiteral("A")));
    // This selects the board rows too, yet only the two days join the report, as the count of live
    // rows below confirms.
    picker->tvSelections()->selectAll();
    picker->cmdSave()->click();
    EXPECT_EQ(rows(), (QStringList{"R 03/04/2025", "Main Unit: Production Day 1",
                                   "Second Unit: Production Day 1"}));
    EXPECT_EQ(liveCount("tblProductionReportDay"), 2);
    const Screenshot list = saveScreenshot(&window(), QStringLiteral("production_reports_window"));
    EXPECT_TRUE(list.shows(QStringLiteral("Second Unit")));
    EXPECT_TRUE(list.shows(QStringLiteral("Mon - 3/3/25")));
}

TEST_F(ProductionReportsWindowTest, ADayRowPrintsThatDaysReportWithItsSummaryIntoTheFileItOpens) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    const QString day = addDay(boardC, 1);
    addReportDay(report, day);
    QStringList made;
    ProductionReportPrinting& printing = ProductionReportPrinting::shared();
    // The printing object is shared by the whole program, so a copy is kept to undo the
    // replacement made next.
    const ProductionReportPrinting before = printing;
    printing.makeUnitDayReport = [&made](kestrin::Production&, const auto& forReport,
                                         const auto& forDay, const auto& version, const auto&,
                                         const QString& unitTitle, bool showSummary) {
        // Records what the window passed on: the report's date, the day's key, the unit's title,
        // then "1" for a wanted summary and "1" for a null version.
        made << forReport->productionReportDate() << forDay->stripBoardDayUUID() << unitTitle
             << QString::number(showSummary) << QString::number(version == nullptr);
        return std::make_unique<NamedPagesReport>(unitTitle, 2);
    };
    ReportRun printed;
    qint64 pages = 0;
    // This test needs a window of its own, because the print callback is handed over in the
    // constructor and window() passes none.
    ProductionReportsWindow reports(
        production(), nullptr, [&](const ReportRun& run, const ReportPipeline::Factory& factory) {
            printed = run;
            // Runs the factory while the replacement is still in place and counts the pages of the
            // report it returns, in place of a real print.
            const auto view = factory(kestrin::newMasterReportSetting());
            pages = view ? view->pageCount() : 0;
            return QStringLiteral("printed.pdf");
        });
    reports.refreshView();
    reports.show();
    auto* cell = qobject_cast<ProductionReportStripboardDayCellView*>(reports.cellAt(1));
    ASSERT_NE(cell, nullptr);
    cell->cmdGenerate()->click();
    // Restored because the replacement refers to `made`, which ends with this test, while the
    // shared object lives on.
    printing = before;
    EXPECT_EQ(printed.reportKey, QStringLiteral("tarvoReportProductionReport"));
    EXPECT_EQ(printed.fileName, QStringLiteral("ProductionReport.pdf"));
    EXPECT_EQ(made, (QStringList{"03/04/2025", day, "Second Unit", "1", "1"}));
    EXPECT_EQ(pages, 2);
}

}  // namespace
}  // namespace tarvo::test
