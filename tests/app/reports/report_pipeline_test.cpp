// Tests of the report pipeline through the application's services: the page set-up answered or
// cancelled, the PDF written into the run's private folder and opened a tenth of a second later,
// a report printed through an intermediate file that takes the last run's file's place, and the
// plain file names.

#include "app/reports/report_pipeline.h"
#include "app/reports/report_actions.h"
#include "app/reports/report_output_folder.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include "app/shell/app_controller.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "report_board_fixture.h"
#include "report_test_support.h"
#include "support/app/named_pages_report.h"
#include "support/app/shell_fixture.h"
#include "support/event_waiting.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace tarvo {
namespace {

// Runs report actions on a small production and checks the files they leave, the paths handed to
// the opener and the zoom settings they store. The fixture replaces two shared hooks, the opener
// and the page set-up runner, with lambdas that record into m_opened and m_panelFile. A test lays
// out its data through m_board, may change the panel's answer, prints, and looks at the returned
// path, where an empty one means that no report was made. Opening is delayed, so a test that
// checks it must run events first.
class ReportPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before letterSettings, which changes the shared printer's layout; saved later,
        // TearDown would bring back Letter instead of the layout from before the test.
        m_saved = ReportPageSettings::saveSharedPrintInfo();
        test::letterSettings();
        // The lambda holds a pointer to this fixture, so it must be taken out again before the
        // fixture is destroyed.
        ReportPipeline::setOpener([this](const QString& path) { m_opened.append(path); });
        answerPanel(true);
    }
    void TearDown() override {
        // A written report opens after a delay: it opens here, never in a later test's opener.
        test::runEventsFor(ReportPipeline::kOpenDelayMilliseconds * 2);
        // The hooks go only after the wait above: cleared earlier, a pending opening would no
        // longer reach the recording lambda.
        ReportPipeline::setOpener({});
        ReportPageSettings::setPageLayoutRunner({});
        ReportPageSettings::restoreSharedPrintInfo(m_saved);
    }
    // Sets the answer for the page set-ups that follow; a later call replaces the one made in
    // SetUp. The runner also notes the printer's output file when it is asked, so a test learns
    // the planned path even when the answer is to cancel.
    void answerPanel(bool confirm) {
        ReportPageSettings::setPageLayoutRunner(
            [this, confirm](QPrinter& printer, PageMarginsViewController&, QWidget*) {
                m_panelFile = printer.outputFileName();
                return confirm;
            });
    }

    // Members are built in this order and destroyed in reverse, so the fixed date is in place
    // before the shell and the board exist and outlives both.
    test::FixedReportDate m_date;
    test::ShellFixture m_shell;
    test::ReportBoardFixture m_board;
    QByteArray m_saved;
    QStringList m_opened;
    // Output file the printer carried at the last page set-up, empty before one has run. For a
    // report with an intermediate file this is the intermediate's path, not the returned one.
    QString m_panelFile;
};

TEST_F(ReportPipelineTest, ConfirmedReportIsWrittenPrivatelyAndOpenedLater) {
    m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA"));
    const QString path = ReportActions::printCastList(m_shell.app(), m_board.production());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Cast List.pdf"));
    // The cast list has no intermediate file: the printer already carries the final path when the
    // page set-up runs.
    EXPECT_EQ(m_panelFile, path);
    const QFileInfo folder(QFileInfo(path).path());
    EXPECT_FALSE(folder.isSymLink());
    // The mask keeps just the group and other bits, and none may be set: a folder with mode 0700
    // passes, while 0750 fails on its group read and execute bits.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Opened only after the delay.
    EXPECT_TRUE(m_opened.isEmpty());
    // Leaves room over the delay for a slow timer. The list must then hold the path exactly once,
    // so a double opening fails too.
    test::runEventsFor(250);
    EXPECT_EQ(m_opened, QStringList{path});
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF starts with these five bytes, so an empty or foreign file under the right name fails
    // here.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(ReportPipelineTest, CancelledPageSetupWritesAndOpensNothing) {
    answerPanel(false);
    EXPECT_TRUE(ReportActions::printCastList(m_shell.app(), m_board.production()).isEmpty());
    // Waits as long as the confirmed case, since an opening queued by mistake would show only
    // after the delay.
    test::runEventsFor(250);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_FALSE(QFile::exists(m_panelFile));
}

TEST_F(ReportPipelineTest, IntermediateFileTakesTheOldFilesPlace) {
    // One scene on one day, printed for the range of that day alone, makes the single page counted
    // at the end.
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip = m_board.addSceneStrip(
        QStringLiteral("3"), QStringLiteral("PIER"), 8, {QStringLiteral("3")}, QString());
    m_board.place(strip->key(), day, 1);
    // The last run's file is replaced.
    QFile old(ReportOutputFolder::pathForFile(QStringLiteral("ShootingSchedule.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // This text is no PDF, so the page count below has to come from the newly printed file.
    old.write("last run");
    old.close();
    const QString path = ReportActions::printShootingSchedule(m_shell.app(), m_board.production(),
                                                              m_board.board(m_board.mainBoard),
                                                              *m_board.day(day), *m_board.day(day));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("ShootingSchedule.pdf"));
    EXPECT_EQ(QFileInfo(m_panelFile).fileName(), QStringLiteral("TempShootingSchedule.pdf"));
    // The intermediate name must be free again after the run, with the pages now under the final
    // name.
    EXPECT_FALSE(QFile::exists(m_panelFile));
    EXPECT_EQ(brannock::PDFPageCopy::pageCountOf(path), 1);
}

TEST_F(ReportPipelineTest, ReportThatCannotTakeItsPlaceIsAFailureAndLeavesNoIntermediate) {
    test::TempFolder folder;
    const QString printed = folder.filePath(QStringLiteral("TempReport.pdf"));
    // A folder with a file in it stands where the report would go.
    const QString target = folder.filePath(QStringLiteral("Report.pdf"));
    // A folder that isn't empty can't be replaced by a file, so the last step has to fail even
    // when the printing works. mkpath makes both levels, Report.pdf and the folder inside it.
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/kept")));
    QPrinter printer(QPrinter::HighResolution);
    // The result covers the move to the final name as well as the printing, so false is expected
    // here.
    EXPECT_FALSE(ReportPipeline::printInto(test::NamedPagesReport(QStringLiteral("R"), 2), printer,
                                           printed, target));
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/kept")).isDir());

    // The last run's file is replaced in one step.
    const QString last = folder.filePath(QStringLiteral("Last.pdf"));
    QFile lastRun(last);
    ASSERT_TRUE(lastRun.open(QIODevice::WriteOnly));
    lastRun.write("last run");
    lastRun.close();
    // Three pages against the two of the failed run: the count tells which printing ended up in
    // Last.pdf.
    EXPECT_TRUE(ReportPipeline::printInto(test::NamedPagesReport(QStringLiteral("R"), 3), printer,
                                          printed, last));
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_EQ(brannock::PDFPageCopy::pageCountOf(last), 3);

    // Printed straight to its place when there is no intermediate file.
    const QString plain = folder.filePath(QStringLiteral("Plain.pdf"));
    // With the same path given twice there is nothing to move, and tidying up an intermediate must
    // not delete the report itself.
    EXPECT_TRUE(ReportPipeline::printInto(test::NamedPagesReport(QStringLiteral("R"), 2), printer,
                                          plain, plain));
    EXPECT_EQ(brannock::PDFPageCopy::pageCountOf(plain), 2);
}

TEST_F(ReportPipelineTest, FileNamesStayInTheFolder) {
    // Slashes, backslashes and line breaks each become a hyphen, while dots stay: the three
    // slashes of the second name give three hyphens. An empty name and a bare ".." fall back to
    // Report.pdf.
    const struct {
        const char* given;
        const char* used;
    } cases[] = {{"Cast List.pdf", "Cast List.pdf"},
                 {"../../etc/passwd", "..-..-etc-passwd"},
                 {"a\\b\nc.pdf", "a-b-c.pdf"},
                 {"", "Report.pdf"},
                 {"..", "Report.pdf"}};
    for (const auto& name : cases) {
        EXPECT_EQ(ReportOutputFolder::plainFileName(QString::fromUtf8(name.given)),
                  QString::fromUtf8(name.used));
        const QString path = ReportOutputFolder::pathForFile(QString::fromUtf8(name.given));
        // Checks the folder as well as the name, since a ".." kept as it stands would lead to the
        // folder above.
        EXPECT_EQ(QFileInfo(path).path(), ReportOutputFolder::path()) << name.given;
    }
}

TEST_F(ReportPipelineTest, AnActorsScheduleTakesThePlainFormOfTheActorsName) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip = m_board.addSceneStrip(
        QStringLiteral("3"), QStringLiteral("PIER"), 8, {QStringLiteral("3")}, QString());
    m_board.place(strip->key(), day, 1);
    const QString character = m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA"));
    m_board.castInStrip(strip->key(), character);
    // The first actor's name holds slashes and has no last name; the second has a plain name but
    // plays no character, so no strip leads to that actor.
    m_board.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) VALUES "
        "('a1', 'a/../b', '', 1, 0), ('a2', 'No', 'Days', 1, 0)");
    // Completes the chain from the strip through its character to the actor. Without it a1 would
    // have no days, just like a2.
    m_board.file().execute("UPDATE tblCharacter SET ActorUUID = 'a1' WHERE CharacterUUID = ?",
                           {character});
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(m_board.production(), "a1");
    ASSERT_TRUE(actor);
    const QString path =
        ReportActions::printActorSchedule(m_shell.app(), m_board.production(), *actor);
    ASSERT_FALSE(path.isEmpty());
    // Each slash of "a/../b" turns into a hyphen, and the empty last name leaves no space before
    // the extension.
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Schedule for a-..-b.pdf"));
    EXPECT_EQ(QFileInfo(path).path(), ReportOutputFolder::path());
    // An actor on no active stripboard gets no schedule, and an older one of the actor goes.
    QFile older(ReportOutputFolder::pathForFile(QStringLiteral("Schedule for No Days.pdf")));
    // Opening for writing creates the file; it can stay empty, as only its presence matters.
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.close();
    const auto idle = kestrin::getRecordForUUID<kestrin::Actor>(m_board.production(), "a2");
    EXPECT_TRUE(
        ReportActions::printActorSchedule(m_shell.app(), m_board.production(), *idle).isEmpty());
    // Asks the file system by name again, so it sees a removal made after the file was closed. A
    // file left here could be taken for the actor's current schedule.
    EXPECT_FALSE(older.exists());
}

TEST_F(ReportPipelineTest, ADayOutOfDaysKeepsItsZoomAndPrintsWithIt) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip = m_board.addSceneStrip(
        QStringLiteral("3"), QStringLiteral("PIER"), 8, {QStringLiteral("3")}, QString());
    m_board.place(strip->key(), day, 1);
    m_board.castInStrip(strip->key(),
                        m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA")));
    const QString zoom = QString::fromLatin1(kestrin::OSKELARDOODZoomPercentage);
    const QString departmentZoom =
        QString::fromLatin1(kestrin::OSKELARDepartmentDOODZoomPercentage);
    kestrin::Production& production = m_board.production();
    const auto board = m_board.board(m_board.mainBoard);
    const auto shootDay = m_board.day(day);
    // The last argument is the zoom, stored as text under a key of the report's kind. The three
    // kinds get 60, 140 and 90, so a value written under another kind's key would show in the
    // checks.
    ASSERT_FALSE(ReportActions::printCastDayOutOfDays(m_shell.app(), production, board, *shootDay,
                                                      *shootDay, 60)
                     .isEmpty());
    EXPECT_EQ(kestrin::settingValueForKey(production, zoom), QStringLiteral("60"));

    // A department's title names its file without what a file name can't hold.
    kestrin::Department department;
    department.setTitle(QStringLiteral("Grip/Electric: A"));
    ASSERT_TRUE(department.insertIntoDatabase(production, true));
    const QString departmentFile = ReportActions::printDepartmentDayOutOfDays(
        m_shell.app(), production, board, department, *shootDay, *shootDay, 140);
    // The slash is dropped and the colon becomes a hyphen, so "Grip/Electric: A" gives
    // "GripElectric- A", followed by "DooD.pdf". This differs from plainFileName, which turns a
    // slash into a hyphen.
    EXPECT_EQ(QFileInfo(departmentFile).fileName(), QStringLiteral("GripElectric- ADooD.pdf"));
    EXPECT_TRUE(QFileInfo::exists(departmentFile));
    EXPECT_EQ(kestrin::settingValueForKey(production, departmentZoom), QStringLiteral("140"));
    // Reading the value alone would not reveal a second row under the same key, so the rows are
    // counted.
    EXPECT_EQ(m_board.file().queryInteger("SELECT COUNT(*) FROM tblSetting WHERE SettingKey=?",
                                          {departmentZoom}),
              1);
    ASSERT_FALSE(ReportActions::printLocationsDayOutOfDays(m_shell.app(), production, board,
                                                           *shootDay, *shootDay, 90)
                     .isEmpty());
    EXPECT_EQ(kestrin::settingValueForKey(
                  production, QString::fromLatin1(kestrin::OSKELARLocationsDOODZoomPercentage)),
              QStringLiteral("90"));

    // A cancelled page set-up prints nothing and keeps the stored zoom.
    answerPanel(false);
    // The zooms tried here, 80 and then 30, differ from the stored 60 and 140, so one saved before
    // the page set-up is answered would be noticed.
    EXPECT_TRUE(ReportActions::printCastDayOutOfDays(m_shell.app(), production, board, *shootDay,
                                                     *shootDay, 80)
                    .isEmpty());
    EXPECT_EQ(kestrin::settingValueForKey(production, zoom), QStringLiteral("60"));
    EXPECT_TRUE(ReportActions::printDepartmentDayOutOfDays(m_shell.app(), production, board,
                                                           department, *shootDay, *shootDay, 30)
                    .isEmpty());
    EXPECT_EQ(kestrin::settingValueForKey(production, departmentZoom), QStringLiteral("140"));
}

TEST_F(ReportPipelineTest, LinkPlacedAtAReportNameIsRemovedNotFollowed) {
    test::TempFolder elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
    {
        // The inner block closes the file at its end, so its text is on disk before the report is
        // printed.
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const QString linkPath = ReportOutputFolder::path() + QStringLiteral("/Cast List.pdf");
    // An earlier test may have left a report under this name, and a link can't be made where a
    // file stands. The result is not checked, because there may be nothing to remove.
    QFile::remove(linkPath);
    ASSERT_TRUE(QFile::link(victim, linkPath));
    ASSERT_FALSE(ReportActions::printCastList(m_shell.app(), m_board.production()).isEmpty());
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Printing through the link would have put the PDF's bytes in this file, in the other folder.
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
    // Looks at the name itself and not at what it leads to: the report must be a file of its own.
    EXPECT_FALSE(QFileInfo(linkPath).isSymLink());
}

}  // namespace
}  // namespace tarvo
