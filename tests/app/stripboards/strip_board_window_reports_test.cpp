// The stripboard window prints its board's reports from the Reports menu, offscreen through the
// real application: the printed stripboard in colour and in black and white, the shot list and the
// one-line schedule ask for the days and print their files; the selected strips print at once, and
// only while rows are selected. The window has no report button of its own.

#include "app/reports/report_pipeline.h"
#include "app/shell/app_controller.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "app/shell/main_menu.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "board_window_fixture.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>

namespace tarvo {
namespace {

using Reports = StripBoardReportsMenu;

// Chooses report items from the application's main menu for an open board window and reads the
// text of the PDF files that result. SetUp replaces the shared page settings, the opener of
// finished files and the page-layout panel, so that paths are recorded and the panel confirms at
// once; TearDown puts them back. Files arrive after the menu call has returned: expectedOpened
// counts those awaited and opened holds those that came. A case reads an expected print through
// lastPrintedText(), which keeps the two in step.
class StripBoardWindowReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = ReportPageSettings::saveSharedPrintInfo();
        // A fixed paper size and orientation keep the output independent of the page settings
        // found on the machine.
        ReportPageSettings::sharedPrintInfo().setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                        QPageLayout::Point));
        ReportPipeline::setOpener([this](const QString& path) { opened.append(path); });
        ReportPageSettings::setPageLayoutRunner(
            [](QPrinter&, PageMarginsViewController&, QWidget*) { return true; });
        window = f.openActiveBoard();
        // When an ASSERT fails in SetUp, GoogleTest skips the test body but still runs TearDown,
        // so the shared settings are restored even then.
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->stripBoard());
    }
    void TearDown() override {
        // A written report opens after a delay: here, never in a later test's opener.
        test::waitFor([this] { return opened.size() >= expectedOpened; }, 2000);
        // The opener holds a pointer to this test object, which is gone after the test, so it must
        // not stay installed.
        ReportPipeline::setOpener({});
        ReportPageSettings::setPageLayoutRunner({});
        ReportPageSettings::restoreSharedPrintInfo(m_saved);
    }

    // The Reports menu's item of the window, validated and chosen as the menu bar does.
    bool chooseFromReportsMenu(const QString& outlet) {
        f.openActiveBoard();
        QAction* item = f.shell().app().mainMenu().item(outlet);
        // An item that does not exist and one that is disabled both answer false; the last test
        // checks that the items exist.
        if (!item || !f.shell().app().validateMenuItem(item)) {
            return false;
        }
        item->trigger();
        return true;
    }
    // Answers the day-range sheet with the whole board; the printed file's text.
    QString proceedWithEveryDay() {
        ReportsSelectDaysViewController* sheet = window->dayRangeSheet();
        // EXPECT with an early return, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(sheet);
        if (!sheet) {
            return QString();
        }
        sheet->cmbFrom()->setCurrentIndex(0);
        sheet->cmbTo()->setCurrentIndex(sheet->cmbTo()->count() - 1);
        // The button is found by its caption, so a changed caption means no click, and the wait
        // for the file then runs out.
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Proceed")) {
                button->click();
            }
        }
        return lastPrintedText();
    }
    // The text of the last file opened, once the opener has had it.
    QString lastPrintedText() {
        // Raised before the wait, so the second call waits for a second file and does not read the
        // first again. After 2 seconds without one the answer is an empty text.
        ++expectedOpened;
        if (!test::waitFor([this] { return opened.size() >= expectedOpened; }, 2000)) {
            return QString();
        }
        QProcess tool;
        // The argument "-" sends the text to standard output. If pdftotext cannot be started the
        // text is empty and the checks for titles fail.
        tool.start(QStringLiteral("pdftotext"), {opened.back(), QStringLiteral("-")});
        tool.waitForFinished();
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    QString lastFileName() const {
        // Names the last file that has arrived, so it is asked after lastPrintedText() has waited
        // for the new one.
        return opened.isEmpty() ? QString() : QFileInfo(opened.back()).fileName();
    }

    test::BoardWindowFixture f;
    StripBoardViewController* window = nullptr;
    QStringList opened;
    qsizetype expectedOpened = 0;

private:
    QByteArray m_saved;
};

struct DayRangeCase {
    const char* outlet;
    int report;
    const char* fileName;
};

// Colour and black and white print under the same file name, so only the report number tells the
// two apart.
constexpr DayRangeCase kDayRangeReports[] = {
    {"mnuRStripboardColor", Reports::kStripboardInColor, "Stripboard.pdf"},
    {"mnuRStripboardBW", Reports::kStripboardInBlackAndWhite, "Stripboard.pdf"},
    {"mnuRShotList", Reports::kShotList, "ShotList.pdf"},
    {"mnuRSchedule", Reports::kSchedule, "Schedule.pdf"},
};

TEST_F(StripBoardWindowReportsTest, TheMenuPrintsTheStripboardShotListAndSchedule) {
    for (const DayRangeCase& report : kDayRangeReports) {
        SCOPED_TRACE(report.outlet);
        ASSERT_TRUE(chooseFromReportsMenu(QString::fromLatin1(report.outlet)));
        // Checked before the sheet is answered: the window has to know which report the chosen
        // days are for.
        EXPECT_EQ(window->printingWhichReport(), report.report);
        const QString text = proceedWithEveryDay();
        EXPECT_EQ(lastFileName(), QString::fromLatin1(report.fileName));
        for (const char* title : {"Harbour", "Lighthouse", "Ferry"}) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(title))) << text.toStdString();
        }
    }
}

// A Day-Out-of-Days keeps the zoom chosen on its sheet only once the page settings are confirmed:
// a cancelled page-layout panel prints nothing and keeps the stored zoom.
TEST_F(StripBoardWindowReportsTest, ADayOutOfDaysStoresItsZoomOnlyWhenThePageSettingsAreConfirmed) {
    // Each menu item is paired with the setting that stores the zoom of its own report.
    const struct {
        const char* outlet;
        const char* key;
    } cases[] = {
        {"mnuRDOOD", kestrin::OSKELARDOODZoomPercentage},
        {"mnuRDOODSpecialEquipment", kestrin::OSKELARSpecialEquipmentDOODZoomPercentage},
        {"mnuRDOODLocationsSets", kestrin::OSKELARLocationsDOODZoomPercentage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        const QString key = QString::fromLatin1(c.key);
        kestrin::setSettingValueForKey(f.production(), QStringLiteral("100"), key);
        // The cancelled pass comes first, while 100 is stored. In the other order the confirmed
        // pass would already have stored 150 and the cancelled one could not find 100.
        for (const bool confirm : {false, true}) {
            // Replaces the runner from SetUp, which always confirms. confirm is captured by value
            // because the runner stays installed after this pass of the loop.
            ReportPageSettings::setPageLayoutRunner(
                [confirm](QPrinter&, PageMarginsViewController&, QWidget*) { return confirm; });
            ASSERT_TRUE(chooseFromReportsMenu(QString::fromLatin1(c.outlet)));
            ReportsSelectDaysViewController* sheet = window->dayRangeSheet();
            ASSERT_TRUE(sheet);
            sheet->sliPercentage()->setValue(150);
            if (confirm) {
                EXPECT_FALSE(proceedWithEveryDay().isEmpty());
            } else {
                // Proceed is clicked directly here: proceedWithEveryDay() would count on a file
                // that never comes and wait for it in vain.
                for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
                    if (button->text() == QStringLiteral("Proceed")) {
                        button->click();
                    }
                }
            }
            EXPECT_EQ(kestrin::settingValueForKey(f.production(), key),
                      confirm ? QStringLiteral("150") : QStringLiteral("100"));
        }
    }
}

TEST_F(StripBoardWindowReportsTest, SelectedStripsPrintAtOnceAndOnlyWhileRowsAreSelected) {
    StripBoardScheduleViewController& schedule = *window->scheduleViewController();
    schedule.tableView()->clearSelection();
    for (const char* outlet : {"mnuRSelectedStripsColor", "mnuRSelectedStripsBW"}) {
        // With no rows selected validation refuses the item, so it is not triggered and no file is
        // awaited.
        EXPECT_FALSE(chooseFromReportsMenu(QString::fromLatin1(outlet))) << outlet;
    }
    // The rows: day 1, Harbour, Lighthouse, end 1, day 2, Ferry, end 2.
    const int ferry = schedule.schedule().entities().firstStripRow(f.third->stripUUID());
    // Counted from 0, Ferry is row 5. Row 0 is the header of day 1, so a strip is never found
    // there.
    ASSERT_GT(ferry, 0);
    schedule.tableView()->selectionModel()->select(schedule.model()->index(ferry),
                                                   QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(chooseFromReportsMenu(QStringLiteral("mnuRSelectedStripsColor")));
    QString text = lastPrintedText();
    EXPECT_EQ(lastFileName(), QStringLiteral("StripboardForSelectedStrips.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ferry"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Harbour"))) << text.toStdString();
    // No sheet for the days was opened, as the selection itself says what to print.
    EXPECT_FALSE(window->dayRangeSheet());

    ASSERT_TRUE(chooseFromReportsMenu(QStringLiteral("mnuRSelectedStripsBW")));
    // Both prints have the same file name; the raised count makes sure that the text read here is
    // the second one's.
    text = lastPrintedText();
    EXPECT_EQ(lastFileName(), QStringLiteral("StripboardForSelectedStrips.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ferry"))) << text.toStdString();
}

TEST_F(StripBoardWindowReportsTest, TheReportsAreTheMenusAloneAndEveryOneIsThere) {
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("cmdReports")), nullptr);
    for (const char* outlet :
         {"mnuRStripboardColor", "mnuRStripboardBW", "mnuRSelectedStripsColor",
          "mnuRSelectedStripsBW", "mnuRShotList", "mnuRSchedule", "mnuRShootingSchedule",
          "mnuRDOOD", "mnuRDOODSelectedCharacters", "mnuRDOODDepartmental",
          "mnuRDOODSpecialEquipment", "mnuRDOODLocationsSets", "mnuRExtrasBreakdown"}) {
        // Only the presence of the items is checked, not whether they are enabled. EXPECT lets the
        // loop go on, so each absent item is reported by name.
        EXPECT_TRUE(f.shell().app().mainMenu().item(QString::fromLatin1(outlet))) << outlet;
    }
}

}  // namespace
}  // namespace tarvo
