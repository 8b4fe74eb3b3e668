// Tests of sides production on a real file: pages in the day's or the script's order, each page
// once, one run of sheets per two recipients, pieces printed only in the private report folder,
// and a run that fails leaving no file; the progress sheet while they are made; the two-up call
// sheet on one half or both; a tab's run of chosen people, each copy in its size, counting and
// logging everyone chosen.

#include "app/stripboard_reports/produce_sides.h"
#include "app/stripboard_reports/sides_progress.h"
#include "app/stripboard_reports/sides_run.h"

#include "app/reports/report_output_folder.h"
#include "app/reports/report_test_support.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/sides_log.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/strips/scene_ordering.h"
#include "sides_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace tarvo {
namespace {

// Shared base for the tests that print sides for m_day. The scenes a test puts on the day with
// shoot() live in m_file, and the PDFs asked for go to m_folder.
class ProduceSidesTest : public test::SidesFixture {
protected:
    // Gives the page numbers a run would go through, without printing: the day's scenes are
    // fetched, sorted again if script order is asked for, and turned into pages. An order other
    // than Script keeps the sequence in which the scenes were fetched.
    QStringList pageNumbers(qint64 order) {
        kestrin::RetainedRecords<kestrin::Scene> scenes(m_file.production());
        kestrin::retainScenesForStripBoardDayUUID(m_file.production(), scenes.list(), m_day->key());
        if (order == qint64(SidesOrder::Script)) {
            // Sorts the fetched list in place, so it must come before pagesOfScenes(), whose
            // result follows the order of the scenes it is given.
            kestrin::sortWithComparison(scenes.list(), &kestrin::sortByEpisodeSortOrder);
        }
        QStringList numbers;
        for (const auto& page : ProduceSides::pagesOfScenes(m_file.production(), scenes.list())) {
            numbers << page.pageNumber;
        }
        return numbers;
    }
};

TEST_F(ProduceSidesTest, PagesGoInTheDaysOrderOrInScriptOrderEachOnce) {
    // The last argument rises 1, 2, 3 along the day while the second runs 40, 41, 3, so the last
    // scene of the day is the first in the script and the two orders can be told apart.
    shoot(QStringLiteral("40"), 40, QStringLiteral("31"), 1);
    shoot(QStringLiteral("41"), 41, QStringLiteral("31"), 2);  // the same page again
    shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 3);
    // In the day's order the scenes lie on pages 31, 31, 2 and the repeat is dropped, leaving 31,
    // 2. In script order, scenes 3, 40, 41 lie on 2, 31, 31, leaving 2, 31.
    EXPECT_EQ(pageNumbers(qint64(SidesOrder::Day)), (QStringList{"31", "2"}));
    EXPECT_EQ(pageNumbers(qint64(SidesOrder::Script)), (QStringList{"2", "31"}));

    const QString file = m_folder.filePath(QStringLiteral("sides.pdf"));
    ASSERT_EQ(ProduceSides::createFullPageScriptForSelectedStripBoardDay(
                  m_file.production(), *m_day, file, {QStringLiteral("MAIJA")}, false,
                  qint64(SidesOrder::Day), std::nullopt),
              SidesOutcome::Written);
    const test::PrintedReport printed = test::readPdf(file, QStringLiteral("sides-day-order"));
    // One recipient times two distinct pages. Stops the test here on a wrong count, because the
    // checks below read pages 1 and 2 by number.
    ASSERT_EQ(printed.pages, 2);
    EXPECT_TRUE(printed.pageText(1).contains(QStringLiteral("Words of scene 40.")));
    EXPECT_TRUE(printed.pageText(2).contains(QStringLiteral("Words of scene 3.")));
    EXPECT_EQ(ProduceSides::dayLabel(m_file.production(), *m_day), QStringLiteral("Harbour Day"));
}

TEST_F(ProduceSidesTest, ThreeRecipientsTwoUpMakeTwoRunsOfSheets) {
    shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 1);
    shoot(QStringLiteral("4"), 4, QStringLiteral("3"), 2);
    const QString file = m_folder.filePath(QStringLiteral("sides.pdf"));
    // Two pages of script and three names: ANNA and BO share the first run, CARL gets the second,
    // so 2 pages times 2 runs make 4 sheets. Separate runs for each name would make 6.
    ASSERT_EQ(ProduceSides::createScriptForSelectedStripBoardDay(
                  m_file.production(), *m_day, file,
                  {QStringLiteral("ANNA"), QStringLiteral("BO"), QStringLiteral("CARL")}, false,
                  qint64(SidesOrder::Script), std::nullopt),
              SidesOutcome::Written);
    const test::PrintedReport printed = test::readPdf(file, QStringLiteral("sides-two-up"));
    // Two sheets for the first pair, two for the third recipient alone.
    ASSERT_EQ(printed.pages, 4);
    // Sheet 1 carries the same script page once for each of the pair. Sheet 3 opens the second
    // run, where the page appears a single time because nobody shares the sheet.
    EXPECT_EQ(printed.pageText(1).count(QStringLiteral("Words of scene 3.")), 2);
    EXPECT_EQ(printed.pageText(3).count(QStringLiteral("Words of scene 3.")), 1);
}

// The call sheet in front of two-up sides is one landscape sheet per pair of recipients, laid out
// for sides on its left half and, for a pair, again on its right half.
TEST_F(ProduceSidesTest, TheTwoUpCallSheetStandsOnOneHalfOrBoth) {
    shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 1);
    kestrin::CallSheet version;
    version.setStripBoardDayUUID(m_day->key());
    ASSERT_TRUE(version.insertIntoDatabase(m_file.production(), true));
    // The day and the call sheet version are handed over by address, so both have to stay alive
    // until the run below has returned.
    const SidesCallSheet callSheet{m_day.get(), &version, kestrin::newMasterReportSetting()};
    const QString file = m_folder.filePath(QStringLiteral("sides.pdf"));
    ASSERT_EQ(ProduceSides::createScriptForSelectedStripBoardDay(
                  m_file.production(), *m_day, file,
                  {QStringLiteral("ANNA"), QStringLiteral("BO"), QStringLiteral("CARL")}, false,
                  qint64(SidesOrder::Script), callSheet),
              SidesOutcome::Written);
    const test::PrintedReport printed = test::readPdf(file, QStringLiteral("sides-call-sheet"));
    // A call sheet and a script sheet for the pair, the same for the third recipient alone.
    ASSERT_EQ(printed.pages, 4);
    // In PDF points, 72 to the inch, this is 11 by 8.5 inches: a letter sheet on its side.
    EXPECT_EQ(printed.pageSize, QSizeF(792, 612));
    // One script page over two runs would be two sheets; the call sheet adds one to each run. The
    // order is call sheet and script for the pair, then call sheet and script for CARL, so sheets
    // 1 and 3 are the call sheets.
    EXPECT_EQ(printed.pageText(1).count(QStringLiteral("SHOOTING CALL")), 2);
    EXPECT_EQ(printed.pageText(2).count(QStringLiteral("Words of scene 3.")), 2);
    EXPECT_EQ(printed.pageText(3).count(QStringLiteral("SHOOTING CALL")), 1);
}

TEST_F(ProduceSidesTest, APageNamedLikeAPathPrintsOnlyInThePrivateFolder) {
    shoot(QStringLiteral("5"), 5, QStringLiteral("../12"), 1);
    // The output sits one folder below m_folder. A piece printed beside it under the bare page
    // number would resolve from out/../12.pdf to 12.pdf in m_folder, a place the test can look at.
    const QString file = m_folder.filePath(QStringLiteral("out/sides.pdf"));
    ASSERT_TRUE(QDir().mkpath(m_folder.filePath(QStringLiteral("out"))));
    ASSERT_EQ(ProduceSides::createFullPageScriptForSelectedStripBoardDay(
                  m_file.production(), *m_day, file, {QString()}, false, 0, std::nullopt),
              SidesOutcome::Written);
    // Compares the whole listing, so a stray piece of whatever name beside the finished file fails
    // the test too.
    EXPECT_EQ(QDir(m_folder.filePath(QStringLiteral("out"))).entryList(QDir::Files),
              QStringList{QStringLiteral("sides.pdf")});
    // These are the paths a page number of "../12" could lead to if it became part of a file name,
    // with and without a "Page" prefix.
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("12.pdf"))));
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("Page../12.pdf"))));
    // The pieces went away with the run.
    EXPECT_TRUE(QDir(ReportOutputFolder::path())
                    .entryList({QStringLiteral("SidesPiece*")}, QDir::Files)
                    .isEmpty());
}

TEST_F(ProduceSidesTest, ARunThatCannotPrintLeavesNoFile) {
    shoot(QStringLiteral("5"), 5, QStringLiteral("7"), 1);
    const QString file = m_folder.filePath(QStringLiteral("sides.pdf"));
    {
        // Puts an older result at the output path. Without it, the later check that no file exists
        // would also pass for a run that simply never touched the path. The inner block closes the
        // file before the run starts.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier run");
    }
    // A folder where the second piece would be printed makes that piece fail.
    const QString privateFolder = ReportOutputFolder::path();
    // An empty path would make QDir stand for the current directory, and the blocking folder would
    // then be created there.
    ASSERT_FALSE(privateFolder.isEmpty());
    // The name has to match what the run calls its second piece. With two recipients and one page,
    // the first piece can still be printed, so the failure comes midway through the run.
    ASSERT_TRUE(QDir(privateFolder).mkpath(QStringLiteral("SidesPiece2.pdf")));
    const SidesOutcome outcome = ProduceSides::createFullPageScriptForSelectedStripBoardDay(
        m_file.production(), *m_day, file, {QStringLiteral("MAIJA"), QStringLiteral("OLLI")}, false,
        0, std::nullopt);
    // Removed straight after the run and before any check, so the blocking folder is gone whatever
    // the outcome was. The call takes away empty folders only.
    QDir(privateFolder).rmdir(QStringLiteral("SidesPiece2.pdf"));
    // Failed is kept apart from NoScenes, which the second run below returns: the first means that
    // printing broke off, the second that there was nothing to print.
    EXPECT_EQ(outcome, SidesOutcome::Failed);
    EXPECT_FALSE(QFile::exists(file));

    // No scenes: nothing written either.
    EXPECT_EQ(
        ProduceSides::createFullPageScriptForSelectedStripBoardDay(
            m_file.production(), *m_day, file, {QStringLiteral("MAIJA")}, true, 0, std::nullopt),
        SidesOutcome::NoScenes);
    // The scene is still on the day, but with the flag before the order set to true none is left
    // to print. The failed run had already cleared the path, so this shows that no new file was
    // started.
    EXPECT_FALSE(QFile::exists(file));
}

// A crew member or actor with a sides size.
kestrin::ParticipantPtr crewMember(kestrin::Production& production, const QString& name,
                                   qint64 sidesSize) {
    // The callers get the same object that was inserted, so its key matches the stored row and can
    // be compared with the log later.
    auto person = std::make_shared<kestrin::Participant>();
    person->setFirstName(name);
    person->setSidesSize(sidesSize);
    // The ASSERT macros of GoogleTest return without a value and cannot be used in a function that
    // returns one, so a failed insert is reported here but does not stop the test.
    EXPECT_TRUE(person->insertIntoDatabase(production, true));
    person->setSelected(true);
    return person;
}

TEST_F(ProduceSidesTest, ARunGivesEachChosenPersonACopyOfTheirSizeAndLogsEveryoneChosen) {
    shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 1);
    kestrin::Production& production = m_file.production();
    // The sizes decide the file: 1 is a full page, 2 a half page, 0 no copy. Anna and Bo therefore
    // share one file, Cai gets another and Dan none.
    const kestrin::RecordList<kestrin::Participant> crew{
        crewMember(production, QStringLiteral("Anna"), 1),
        crewMember(production, QStringLiteral("Bo"), 1),
        crewMember(production, QStringLiteral("Cai"), 2),
        crewMember(production, QStringLiteral("Dan"), 0)};
    kestrin::Actor actor;
    actor.setFirstName(QStringLiteral("Emma"));
    // The size is set on the actor, while the scheduled entry below refers to the actor by key.
    // The run has to look the actor up to learn which size to print.
    actor.setSidesSize(1);
    ASSERT_TRUE(actor.insertIntoDatabase(production, true));
    auto standIn = std::make_shared<kestrin::ScheduledActor>();
    standIn->setActorUUID(actor.key());
    standIn->setSidesForStandIn(true);
    standIn->setLowestCharacterNumberInStripBoardDay(QStringLiteral("4"));
    standIn->setSelected(true);

    SidesRunRequest request;
    // The board is found through the day, so the two belong together. Its title is the "Main" at
    // the front of the folder and file names.
    request.board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, m_day->stripBoardUUID());
    request.day = m_day;
    // Each file is handed on right after it is written, before the next one is made.
    QList<qsizetype> filesWhenTold;
    SidesRunResult result =
        SidesRun::forRecipients(production, request, crew, {standIn}, [&](const QString& file) {
            // Counts the files in the run's folder at the moment of each call. Handing on after
            // each file gives 1, 2, 3; handing on after all were written would give 3, 3, 3.
            filesWhenTold << QFileInfo(file).dir().entryList(QDir::Files).size();
        });
    // Nothing is logged until the caller asks.
    EXPECT_FALSE(result.logged);
    EXPECT_EQ(result.logRows.size(), 5u);
    // Writes the prepared rows to the production and sets the result's logged flag, which is why
    // the result is not const.
    SidesRun::logCopies(production, request, result);
    ASSERT_EQ(result.files.size(), 3);
    EXPECT_EQ(filesWhenTold, (QList<qsizetype>{1, 2, 3}));
    // The run's folder, "<board> - <day> Sides " with its trailing blank.
    EXPECT_EQ(QFileInfo(result.files[0]).dir().dirName(),
              QStringLiteral("Main - Harbour Day Sides "));
    EXPECT_TRUE(result.files[0].endsWith(
        QStringLiteral("Main - Harbour Day Full Page Sides for Crew.pdf")));
    EXPECT_TRUE(result.files[1].endsWith(
        QStringLiteral("Main - Harbour Day Half Page Sides for Crew.pdf")));
    EXPECT_TRUE(result.files[2].endsWith(
        QStringLiteral("Main - Harbour Day Full Page Sides for Cast.pdf")));
    EXPECT_TRUE(result.files[0].startsWith(ReportOutputFolder::path()));
    // Anna and Bo each get their own copy of the single page.
    EXPECT_EQ(test::readPdf(result.files[0], QStringLiteral("sides-crew-full")).pages, 2);
    // Cai alone on the two-up sheet: the page in the left half only.
    const test::PrintedReport half =
        test::readPdf(result.files[1], QStringLiteral("sides-crew-half"));
    EXPECT_EQ(half.pages, 1);
    EXPECT_EQ(half.text.count(QStringLiteral("Words of scene 3.")), 1);
    // Dan has no sides size: no copy, but counted and logged.
    EXPECT_EQ(result.crewMembers, 4);
    EXPECT_EQ(result.actors, 1);
    EXPECT_TRUE(result.logged);

    kestrin::RetainedRecords<kestrin::SidesLog> crewLog(production);
    kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(
        production, crewLog.list(), m_day->key(), kestrin::kSidesRecipientCrew);
    EXPECT_EQ(crewLog.size(), 4u);
    kestrin::RetainedRecords<kestrin::SidesLog> standInLog(production);
    kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(
        production, standInLog.list(), m_day->key(), kestrin::kSidesRecipientStandIn);
    ASSERT_EQ(standInLog.size(), 1u);
    // The log refers to the actor, not to the scheduled entry through which the actor was chosen.
    EXPECT_EQ(standInLog.front()->receipientUUID(), actor.key());
    EXPECT_EQ(standInLog.front()->characterNumber(), QStringLiteral("4"));
}

TEST_F(ProduceSidesTest, ARunOfPeopleWithoutASizeWritesNothingButCountsAndLogsThem) {
    shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 1);
    kestrin::Production& production = m_file.production();
    SidesRunRequest request;
    request.board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, m_day->stripBoardUUID());
    request.day = m_day;
    kestrin::Actor actor;
    // No size is set here, and the run treats the actor like Dan with his 0: no file, but a place
    // in the count and the log.
    actor.setFirstName(QStringLiteral("Emma"));
    ASSERT_TRUE(actor.insertIntoDatabase(production, true));
    auto cast = std::make_shared<kestrin::ScheduledActor>();
    cast->setActorUUID(actor.key());
    cast->setLowestCharacterNumberInStripBoardDay(QStringLiteral("2"));
    cast->setSelected(true);
    const kestrin::ParticipantPtr dan = crewMember(production, QStringLiteral("Dan"), 0);
    // The callback for finished files can be left out.
    SidesRunResult result = SidesRun::forRecipients(production, request, {dan}, {cast});
    SidesRun::logCopies(production, request, result);
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.crewMembers, 1);
    EXPECT_EQ(result.actors, 1);
    // Copies count as logged although no file exists, because the day has a scene. On a day
    // without scenes the same call leaves the flag false.
    EXPECT_TRUE(result.logged);
    kestrin::RetainedRecords<kestrin::SidesLog> log(production);
    kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(
        production, log.list(), m_day->key(), kestrin::kSidesRecipientCrew);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front()->receipientUUID(), dan->participantUUID());
    kestrin::RetainedRecords<kestrin::SidesLog> castLog(production);
    kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(
        production, castLog.list(), m_day->key(), kestrin::kSidesRecipientCast);
    ASSERT_EQ(castLog.size(), 1u);
    EXPECT_EQ(castLog.front()->characterNumber(), QStringLiteral("2"));

    // One-off sides: one copy, logged without a recipient.
    const SidesRunResult oneOff = SidesRun::oneOff(production, request, false, QString());
    ASSERT_EQ(oneOff.files.size(), 1);
    EXPECT_TRUE(oneOff.files[0].endsWith(QStringLiteral("Main - Harbour Day Sides.pdf")));
    // One-off sides write their log entry themselves; no call to logCopies() is needed as it is
    // after forRecipients().
    EXPECT_TRUE(oneOff.logged);
}

TEST_F(ProduceSidesTest, ADayWithoutScenesWritesNoSidesAndLogsNoCopy) {
    kestrin::Production& production = m_file.production();
    SidesRunRequest request;
    request.board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, m_day->stripBoardUUID());
    request.day = m_day;
    const SidesRunResult oneOff = SidesRun::oneOff(production, request, true, QString());
    EXPECT_TRUE(oneOff.noScenes);
    EXPECT_TRUE(oneOff.files.isEmpty());
    EXPECT_FALSE(oneOff.logged);
    // Anna has a size and would get a copy on a day with scenes, so the empty result comes from
    // the day alone.
    SidesRunResult chosen = SidesRun::forRecipients(
        production, request, {crewMember(production, QStringLiteral("Anna"), 1)}, {});
    // Safe to call after a run that found no scenes: it stores no row and leaves the logged flag
    // false.
    SidesRun::logCopies(production, request, chosen);
    EXPECT_TRUE(chosen.noScenes);
    EXPECT_TRUE(chosen.files.isEmpty());
    EXPECT_EQ(chosen.crewMembers, 1);
    EXPECT_FALSE(chosen.logged);
    kestrin::RetainedRecords<kestrin::SidesLog> log(production);
    kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(
        production, log.list(), m_day->key(), kestrin::kSidesRecipientCrew);
    EXPECT_TRUE(log.empty());
}

TEST(SidesProgressTest, TheSheetShowsOverTheWindowWhileTheSidesAreMade) {
    QWidget window;
    window.show();
    {
        // The sheet is up as soon as the object is constructed. The inner block ends its life
        // before that of the window it was given.
        const SidesProgress progress(&window, QStringLiteral("Harbour Day"));
        ASSERT_NE(progress.view(), nullptr);
        EXPECT_EQ(progress.view()->title(), QStringLiteral("Generating Script"));
        EXPECT_EQ(progress.view()->message(),
                  QStringLiteral("Preparing script for Harbour Day..."));
        EXPECT_TRUE(progress.view()->isVisible());
        const test::Screenshot shot = test::saveScreenshot(
            progress.view(), QStringLiteral("stripboard_reports/sides-progress"));
        EXPECT_TRUE(shot.texts.contains(QStringLiteral("Preparing script for Harbour Day...")));
    }
    // Without a window there is no sheet, and view() returns null, so callers must check it before
    // use.
    EXPECT_EQ(SidesProgress(nullptr, QStringLiteral("Anna")).view(), nullptr);
}

}  // namespace
}  // namespace tarvo
