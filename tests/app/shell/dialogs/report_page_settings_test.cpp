// Tests of the report page settings on a real master preferences file: the row made on a
// report's first use, what a confirmed or cancelled panel leaves behind, margins refused for the
// chosen paper, the save-to-file job, and the print-settings archive.

#include "app/shell/dialogs/report_page_settings.h"

#include "app/shell/dialogs/named_colors.h"
#include "app/shell/dialogs/print_settings_archive.h"
#include "app/shell/dialogs/report_names.h"
#include "brannock/views/page_margins_view_controller.h"
#include "dialogs_test_files.h"
#include "kestrin/catalogue_tables.h"
#include "support/locale_guard.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

namespace tarvo {
namespace {

using kestrin::MasterReportSettingPtr;

// The settings under test work on one shared printer and one panel runner, both static, so they
// outlive a test. The fixture saves and restores the printer, clears the runner, and gives each
// test its own preferences file. Tests that never set a runner get the real page setup dialog.
class ReportPageSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the layout below is changed; TearDown hands the same bytes back.
        m_saved = ReportPageSettings::saveSharedPrintInfo();
        // A known page to start from: US Letter, portrait.
        QPrinter& printer = ReportPageSettings::sharedPrintInfo();
        // The size matters to the margin tests: Letter is 8.5 by 11 in, and the refusals are
        // worked out from that. The margins here are the printer's own, in points, and not the
        // report margins in inches.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10)));
    }
    void TearDown() override {
        // The runner made by answerPanel captures this fixture, so it must not stay installed once
        // the fixture is destroyed.
        ReportPageSettings::setPageLayoutRunner({});
        ReportPageSettings::restoreSharedPrintInfo(m_saved);
    }

    // Answers the panel: confirms after `change` ran, or cancels without one.
    void answerPanel(std::function<void(QPrinter&, PageMarginsViewController&)> change) {
        // The runner stands in for the dialog: its result is true for a confirmed panel and false
        // for a cancelled one. An empty `change` therefore means cancel, while a function that
        // does nothing confirms the panel as it was shown.
        ReportPageSettings::setPageLayoutRunner(
            [this, change](QPrinter& printer, PageMarginsViewController& margins, QWidget*) {
                // What the panel was given is recorded before `change` runs, so the members hold
                // the values it opened with and not the ones typed into it.
                ++m_panelRuns;
                m_fileSeenByPanel = printer.outputFileName();
                // The order is top, bottom, left, right, the same as the arguments of setMargins.
                // Comparisons with m_marginsShown rely on it.
                m_marginsShown = {margins.topMargin(), margins.bottomMargin(), margins.leftMargin(),
                                  margins.rightMargin()};
                if (!change) {
                    return false;
                }
                change(printer, margins);
                return true;
            });
    }
    qint64 rowCount() {
        // Counts on the checking connection, which sees only what the settings' own connection has
        // committed.
        return m_file.file().queryInteger(
            QStringLiteral("SELECT COUNT(*) FROM tblMasterReportSetting"));
    }

    test::MasterTestFile m_file{{&kestrin::tables::tblMasterReportSetting}};
    QByteArray m_saved;
    int m_panelRuns = 0;
    QString m_fileSeenByPanel;
    std::vector<double> m_marginsShown;
};

// A setting without an archive gives an empty array, which isReadable refuses, so a check on the
// result fails and does not crash.
QByteArray archiveOf(const MasterReportSettingPtr& setting) {
    return kestrin::getPrinterSettings(*setting).value_or(QByteArray());
}

TEST_F(ReportPageSettingsTest, TheFirstUseMakesOneRowWithDefaultMarginsEvenWhenCancelled) {
    answerPanel({});
    const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportSchedule), QStringLiteral("/tmp/a.pdf"));
    // Null tells the caller that the user cancelled. It does not mean that nothing was stored: the
    // row is made before the panel is answered.
    EXPECT_EQ(setting, nullptr);
    EXPECT_EQ(m_panelRuns, 1);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(m_file.file().queryText(QStringLiteral(
                  "SELECT ReportName || '|' || TopMargin || '|' || BottomMargin || '|' || "
                  "LeftMargin || '|' || RightMargin FROM tblMasterReportSetting")),
              QStringLiteral("tarvoReportSchedule|0.5|0.25|0.5|0.25"));
    // 0.5 and 0.25 are exact in binary, so they come back unchanged from the stored columns and
    // can be compared without a tolerance.
    EXPECT_EQ(m_marginsShown, (std::vector<double>{0.5, 0.25, 0.5, 0.25}));

    // The stored archive is the shared printer's, and readable.
    kestrin::RecordList<kestrin::MasterReportSetting> stored;
    // Loads the row through the settings' own connection, since the call above returned null and
    // gave no record to look at.
    kestrin::retainMasterReportSetting(m_file.masterData(), stored,
                                       QString::fromLatin1(TRReportSchedule));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(PrintSettingsArchive::isReadable(archiveOf(stored.front())));

    // The shared printer keeps the save-to-file job after a cancel.
    EXPECT_EQ(ReportPageSettings::sharedPrintInfo().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(ReportPageSettings::sharedPrintInfo().outputFileName(), QStringLiteral("/tmp/a.pdf"));
}

TEST_F(ReportPageSettingsTest, AConfirmedPanelSavesTheTypedMarginsAndThePaper) {
    answerPanel([](QPrinter& printer, PageMarginsViewController& margins) {
        printer.setPageOrientation(QPageLayout::Landscape);
        // The left margin is first set to 0.3 and then overtyped with 0.35 below. The value
        // expected in the record is 0.35, which proves that the text was read and not the last
        // committed value.
        margins.setMargins(1.0, 0.75, 0.3, 0.4);
        // The typed text counts, also before the field committed it.
        margins.tfLeft()->findChild<QLineEdit*>()->setText(QStringLiteral("0.35"));
    });
    const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportCastList),
        QStringLiteral("/tmp/cast.pdf"));
    ASSERT_NE(setting, nullptr);
    EXPECT_FLOAT_EQ(setting->topMargin(), 1.0f);
    EXPECT_FLOAT_EQ(setting->bottomMargin(), 0.75f);
    EXPECT_FLOAT_EQ(setting->leftMargin(), 0.35f);
    EXPECT_FLOAT_EQ(setting->rightMargin(), 0.4f);
    // A clean record means that no change is left waiting in memory; the query below checks the
    // same on the file.
    EXPECT_FALSE(setting->isDirty());
    // Margins are held in single precision. 0.35 has no exact float, so widened to the column's
    // double it reads 0.349999994039536, while 1.0 is exact.
    EXPECT_EQ(m_file.file().queryText(QStringLiteral(
                  "SELECT TopMargin || '|' || LeftMargin FROM tblMasterReportSetting")),
              QStringLiteral("1.0|0.349999994039536"));

    // A fresh printer, so the landscape page and the file name can only have come from the stored
    // archive and not from the shared printer.
    QPrinter reread;
    ASSERT_TRUE(PrintSettingsArchive::unarchive(archiveOf(setting), reread));
    EXPECT_EQ(reread.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(reread.outputFileName(), QStringLiteral("/tmp/cast.pdf"));
}

TEST_F(ReportPageSettingsTest, TheNextUseShowsTheStoredSettingsWithTheNewFile) {
    answerPanel([](QPrinter& printer, PageMarginsViewController& margins) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        margins.setMargins(0.6, 0.6, 0.6, 0.6);
    });
    // The first confirmed use stores A4 and margins of 0.6 for this report; the second use further
    // down has to bring them back.
    ASSERT_NE(ReportPageSettings::masterReportSettingForReport(m_file.masterData(),
                                                               QString::fromLatin1(TRReportDooD),
                                                               QStringLiteral("/tmp/first.pdf")),
              nullptr);
    // Another report's page meanwhile changes the shared printer.
    ReportPageSettings::sharedPrintInfo().setPageSize(QPageSize(QPageSize::Legal));

    // A start value that differs from the expected A4, so the check fails if the runner is not
    // called.
    QPageSize::PageSizeId paperShown = QPageSize::Custom;
    // Confirms without changing anything, so what is stored afterwards is what the panel was
    // shown.
    ReportPageSettings::setPageLayoutRunner(
        [&](QPrinter& printer, PageMarginsViewController& margins, QWidget*) {
            // Must be A4 from the report's archive and not the Legal set on the shared printer
            // just above.
            paperShown = printer.pageLayout().pageSize().id();
            m_fileSeenByPanel = printer.outputFileName();
            m_marginsShown = {margins.topMargin(), margins.bottomMargin(), margins.leftMargin(),
                              margins.rightMargin()};
            return true;
        });
    const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportDooD), QStringLiteral("/tmp/second.pdf"));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(paperShown, QPageSize::A4);
    EXPECT_EQ(m_fileSeenByPanel, QStringLiteral("/tmp/second.pdf"));
    // The file holds 0.6 as 0.600000023841858. An exact match with 0.6 requires the pane to round
    // what it is given to its own decimals.
    EXPECT_EQ(m_marginsShown, (std::vector<double>{0.6, 0.6, 0.6, 0.6}));
    EXPECT_EQ(rowCount(), 1);
    QPrinter reread;
    ASSERT_TRUE(PrintSettingsArchive::unarchive(archiveOf(setting), reread));
    // The confirmed save also replaces the job in the archive: it held first.pdf and now names
    // second.pdf.
    EXPECT_EQ(reread.outputFileName(), QStringLiteral("/tmp/second.pdf"));
}

// The file refuses the margins (written after the paper's archive) or the archive itself: the
// panel's choice is saved whole or not at all, and the user is told.
TEST_F(ReportPageSettingsTest, ARefusedSaveKeepsTheStoredMarginsAndPaperTogether) {
    // Each pass stores A4 with margins of 0.6, makes the file refuse one column, and then confirms
    // Legal with margins of 1.0. A refused TopMargin comes after the archive was written, so the
    // archive has to be taken back; a refused PrinterSettings stops the save at its first write.
    for (const char* refusedColumn : {"TopMargin", "PrinterSettings"}) {
        SCOPED_TRACE(refusedColumn);
        answerPanel([](QPrinter& printer, PageMarginsViewController& margins) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            margins.setMargins(0.6, 0.6, 0.6, 0.6);
        });
        ASSERT_NE(ReportPageSettings::masterReportSettingForReport(
                      m_file.masterData(), QString::fromLatin1(TRReportDooD),
                      QStringLiteral("/tmp/first.pdf")),
                  nullptr);
        // The trigger is created on the checking connection but belongs to the file's schema, so
        // it also fires for the settings' connection. RAISE(ABORT) undoes only the failing
        // statement; earlier writes of the same save are undone only if the saving code rolls them
        // back.
        m_file.file().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF %1 ON "
                                             "tblMasterReportSetting BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(QString::fromLatin1(refusedColumn)));
        bool told = false;
        answerPanel([&told](QPrinter& printer, PageMarginsViewController& margins) {
            printer.setPageSize(QPageSize(QPageSize::Legal));
            margins.setMargins(1.0, 1.0, 1.0, 1.0);
            // The refusal's message answers itself.
            QTimer::singleShot(0, [&told] {
                // The timer fires once an event loop runs, which is the message's own modal loop
                // after the runner has returned. With no modal window open `told` stays false and
                // the test fails.
                if (QWidget* alert = QApplication::activeModalWidget()) {
                    told = true;
                    alert->close();
                }
            });
        });
        // Starts capturing before the call, so the logged refusal falls within its lifetime.
        const test::LogCapture log;
        const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
            m_file.masterData(), QString::fromLatin1(TRReportDooD),
            QStringLiteral("/tmp/second.pdf"));
        // Unlike a cancel, a refused save still gives the caller a setting: the stored one, with
        // its former margins and archive.
        ASSERT_NE(setting, nullptr);
        EXPECT_TRUE(told);
        EXPECT_TRUE(log.contains(QStringLiteral("Error: refused")));
        // The record in memory must return to 0.6 as well. If it kept 1.0 or stayed dirty, it
        // would disagree with the file, and a later save could write the refused margins.
        EXPECT_FLOAT_EQ(setting->topMargin(), 0.6f);
        EXPECT_FALSE(setting->isDirty());
        QPrinter reread;
        ASSERT_TRUE(PrintSettingsArchive::unarchive(archiveOf(setting), reread));
        EXPECT_EQ(reread.pageLayout().pageSize().id(), QPageSize::A4);
        // The file name is part of the archive, so it stays at first.pdf along with the paper
        // although this use asked for second.pdf.
        EXPECT_EQ(reread.outputFileName(), QStringLiteral("/tmp/first.pdf"));
        // Dropped so that the first save of the next pass goes through.
        m_file.file().execute(QStringLiteral("DROP TRIGGER refuse"));
    }
}

TEST_F(ReportPageSettingsTest, MarginsLeavingLessThanAnInchAreRefusedAndTheStoredOnesKept) {
    // Stored first: the margins and paper the refusals must leave alone.
    answerPanel([](QPrinter&, PageMarginsViewController& margins) {
        margins.setMargins(0.6, 0.6, 0.6, 0.6);
    });
    ASSERT_NE(ReportPageSettings::masterReportSettingForReport(
                  m_file.masterData(), QString::fromLatin1(TRReportCastList),
                  QStringLiteral("/tmp/cast.pdf")),
              nullptr);

    // Wide enough on Letter portrait, too tall once the paper turns: refused, the panel comes
    // back with the reason and the typed margins; then cancelled, nothing is stored.
    std::vector<QString> refusalsShown;
    // The runner is called again after each refusal, so it acts as a small script: the first call
    // confirms bad margins and the second cancels, which ends the loop.
    ReportPageSettings::setPageLayoutRunner(
        [&](QPrinter& printer, PageMarginsViewController& margins, QWidget*) {
            // Read on entry: empty when the panel first opens, and the reason for the refusal when
            // it comes back.
            refusalsShown.push_back(margins.refusal());
            m_marginsShown = {margins.topMargin(), margins.bottomMargin(), margins.leftMargin(),
                              margins.rightMargin()};
            if (refusalsShown.size() == 1) {
                printer.setPageOrientation(QPageLayout::Landscape);
                // Top and bottom take 7.6 in. Portrait Letter is 11 in high and would leave 3.4
                // in; turned to landscape it is 8.5 in high and leaves 0.9 in, under the limit of
                // one inch.
                margins.setMargins(4.0, 3.6, 0.5, 0.5);
                return true;
            }
            return false;
        });
    EXPECT_EQ(ReportPageSettings::masterReportSettingForReport(
                  m_file.masterData(), QString::fromLatin1(TRReportCastList),
                  QStringLiteral("/tmp/cast.pdf")),
              nullptr);
    ASSERT_EQ(refusalsShown.size(), 2u);
    EXPECT_TRUE(refusalsShown[0].isEmpty());
    EXPECT_TRUE(refusalsShown[1].contains(QStringLiteral("less than 1 in of printable height")))
        << refusalsShown[1].toStdString();
    // The runner overwrites these on each call, so they are the margins of the second opening: the
    // typed ones, not the stored 0.6.
    EXPECT_EQ(m_marginsShown, (std::vector<double>{4.0, 3.6, 0.5, 0.5}));
    // Still the margins stored at the start, printed as the double nearest to the float 0.6.
    EXPECT_EQ(m_file.file().queryText(QStringLiteral(
                  "SELECT TopMargin || '|' || BottomMargin || '|' || LeftMargin || '|' || "
                  "RightMargin FROM tblMasterReportSetting")),
              QStringLiteral("0.600000023841858|0.600000023841858|0.600000023841858|"
                             "0.600000023841858"));

    // Refused, then mended in the panel that came back: the mended margins are stored.
    int runs = 0;
    // On portrait Letter, 8.5 in wide, the first call asks for 4.0 + 3.75 = 7.75 in and leaves
    // 0.75 in, which is refused. The second asks for 3.0 + 3.75 = 6.75 in and leaves 1.75 in,
    // which is stored. The orientation is set each time so that this sum holds whatever page the
    // panel opened with.
    ReportPageSettings::setPageLayoutRunner(
        [&](QPrinter& printer, PageMarginsViewController& margins, QWidget*) {
            printer.setPageOrientation(QPageLayout::Portrait);
            margins.setMargins(0.5, 0.5, ++runs == 1 ? 4.0 : 3.0, 3.75);
            return true;
        });
    const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportCastList), QStringLiteral("/tmp/c.pdf"));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(setting->leftMargin(), 3.0f);
    EXPECT_FLOAT_EQ(setting->rightMargin(), 3.75f);
}

TEST_F(ReportPageSettingsTest, ThePageSetupPanelComesBackWithTheRefusal) {
    // The real panel, confirmed with margins wider than Letter, opens again showing why.
    int panelsSeen = 0;
    bool refusalShown = false;
    QTimer poll;
    // The call under test blocks inside the dialog's own event loop, so the dialog is driven from
    // a repeating timer. A single shot would answer only the first of the two panels.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QPageSetupDialog*>(window);
            auto* pane = panel ? panel->findChild<PageMarginsViewController*>() : nullptr;
            // Skips other windows and a panel that is not on screen, so a tick between the two
            // panels counts nothing.
            if (!pane || !panel->isVisible()) {
                continue;
            }
            if (++panelsSeen == 1) {
                // 4.0 + 4.0 in leaves 0.5 in of Letter's 8.5 in width, so accepting is refused and
                // the panel has to open again.
                pane->setMargins(0.5, 0.5, 4.0, 4.0);
                panel->accept();
            } else {
                // Checked while the second panel is still open: the reason must be visible and the
                // typed 4.0 kept. Rejecting then lets the blocked call return null.
                refusalShown = pane->isVisible() && pane->refusalLabel()->isVisible() &&
                               pane->leftMargin() == 4.0;
                panel->reject();
            }
            return;
        }
    });
    // Has to run before the call below, which does not return until the panels are answered.
    poll.start(10);
    EXPECT_EQ(ReportPageSettings::masterReportSettingForReport(
                  m_file.masterData(), QString::fromLatin1(TRReportShotList),
                  QStringLiteral("/tmp/shots.pdf")),
              nullptr);
    EXPECT_EQ(panelsSeen, 2);
    EXPECT_TRUE(refusalShown);
    // The row made on first use keeps its default left margin; the refused 4.0 does not reach the
    // file.
    EXPECT_EQ(
        m_file.file().queryText(QStringLiteral("SELECT LeftMargin FROM tblMasterReportSetting")),
        QStringLiteral("0.5"));
}

TEST_F(ReportPageSettingsTest, AnUnreadableArchiveGivesWayToTheSharedSettingsInTheSameRow) {
    // A cancelled first use is enough to make the row whose archive is spoiled below.
    answerPanel({});
    ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportCallSheet), QStringLiteral("/tmp/c.pdf"));
    // Written on the checking connection, so the settings code meets the spoiled archive when it
    // next loads the row.
    m_file.file().execute(
        QStringLiteral("UPDATE tblMasterReportSetting SET PrinterSettings=X'62706c6973743030'"));

    // Confirms without touching the page, so the readable archive checked below was made from the
    // settings the panel was given in place of the unreadable one.
    answerPanel([](QPrinter&, PageMarginsViewController&) {});
    const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
        m_file.masterData(), QString::fromLatin1(TRReportCallSheet), QStringLiteral("/tmp/d.pdf"));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(PrintSettingsArchive::isReadable(archiveOf(setting)));
}

TEST_F(ReportPageSettingsTest, ThePageSetupPanelCarriesTheMarginsPane) {
    bool paneShown = false;
    // Queued before the call and run by the dialog's event loop. It has to reject the panel, since
    // the call returns only after that.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QPageSetupDialog*>(window);
            if (panel && panel->isVisible()) {
                auto* pane = panel->findChild<PageMarginsViewController*>();
                // 0.5 is the default top margin, so this also shows that the pane was filled from
                // the new row and not merely created.
                paneShown = pane && pane->isVisible() && pane->topMargin() == 0.5;
                panel->reject();
            }
        }
    });
    EXPECT_EQ(ReportPageSettings::masterReportSettingForReport(
                  m_file.masterData(), QString::fromLatin1(TRReportShotList),
                  QStringLiteral("/tmp/shots.pdf")),
              nullptr);
    EXPECT_TRUE(paneShown);
    EXPECT_EQ(rowCount(), 1);
}

// The margins pane below the panel's own measures shows and takes the margins in inches in every
// locale, whatever unit the user picks in the panel; the margins stored in inches.
TEST_F(ReportPageSettingsTest, TheMarginsPaneSpeaksInchesWhateverThePanelShows) {
    struct Case {
        const char* locale;
        const char* shown;  // the pane's top margin of 0.5 in
    };
    const Case cases[] = {{"en_US", "0.50 in"}, {"de_DE", "0,50 in"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // In place before the dialog is built, so its fields format numbers for this locale; the
        // former locale returns at the end of each pass.
        const test::LocaleGuard locale(c.locale);
        QString paneShown;
        QString paneInPoints;
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* panel = qobject_cast<QPageSetupDialog*>(window);
                auto* pane = panel ? panel->findChild<PageMarginsViewController*>() : nullptr;
                // The combo box belongs to Qt's own page setup dialog and is found by the object
                // name Qt gives it. If it is not found, the panel is left unanswered.
                auto* units =
                    panel ? panel->findChild<QComboBox*>(QStringLiteral("unitCombo")) : nullptr;
                if (!pane || !units || !panel->isVisible()) {
                    continue;
                }
                paneShown = pane->tfTop()->text();
                test::saveScreenshot(panel,
                                     QStringLiteral("shell/page_setup_") + QLatin1String(c.locale));
                // The text is read once before and once after the switch to points. The panel
                // converts its own measures, but the pane must keep showing inches.
                units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Point)));
                paneInPoints = pane->tfTop()->text();
                panel->accept();
            }
        });
        const MasterReportSettingPtr setting = ReportPageSettings::masterReportSettingForReport(
            m_file.masterData(), QString::fromLatin1(TRReportShotList),
            QStringLiteral("/tmp/shots.pdf"));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(paneShown, QString::fromUtf8(c.shown));
        EXPECT_EQ(paneInPoints, QString::fromUtf8(c.shown));
        // Half an inch is 36 points, so a unit leaking from the panel into the stored margin would
        // show up clearly here.
        EXPECT_FLOAT_EQ(setting->topMargin(), 0.5f);
        EXPECT_FLOAT_EQ(setting->rightMargin(), 0.25f);
    }
}

// Without a default printer the region's paper: Letter in the United States, where Qt's PDF engine
// would give A4 and every report would be cut off or shrunk on the paper it is printed on; a
// printer's own paper otherwise. Canada and Mexico measure metric in Qt's locale data: A4.
TEST(ReportPageSettingsPaper, ANewPrintInfoProposesTheRegionsPaperWithoutAPrinter) {
    // Only the first row changes the proposal: no printer and a United States locale turn A4 into
    // Letter. The rows with a printer keep its paper even where it is unusual for the region.
    const struct {
        const char* locale;
        bool printer;
        QPageSize::PageSizeId proposed;  // by the printer (or the PDF engine)
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"en_US", false, QPageSize::A4, QPageSize::Letter},
        {"en_GB", false, QPageSize::A4, QPageSize::A4},
        {"de_DE", false, QPageSize::A4, QPageSize::A4},
        {"en_CA", false, QPageSize::A4, QPageSize::A4},
        {"en_US", true, QPageSize::Legal, QPageSize::Legal},
        {"en_US", true, QPageSize::A4, QPageSize::A4},
        {"de_DE", true, QPageSize::Letter, QPageSize::Letter},
    };
    for (const auto& c : cases) {
        // The paper, the presence of a printer and the locale are all passed in, so the outcome
        // does not depend on the machine that runs the test.
        EXPECT_EQ(ReportPageSettings::proposedPaper(QPageSize(c.proposed), c.printer,
                                                    QLocale(QLatin1String(c.locale)))
                      .id(),
                  c.paper)
            << c.locale << (c.printer ? " with a printer" : " without a printer");
    }
}

TEST(PrintSettingsArchiveTest, RoundTripsThePageAndTheJob) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/report.pdf"));
    // A custom size in points, distinct margins and two copies differ from a new printer's
    // defaults, so a value that was not archived would show after reading.
    printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(200, 300), QPageSize::Point, QStringLiteral("Sides")),
                    QPageLayout::Landscape, QMarginsF(1, 2, 3, 4), QPageLayout::Point));
    printer.setCopyCount(2);
    const QByteArray data = PrintSettingsArchive::archive(printer);

    QPrinter reread;
    ASSERT_TRUE(PrintSettingsArchive::unarchive(data, reread));
    EXPECT_EQ(reread.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(reread.outputFileName(), QStringLiteral("/tmp/report.pdf"));
    EXPECT_EQ(reread.pageLayout().orientation(), QPageLayout::Landscape);
    // The page size is kept as defined, 200 by 300; landscape is a separate property of the layout
    // and does not swap the two.
    EXPECT_EQ(reread.pageLayout().pageSize().size(QPageSize::Point), QSizeF(200, 300));
    EXPECT_EQ(reread.copyCount(), 2);
}

TEST(PrintSettingsArchiveTest, RefusesWhatItDidNotWrite) {
    QPrinter printer;
    const QByteArray good = PrintSettingsArchive::archive(printer);
    QByteArray badVersion = good;
    // The assignment detaches this copy, so `good` is unchanged. The length stays right too, so
    // the refusal has to come from the changed byte.
    badVersion[5] = 9;
    // Covers empty data, foreign data, an archive cut in half, one with a byte too many, and the
    // changed copy. The reader must therefore insist on the exact length and not just on a good
    // beginning.
    for (const QByteArray& data :
         {QByteArray(), QByteArray("bplist00\x01\x02", 10), good.left(good.size() / 2),
          good + QByteArray("x"), badVersion}) {
        QPrinter target;
        // A marker: a refused archive must leave the target printer as it was, so this name has to
        // survive the call.
        target.setOutputFileName(QStringLiteral("/tmp/kept.pdf"));
        EXPECT_FALSE(PrintSettingsArchive::isReadable(data));
        EXPECT_FALSE(PrintSettingsArchive::unarchive(data, target));
        EXPECT_EQ(target.outputFileName(), QStringLiteral("/tmp/kept.pdf"));
    }
}

TEST(NamedColorsTest, ComponentsAreFractionsOf255) {
    const QColor green = NamedColors::greenColor();
    // 131/255 is about 0.5137 and has no exact float, hence the tolerance. The blue 0 and the
    // alpha 1 are exact and compared directly.
    EXPECT_NEAR(green.redF(), 131 / 255.0, 1e-6);
    EXPECT_NEAR(green.greenF(), 246 / 255.0, 1e-6);
    EXPECT_EQ(green.blueF(), 0.0f);
    EXPECT_EQ(green.alphaF(), 1.0f);
    // QColor's equality also compares the colour model, so toRgb brings both sides to the same one
    // before the components are compared.
    EXPECT_EQ(NamedColors::redColor().toRgb(), QColor(255, 34, 67));
    EXPECT_EQ(NamedColors::cyanColor().toRgb(), QColor(190, 255, 255));
    EXPECT_EQ(NamedColors::orangeColor().toRgb(), QColor(255, 161, 62));
    EXPECT_EQ(NamedColors::yellowColor().toRgb(), QColor(255, 255, 105));
}

}  // namespace
}  // namespace tarvo
