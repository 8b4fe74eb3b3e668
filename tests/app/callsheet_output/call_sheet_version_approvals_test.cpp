// Approving versions through the version sheet's own rows and the application's own log-in window,
// checked by the in-process Tarvo System: a unit with one approver (the logged-in user) and one
// reviewer; a wrong password is refused and records nothing, the right one approves; the status
// turns approved, Distribute shows and the PDF generated again no longer reads PRELIMINARY. The
// same for a production report version; and the approval's note through the note sheet.

#include "app/callsheet_output/call_sheet_approval_cell_view.h"
#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/callsheet_output/report_call_sheet.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/online/login_window.h"
#include "app/reports/report_printer.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/settings/master_report_settings.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Answers the log-in window once it is on screen with each password in turn, one a tick, clicking
// Log In after each; an empty password clicks Cancel. Notes whether the service refused an attempt
// (the window stayed open with its alert) and what the file held meanwhile. After a refusal the
// service takes the login again only a quarter of a second later, so the next try waits.
class LoginAttempts {
public:
    // Must be constructed before the click that opens the window. That click returns only once the
    // log-in is over, so the answers have to come from this timer while the window runs its own
    // event loop.
    LoginAttempts(QStringList passwords, std::function<void()> whileOpen = {})
        : m_passwords(std::move(passwords)), m_whileOpen(std::move(whileOpen)) {
        m_timer.setInterval(20);
        // The lambda holds a bare this. That holds up because the timer is a member: it goes with
        // the object, and no tick can arrive afterwards.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    // Counts the attempts that left the window open with an alert. Read it after the click has
    // returned, when the count is final.
    int refused() const { return m_refused; }
    bool sawVerifyOnly() const { return m_verifyOnly; }

private:
    // One tick handles at most one password. A tick that finds no visible log-in window does
    // nothing and leaves the timer running, so the window may open at any time after construction.
    void answer() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* login = qobject_cast<TarvoSystemLoginWindow*>(top);
            // A closed window can still be among the top-level widgets, so hidden ones are passed
            // over.
            if (!login || !login->isVisible()) {
                continue;
            }
            // Set anew at each attempt, so the last one counts. True needs all three: verify-only
            // mode, a login field that can't be edited, and the login name stored in the user
            // defaults already filled in.
            m_verifyOnly = login->verifyOnly() && !login->tfLogin()->isEnabled() &&
                           login->tfLogin()->text() == QStringLiteral("aino-login");
            // A list that has run out gives an empty password too, which cancels. Without this an
            // unexpected extra refusal would leave the window open and the test waiting in its
            // click.
            const QString password = m_passwords.isEmpty() ? QString() : m_passwords.takeFirst();
            if (password.isEmpty()) {
                m_timer.stop();
                login->cancel();
                return;
            }
            login->tfPassword()->setText(password);
            login->cmdLogin()->click();
            // The result is read straight after the click, so this relies on the service's answer
            // having been handled by the time click() returns. A hidden window means the password
            // was taken.
            if (!login->isVisible()) {
                m_timer.stop();
                return;
            }
            m_refused += login->currentAlert() != nullptr ? 1 : 0;
            // Runs after a failed attempt while the window is still open, which lets a test read
            // the file between a refusal and the next try.
            if (m_whileOpen) {
                m_whileOpen();
            }
            // Changing the interval of a running timer starts it afresh, so the full 400 ms count
            // from here, beyond the quarter second the service asks for.
            m_timer.setInterval(400);
            return;
        }
    }

    QTimer m_timer;
    QStringList m_passwords;
    std::function<void()> m_whileOpen;
    int m_refused = 0;
    bool m_verifyOnly = false;
};

// Gives each test a shell logged in as one service account, whose participant is the main unit's
// approver, and a second participant who is its reviewer. Messages and printed text are caught in
// told and printedTexts instead of reaching the user.
class CallSheetVersionApprovalsTest : public ::testing::Test {
protected:
    // The account has to come first, since the UUID the service gives it goes into the defaults
    // and the application. Failures are noted with EXPECT because GoogleTest's ASSERT macros can't
    // be used in a constructor.
    CallSheetVersionApprovalsTest() {
        const CreateAccountResult account =
            shell.app().accountClient().createAccount(accountNamed(QStringLiteral("aino")));
        EXPECT_TRUE(account.succeeded());
        auto& defaults = UserDefaults::standard();
        defaults.setString(QString::fromLatin1(TRTarvoSystemUserUUID), account.userUUID);
        defaults.setString(QString::fromLatin1(TRTarvoSystemUserName),
                           QStringLiteral("aino-login"));
        // The running application gets the same UUID as the defaults, so that both name the
        // account whose password is checked later.
        shell.app().setCurrentUserTarvoSystemUserUUID(account.userUUID);

        // These names come back in the tests as "Aino Owner", the note's owner and the name shown
        // as having approved.
        fixture.owner->setFirstName(QStringLiteral("Aino"));
        fixture.owner->setLastName(QStringLiteral("Owner"));
        EXPECT_TRUE(fixture.owner->save());
        approver = fixture.owner->participantUUID();
        fixture.addMembership(approver, fixture.mainUnitUUID, QString(),
                              kUnitRoleCallSheetApprover);
        reviewer = fixture.addParticipant(QStringLiteral("Rita"), QStringLiteral("Reviewer"));
        fixture.addMembership(reviewer, fixture.mainUnitUUID, QString(),
                              kUnitRoleCallSheetReviewer);
        dayUUID = fixture.addShootDay(1, QStringLiteral("07:00:00"));
    }

    // The application's hooks (its log-in window among them), printing into the test's folder.
    CallSheetVersionViewController::Hooks hooks() {
        // Starts from the application's own hooks so that the log-in stays real, then replaces
        // only the message, the opening of files and the printing. The lambdas hold this, so a
        // sheet using them must not outlive the fixture; the tests keep theirs as locals.
        auto result = CallSheetVersionViewController::applicationHooks(shell.app());
        result.tell = [this](const QString&, const QString& message) { told << message; };
        result.openFile = [](const QString&) {};
        result.print = [this](const ReportRun& run, const ReportPipeline::Factory& factory) {
            const QString path = folder.filePath(run.fileName);
            const auto report = factory(newMasterReportSetting());
            // Replaced at each call-sheet print, so printedTexts always describes the first page
            // of the latest one. Other reports leave it as it was.
            if (const auto* sheet = dynamic_cast<const ReportCallSheet*>(report.get())) {
                printedTexts = sheet->layout().textsOnPage(0);
            }
            // The null check stands first, so a factory that gives no report fails the expectation
            // instead of being dereferenced.
            EXPECT_TRUE(report && ReportPrinter::printToFile(*report, path));
            return path;
        };
        return result;
    }
    QString approvedBy(const char* table, const char* versionColumn, const QString& version) {
        // Table and column names can't be bound as SQL parameters, so they are put into the text,
        // while the version and participant are bound. The row is always the approver's. Comparing
        // the result with QString() accepts null and empty text alike.
        return fixture.file().queryText(QStringLiteral("SELECT ApprovedByUUID FROM %1 WHERE "
                                                       "%2 = ? AND ParticipantUUID = ?")
                                            .arg(QLatin1String(table), QLatin1String(versionColumn))
                                            .toUtf8()
                                            .constData(),
                                        {version, approver});
    }
    // The table's row of the participant.
    static CallSheetApprovalCellView* rowOf(const CallSheetVersionViewController& sheet,
                                            const QString& participantUUID) {
        // Found by participant, not by position, so the tests don't depend on the order of the
        // rows. Gives null when the participant has no row, which callers check before first use.
        for (int row = 0; row < sheet.approvalsTable()->count(); ++row) {
            CallSheetApprovalCellView* cell = sheet.approvalCell(row);
            if (cell && cell->unitParticipant()->participantUUID() == participantUUID) {
                return cell;
            }
        }
        return nullptr;
    }

    // Declared first, so the shell is built before the records fixture and destroyed after it.
    ShellFixture shell;
    CallSheetOutputFixture fixture;
    TempFolder folder;
    QString approver;
    QString reviewer;
    QString dayUUID;
    QStringList told;
    QStringList printedTexts;
};

// Follows one version through its stages: no PDF, a preliminary PDF, a note, a refused and then an
// accepted password, and a second PDF. Each stage relies on what the one before it left in the
// file and in printedTexts.
TEST_F(CallSheetVersionApprovalsTest, TheApproverApprovesACallSheetWithTheirPassword) {
    // The sheet works on this retained record, which is given back by releaseRecords at the end.
    // The checks of the status load the record by its key instead.
    const auto callSheet = retainRecordForUUID<CallSheet>(
        fixture.production(), fixture.add<CallSheet>([&](CallSheet& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setVersion(QStringLiteral("A"));
        }));
    CallSheetVersionViewController sheet(fixture.production(), callSheet, fixture.mainUnitUUID,
                                         QStringLiteral("Day 1"), false, 1, hooks());
    sheet.show();
    ASSERT_EQ(sheet.approvalsTable()->count(), 2);
    CallSheetApprovalCellView* mine = rowOf(sheet, approver);
    CallSheetApprovalCellView* theirs = rowOf(sheet, reviewer);
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->label(QStringLiteral("lblApproverNameLabel"))->text(), "Approver:");
    EXPECT_EQ(theirs->label(QStringLiteral("lblApproverNameLabel"))->text(), "Reviewer:");
    // Unapproved: preliminary, nothing to distribute, and nothing to approve without a PDF.
    EXPECT_EQ(fixture.load<CallSheet>(callSheet->key())->callSheetStatus(), 0);
    EXPECT_FALSE(sheet.distributeButton()->isVisible());
    EXPECT_FALSE(mine->cmdApprove()->isVisible());

    // Called directly, the first PDF is made without a question. The button used after approval
    // raises an alert first.
    sheet.generatePDF();
    EXPECT_TRUE(printedTexts.contains(QStringLiteral("PRELIMINARY")));
    // The rows are looked up again, so the checks don't depend on the earlier cells having
    // survived the making of the PDF.
    mine = rowOf(sheet, approver);
    theirs = rowOf(sheet, reviewer);
    EXPECT_TRUE(mine->cmdApprove()->isVisible());
    EXPECT_TRUE(mine->cmdAddNotes()->isVisible());
    // A reviewer never approves; only they add their note.
    EXPECT_FALSE(theirs->cmdApprove()->isVisible());
    EXPECT_FALSE(theirs->cmdAddNotes()->isVisible());
    EXPECT_FALSE(sheet.distributeButton()->isVisible());

    // The approval's note, through the note sheet.
    mine->cmdAddNotes()->click();
    // Unlike the log-in window, the note sheet doesn't hold up the click: it is open when click()
    // returns and is filled in from here.
    ASSERT_NE(sheet.noteSheet(), nullptr);
    EXPECT_EQ(sheet.noteSheet()->lblOwner()->text(), QStringLiteral("Aino Owner"));
    EXPECT_FALSE(sheet.noteSheet()->chkPrivate()->isVisible());
    sheet.noteSheet()->txtNote()->setPlainText(QStringLiteral("Call time moved to 7."));
    sheet.noteSheet()->cmdSave()->click();
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT Notes FROM tblCallSheetApproval WHERE ParticipantUUID = ?", {approver}),
              QStringLiteral("Call time moved to 7."));
    mine = rowOf(sheet, approver);
    EXPECT_EQ(mine->label(QStringLiteral("lblNotes"))->text(),
              QStringLiteral("Call time moved to 7."));

    // The starting text proves that the check ran. Had the password not been refused, this would
    // still read "unread" and the comparison with an empty string below would fail.
    QString heldWhileRefused = QStringLiteral("unread");
    {
        // The first tick enters the wrong password, which raises the refused count to 1 and runs
        // the lambda. Some 400 ms later the second is accepted and the timer stops.
        LoginAttempts attempts(
            {QStringLiteral("not my password"), QStringLiteral("secret-aino-login")}, [&] {
                heldWhileRefused =
                    approvedBy("tblCallSheetApproval", "CallSheetUUID", callSheet->key());
            });
        mine->cmdApprove()->click();
        EXPECT_TRUE(attempts.sawVerifyOnly());
        EXPECT_EQ(attempts.refused(), 1);
    }
    EXPECT_EQ(heldWhileRefused, QString());
    // The approval is recorded under the participant's UUID, not under the service account's.
    EXPECT_EQ(approvedBy("tblCallSheetApproval", "CallSheetUUID", callSheet->key()), approver);
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT ApprovalMethod FROM tblCallSheetApproval WHERE ParticipantUUID = ?",
                  {approver}),
              1);
    // The status goes from 0 to 1 on the one approver's word; the reviewer's row doesn't hold it
    // back.
    EXPECT_EQ(fixture.load<CallSheet>(callSheet->key())->callSheetStatus(), 1);
    EXPECT_TRUE(sheet.distributeButton()->isVisible());
    // The row says it is approved by who approved and when, with no state label of its own.
    EXPECT_EQ(mine->label(QStringLiteral("lblApprovalState")), nullptr);
    // The cell found before the click is read again without a new lookup, so approving has to
    // update the row in place.
    EXPECT_FALSE(mine->label(QStringLiteral("lblApprovedDateTime"))->text().isEmpty());
    EXPECT_EQ(mine->label(QStringLiteral("lblApprovedBy"))->text(), QStringLiteral("Aino Owner"));
    EXPECT_FALSE(mine->cmdApprove()->isVisible());

    // The approval asks nothing and prints nothing; Generate, confirmed, prints the approved sheet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet.currentAlert());
    // Still the text of the first print, which shows that the approval made no new one.
    EXPECT_TRUE(printedTexts.contains(QStringLiteral("PRELIMINARY")));
    sheet.generateButton()->click();
    ASSERT_TRUE(sheet.currentAlert());
    // Button 1 is the one that lets the printing go ahead.
    sheet.currentAlert()->alertPanelButtonClicked(1);
    EXPECT_FALSE(printedTexts.contains(QStringLiteral("PRELIMINARY")));
    // Keeps the check above from passing on a page without any text.
    EXPECT_TRUE(printedTexts.contains(QStringLiteral("SHOOTING CALL")));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    releaseRecords(fixture.production(), RecordList<CallSheet>{callSheet}, false);
}

// The same path for a report version, with a cancelled log-in tried first. Here the PDF comes from
// the generateProductionReport hook, so printedTexts plays no part.
TEST_F(CallSheetVersionApprovalsTest, TheApproverApprovesAProductionReportVersion) {
    const QString report = fixture.add<ProductionReport>(
        [](ProductionReport& row) { row.setProductionReportDate(QStringLiteral("03/03/2025")); });
    fixture.add<ProductionReportDay>([&](ProductionReportDay& row) {
        row.setProductionReportUUID(report);
        row.setStripBoardDayUUID(dayUUID);
    });
    // A record with a name but no stored data is enough, as the test uses only its UUID.
    const QString pdf = fixture.add<Attachment>(
        [](Attachment& row) { row.setFileName(QStringLiteral("ProductionReport.pdf")); });
    const auto version = retainRecordForUUID<ProductionReportVersion>(
        fixture.production(), fixture.add<ProductionReportVersion>([&](auto& row) {
            row.setProductionReportUUID(report);
            row.setVersion(QStringLiteral("A"));
        }));
    auto withReport = hooks();
    // Stands for the printed report: the version gets its PDF.
    withReport.generateProductionReport = [&](const ProductionReportVersionPtr& printed) {
        // This is what brings out the Approve button: the version has no attachment before it, and
        // the button is hidden until then.
        printed->setAttachmentUUID(pdf);
        EXPECT_TRUE(printed->save());
        return ProductionReportPdfAssembly::Result();
    };
    CallSheetVersionViewController sheet(fixture.production(), version, {fixture.mainUnitUUID},
                                         QStringLiteral("Production Report - 3/3/25"), 1,
                                         withReport);
    sheet.show();
    // The approvers of the report's units; reviewers approve no production report.
    ASSERT_EQ(sheet.approvalsTable()->count(), 1);
    CallSheetApprovalCellView* mine = rowOf(sheet, approver);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(fixture.load<ProductionReportVersion>(version->key())->productionReportStatus(), 0);
    EXPECT_FALSE(mine->cmdApprove()->isVisible());
    sheet.generatePDF();
    mine = rowOf(sheet, approver);
    ASSERT_TRUE(mine->cmdApprove()->isVisible());
    {
        // Cancelled: nothing is recorded.
        LoginAttempts attempts({QString()});
        // The single empty password makes the first tick cancel, so the click returns with no
        // attempt made.
        mine->cmdApprove()->click();
    }
    EXPECT_EQ(approvedBy("tblProductionReportVersionApproval", "ProductionReportVersionUUID",
                         version->key()),
              QString());
    {
        // A new object is needed, because the cancel stopped the first one's timer. No callback is
        // passed this time, so only the count of refusals is noted.
        LoginAttempts attempts({QStringLiteral("wrong"), QStringLiteral("secret-aino-login")});
        mine->cmdApprove()->click();
        EXPECT_EQ(attempts.refused(), 1);
    }
    EXPECT_EQ(approvedBy("tblProductionReportVersionApproval", "ProductionReportVersionUUID",
                         version->key()),
              approver);
    // As with the call sheet, one approval takes the status from 0 to 1.
    EXPECT_EQ(fixture.load<ProductionReportVersion>(version->key())->productionReportStatus(), 1);
    EXPECT_FALSE(mine->cmdApprove()->isVisible());
    // Here the two kinds differ: an approved call sheet shows Distribute, an approved report
    // version doesn't.
    EXPECT_FALSE(sheet.distributeButton()->isVisible());
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    releaseRecords(fixture.production(), RecordList<ProductionReportVersion>{version}, false);
}

}  // namespace
}  // namespace tarvo::test
