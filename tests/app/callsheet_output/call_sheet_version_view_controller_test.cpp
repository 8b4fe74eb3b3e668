// The version sheet: the version in upper case, a blank version kept open by a message beside the
// version field, Generate asking beside its button before it replaces a PDF, Distribute offered
// once approved, and opening the sheet writing nothing.

#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/reports/printable_report.h"
#include "app/reports/report_printer.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/settings/master_report_settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace tarvo::test {
namespace {

using namespace kestrin;

class OnePage : public PrintableReport {
public:
    QSizeF paperSize() const override { return {612, 792}; }
    qint64 pageCount() const override { return 1; }
    void paintPage(QPainter&, qint64) const override {}
};

// Each test starts with a new fixture that holds one shoot day and one call sheet with version
// "A". The hooks write what the controller tells, opens and prints into told, opened and printed,
// so the tests read these members instead of watching for windows.
class CallSheetVersionSheetTest : public ::testing::Test {
protected:
    // The day is added first because the call sheet row stores its UUID. The call sheet is then
    // retained as a shared record: the view edits this same object, while fixture.load is used to
    // see what was stored.
    CallSheetVersionSheetTest() {
        const QString dayUUID = fixture.addShootDay(1, "07:00:00");
        sheet = retainRecordForUUID<CallSheet>(fixture.production(),
                                               fixture.add<CallSheet>([&](CallSheet& row) {
                                                   row.setStripBoardDayUUID(dayUUID);
                                                   row.setVersion("A");
                                               }));
    }
    ~CallSheetVersionSheetTest() override {
        // The destructor body runs before the members are destroyed, so the production still
        // exists when the retained sheet is handed back to it.
        releaseRecords(fixture.production(), RecordList<CallSheet>{sheet}, false);
    }

    // The lambdas capture this, so the fixture must outlive the view. It does, since each view is
    // a local of the test body. With withReport false, makeCallSheet keeps its default and the
    // controller supplies the call sheet report itself.
    CallSheetVersionViewController::Hooks hooks(bool withReport) {
        CallSheetVersionViewController::Hooks result;
        result.tell = [this](const QString&, const QString& message) { told << message; };
        result.openFile = [this](const QString& path) { opened << path; };
        result.print = [this](const ReportRun& run, const ReportPipeline::Factory& factory) {
            const QString path = folder.filePath(run.fileName);
            const auto report = factory(newMasterReportSetting());
            // The && guards the dereference: a factory that returns null fails the expectation and
            // is not printed. EXPECT does not leave the lambda, so printed still goes up and the
            // path is still returned, and printed therefore counts requests to print.
            EXPECT_TRUE(report && ReportPrinter::printToFile(*report, path));
            ++printed;
            return path;
        };
        if (withReport) {
            result.makeCallSheet = [](const MasterReportSettingPtr&) {
                return std::make_unique<OnePage>();
            };
        }
        return result;
    }

    // Members are destroyed in reverse order, so the fixture, declared first, goes last, after the
    // folder and the sheet pointer that depend on the test's data.
    CallSheetOutputFixture fixture;
    TempFolder folder;
    CallSheetPtr sheet;
    QStringList told;
    QStringList opened;
    int printed = 0;
};

// The popover of the sheet's alert stands beside `control`, on its right when there is room.
void expectBeside(AlertViewController* alert, QWidget* control) {
    // A failed ASSERT leaves only this helper and the calling test goes on, so callers that use
    // the alert afterwards check the pointer themselves first.
    ASSERT_TRUE(alert && alert->parentPopover());
    // The control's own position is relative to its parent, so it is mapped to global coordinates
    // before the comparison with the popover's anchor. This checks what the popover is attached
    // to, not the side on which it opens.
    const QRect anchor(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_EQ(alert->parentPopover()->anchorRect(), anchor);
}

// Closes what an alert's answer dismissed.
void settle() {
    // Objects released with deleteLater wait as DeferredDelete events, which processEvents does
    // not handle when no event loop is running. They are sent here by name, for all receivers,
    // before the remaining events are processed. Without this a dismissed alert could still be
    // found by currentAlert.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST_F(CallSheetVersionSheetTest, VersionIsTypedInUpperCaseAndABlankOneKeepsTheSheetOpen) {
    CallSheetVersionViewController view(fixture.production(), sheet, fixture.mainUnitUUID, "Day 1",
                                        false, 0, hooks(false));
    // isVisibleTo tells whether the button would appear if the view were shown, so it can be asked
    // before show(). The false passed to the constructor gives a sheet without Cancel; the
    // Generate test passes true and sees the button.
    EXPECT_FALSE(view.cancelButton()->isVisibleTo(&view));
    view.versionField()->clear();
    // Key events go through the field's normal input path, so the change to upper case is tested
    // as typing and not as a text set by code.
    QTest::keyClicks(view.versionField(), "rev b");
    EXPECT_EQ(view.versionField()->text(), "REV B");
    // Typing sends neither Return nor a loss of focus, so the signal that makes the controller
    // store the version is emitted by hand. The next line then reads the stored row and not the
    // shared record.
    Q_EMIT view.versionField()->editingFinished();
    EXPECT_EQ(fixture.load<CallSheet>(sheet->key())->version(), "REV B");

    QSignalSpy doneSpy(&view, &CallSheetVersionViewController::callSheetVersionViewWantsToBeDone);
    // The view must be on screen from here on: the alert is placed beside a field of it, and the
    // later isVisible check would mean nothing for a view that was not shown.
    view.show();
    view.versionField()->clear();
    view.done();
    AlertViewController* blank = view.currentAlert();
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->alertName(), "blankVersion");
    EXPECT_EQ(blank->title(), "Call Sheet Version");
    EXPECT_EQ(blank->message(), "The version cannot be blank.");
    EXPECT_EQ(blank->buttonCaption(1), "Ok");
    EXPECT_FALSE(blank->isButtonShown(2));
    EXPECT_EQ(blank->defaultButton(), 1);
    expectBeside(blank, view.versionField());
    // The blank version is reported by the alert beside the field and not through the tell hook,
    // which the refused edits below use.
    EXPECT_TRUE(told.isEmpty());
    blank->alertPanelButtonClicked(1);
    settle();
    EXPECT_FALSE(view.currentAlert());
    EXPECT_TRUE(view.isVisible());
    // The alert's answer must not finish the sheet: the signal is sent only by the second done(),
    // when the field holds "C".
    EXPECT_EQ(doneSpy.count(), 0);
    view.versionField()->setText("C");
    view.done();
    EXPECT_EQ(doneSpy.count(), 1);
}

// A version text the file refuses is told, and the sheet and the version show what is stored.
TEST_F(CallSheetVersionSheetTest, ARefusedTextShowsTheStoredVersion) {
    CallSheetVersionViewController view(fixture.production(), sheet, fixture.mainUnitUUID, "Day 1",
                                        false, 0, hooks(false));
    // Each edit goes in by the route that triggers its save: the end of editing for the version,
    // loss of focus for the notes, a direct call for the colour.
    const struct {
        const char* edit;
        std::function<void()> make;
        const char* told;
    } edits[] = {
        {"version",
         [&] {
             view.versionField()->setText("B");
             Q_EMIT view.versionField()->editingFinished();
         },
         "The version could not be saved."},
        {"notes",
         [&] {
             view.notesView()->setPlainText("Rain cover.");
             // Setting the text does not move the focus, so a FocusOut event is delivered
             // directly. sendEvent returns after it is handled, so an event on the stack is
             // enough.
             QFocusEvent left(QEvent::FocusOut);
             QCoreApplication::sendEvent(view.notesView(), &left);
         },
         "The notes could not be saved."},
        {"colour", [&] { view.setVersionColor(QColor(255, 0, 0)); },
         "The color could not be saved."},
    };
    // The trigger aborts each UPDATE of the table while reading still works. It is created after
    // the sheet was inserted and the view opened, so only the edits below meet it.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheet BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        // Clearing the list for each edit lets the comparison prove exactly one message, that of
        // this edit.
        told.clear();
        edit.make();
        EXPECT_EQ(told, QStringList{QString::fromLatin1(edit.told)});
        // A record left dirty would carry the refused value into the next save, so the change must
        // be taken back in the shared record too, not just in the fields.
        EXPECT_FALSE(sheet->isDirty());
    }
    EXPECT_EQ(sheet->version(), "A");
    EXPECT_EQ(sheet->versionNotes(), QString());
    EXPECT_EQ(sheet->versionColor(), fixture.load<CallSheet>(sheet->key())->versionColor());
    EXPECT_EQ(view.versionField()->text(), "A");
    EXPECT_EQ(view.notesView()->toPlainText(), QString());
}

TEST_F(CallSheetVersionSheetTest, GenerateAsksBeforeReplacingAndOffersDistributeWhenApproved) {
    CallSheetVersionViewController view(fixture.production(), sheet, fixture.mainUnitUUID, "Day 1",
                                        true, 1, hooks(true));
    EXPECT_TRUE(view.cancelButton()->isVisibleTo(&view));
    EXPECT_FALSE(view.distributeButton()->isVisibleTo(&view));
    view.show();
    view.generatePDF();
    // There is no PDF to replace yet, so the first Generate prints at once. The later clicks find
    // this PDF and must ask.
    EXPECT_FALSE(view.currentAlert());
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(view.distributeButton()->isVisibleTo(&view));
    EXPECT_TRUE(view.pdfButton()->isVisibleTo(&view));

    // No keeps the PDF; a second Generate while the question is open does nothing.
    view.generateButton()->click();
    AlertViewController* question = view.currentAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->alertName(), "generatePDF");
    EXPECT_EQ(question->title(), "Generate Call Sheet PDF");
    EXPECT_EQ(question->message(),
              "Are you sure you want to regenerate the pdf? The new pdf will "
              "replace the previous pdf.");
    EXPECT_EQ(question->buttonCaption(1), "Yes");
    EXPECT_EQ(question->buttonCaption(2), "No");
    EXPECT_EQ(question->defaultButton(), 1);
    expectBeside(question, view.generateButton());
    // The popover must start beyond the button's right edge. QRect::right() is left + width - 1: a
    // button at 100 with width 80 gives 179, so the popover's x must be at least 180.
    EXPECT_GT(question->parentPopover()->x(), question->parentPopover()->anchorRect().right());
    view.generateButton()->click();
    // The same pointer proves that the second click neither replaced the open question nor put
    // another above it.
    EXPECT_EQ(view.currentAlert(), question);
    question->alertPanelButtonClicked(2);
    settle();
    EXPECT_FALSE(view.currentAlert());
    EXPECT_EQ(printed, 1);

    // Closed without a click: the PDF stays and Generate asks again.
    view.generateButton()->click();
    ASSERT_TRUE(view.currentAlert());
    // Closing the popover gives no answer and must count as No: nothing is printed, and the
    // question can be opened again.
    view.currentAlert()->parentPopover()->close();
    settle();
    EXPECT_EQ(printed, 1);
    view.generateButton()->click();
    ASSERT_TRUE(view.currentAlert());
    // Button 1 is Yes, the only answer that prints, so printed goes from 1 to 2.
    view.currentAlert()->alertPanelButtonClicked(1);
    settle();
    EXPECT_FALSE(view.currentAlert());
    EXPECT_EQ(printed, 2);

    view.viewPDF();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith("/CallSheet.pdf"));
    QFile::remove(opened.front());
}

// Opening the sheet stores nothing: the version's status is stored with its approvals, its PDF
// and its distribution.
TEST_F(CallSheetVersionSheetTest, OpeningTheSheetWritesNothing) {
    // The unit has no approver: its versions count as approved.
    ASSERT_EQ(sheet->callSheetStatus(), 0);
    CallSheetVersionViewController view(fixture.production(), sheet, fixture.mainUnitUUID, "Day 1",
                                        false, 0, hooks(false));
    // The stored status stays 0 although the view treats the version as approved. The clean record
    // below shows that no change is waiting for a later save either.
    EXPECT_EQ(fixture.load<CallSheet>(sheet->key())->callSheetStatus(), 0);
    EXPECT_FALSE(sheet->isDirty());
}

TEST_F(CallSheetVersionSheetTest, GenerateStoresThePrintedCallSheet) {
    // hooks(false) leaves out the one-page report, so this test prints the controller's own call
    // sheet. The attachment UUID is read from the stored row, which proves that the printed file
    // was attached and saved.
    CallSheetVersionViewController view(fixture.production(), sheet, fixture.mainUnitUUID, "Day 1",
                                        false, 0, hooks(false));
    view.generatePDF();
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    EXPECT_FALSE(fixture.load<CallSheet>(sheet->key())->attachmentUUID().isEmpty());
    EXPECT_EQ(printed, 1);
}

}  // namespace
}  // namespace tarvo::test
