// The cast Day-Out-of-Days over two stripboards of one episode: a main-unit board of 100 shoot
// days and a second-unit board of 30 (10 of them on main-unit dates), Monday to Friday with 6
// blocked dates, 1,500 placed strips of 300 scenes, each strip carrying 3 of 200 characters (one
// in twenty a travel strip). The report is made from the file (caches emptied first) and printed
// to PDF, against bare SQL of the same rows (days, calendar, characters, every placement with its
// character, episode and strip type) plus a plain QPainter loop on QPdfWriter drawing the report's
// texts in the same cells and pages, in the same run (goal: at most 3x).

#include "app/reports/report_printer.h"
#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_report_printing.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// Day numbers run from 1 to 120 over the two boards: the main one takes 1 to 100, the second 91 to
// 120, with kSharedDates numbers in common. kSecondUnitPlacements is a part of kPlacements, so 300
// strips go to the second board and 1,200 to the main one.
constexpr int kMainDays = 100;
constexpr int kSecondDays = 30;
constexpr int kSharedDates = 10;
constexpr int kPlacements = 1500;
constexpr int kSecondUnitPlacements = 300;
constexpr int kScenes = 300;
constexpr int kCharacters = 200;
constexpr char kStartDate[] = "03/03/2025";  // a Monday

// Shared by both benchmarks, and filled by main() and build() before the first benchmark runs. The
// boards are remembered by key, not as records, so they can be read again each time the
// production's objects are dropped.
std::unique_ptr<Production> g_production;
RecordList<StripBoard> g_boards;
QStringList g_boardUUIDs;
QString g_calendarPhaseUUID;
MasterReportSettingPtr g_settings;
QString g_folder;

// Writes the whole production in one transaction, parents before children, because each child
// stores its parent's key. It ends with the objects dropped, so no benchmark starts with the
// records that were built here.
void build(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    const QString travel = settingValueForKey(production, QString::fromLatin1(TRTravelStripType));
    Transaction transaction(production.database());

    // A scene belongs to its episode only through the script revision, which is why the bare
    // placement query has to join tblScriptRevision to get the episode.
    Episode episode;
    episode.setEpisodeNumber(QStringLiteral("1"));
    requireWritten(episode.insertIntoDatabase(production, true));
    ScriptRevision revision;
    revision.setEpisodeUUID(episode.key());
    revision.setTitle(QStringLiteral("White"));
    requireWritten(revision.insertIntoDatabase(production, true));
    QStringList scenes;
    for (int index = 0; index < kScenes; ++index) {
        Scene scene;
        scene.setSceneNumber(QString::number(index + 1));
        scene.setSortOrder(index + 1);
        scene.setCurrentVersionFlag(1);
        scene.setScriptRevisionUUID(revision.key());
        requireWritten(scene.insertIntoDatabase(production, true));
        scenes << scene.key();
    }

    const tarvo::bench::WorkingBoard main = tarvo::bench::insertWorkingBoard(
        production, QString::fromLatin1(kStartDate), 200, QStringLiteral("12/31/2025"));
    g_calendarPhaseUUID = main.calendar.calendarPhaseUUID;
    // Only the main unit's period gets blocked dates here. The second unit's period, inserted
    // below, has none, and the LEFT JOIN in the bare query still returns a row for it.
    tarvo::bench::insertBlockedDates(production, main.period->key(), QDate(2025, 3, 5), 6, 11);
    Unit unit;
    unit.setTitle(QStringLiteral("Second Unit"));
    unit.setSortOrder(2);
    requireWritten(unit.insertIntoDatabase(production, true));
    // The second period hangs on the same calendar phase as the main one, so a single phase key
    // finds both units' periods in the bare query.
    UnitCalendarPtr secondPeriod = std::make_shared<UnitCalendar>();
    secondPeriod->setUnitUUID(unit.key());
    secondPeriod->setCalendarPhaseUUID(g_calendarPhaseUUID);
    secondPeriod->setFromDate(QString::fromLatin1(kStartDate));
    secondPeriod->setToDate(QStringLiteral("12/31/2025"));
    requireWritten(secondPeriod->insertIntoDatabase(production, true));
    const StripBoardPtr second =
        tarvo::bench::insertStripBoard(production, QStringLiteral("Second"),
                                       main.calendar.phaseUUID, main.calendar.calendarUUID, true);
    // insertStripBoard is given the phase and calendar but no unit, so the unit is set on the
    // finished board and saved as a second write.
    second->setUnitUUID(unit.key());
    requireWritten(second->save());

    const QStringList mainDays = tarvo::bench::keysOfDays(
        tarvo::bench::insertShootDays(production, main.stripBoardUUID, kMainDays));
    // The second unit's days: the last 10 of the main unit's numbers, then 20 of its own.
    QStringList secondDays;
    for (int index = 0; index < kSecondDays; ++index) {
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(second->key());
        // Gives 100 - 10 + 1 = 91 for index 0 and 120 for index 29. Numbers 91 to 100 exist on
        // both boards, 101 to 120 on the second alone.
        day->setPhaseDayNumber(kMainDays - kSharedDates + 1 + index);
        requireWritten(day->insertIntoDatabase(production, true));
        secondDays << day->key();
    }

    QStringList characters;
    for (int index = 0; index < kCharacters; ++index) {
        Character character;
        character.setCharacterNumber(QString::number(index + 1));
        character.setCharacterName(QStringLiteral("CHARACTER %1").arg(index + 1));
        // Every fourth character, 50 of the 200, allows 3 drop days; the others have 0.
        character.setDropDays(index % 4 == 0 ? 3 : 0);
        requireWritten(character.insertIntoDatabase(production, true));
        characters << character.key();
    }
    // The first 300 strips go to the second board, the rest to the main one. As 7 shares no factor
    // with 30 or 100, the step reaches every day evenly: 10 strips on each second-unit day, 12 on
    // each main day. Strip 299 lands on secondDays[2093 % 30 = 23], day number 114, and is a
    // travel strip since 299 % 20 is 19. Strips 300 and 400 both land on mainDays[0], where index
    // / kMainDays + 1 tells them apart as 4 and 5.
    for (int index = 0; index < kPlacements; ++index) {
        const bool onSecond = index < kSecondUnitPlacements;
        const QString strip = tarvo::bench::insertCastStrip(
            production, index,
            onSecond ? secondDays[index * 7 % kSecondDays] : mainDays[index * 7 % kMainDays],
            index / kMainDays + 1, 1, index % 20 == 19 ? travel : QString(), characters);
        StripScene link;
        link.setStripUUID(strip);
        // Each scene is used by five strips: once on the second board (indexes 0 to 299) and four
        // times on the main one.
        link.setSceneUUID(scenes[index % kScenes]);
        requireWritten(link.insertIntoDatabase(production, true));
    }
    transaction.commit();
    g_boardUUIDs = {main.stripBoardUUID, second->key()};
    production.removeAllObjects();
    makeOwnerCurrent(production);
}

// Looks the records up by key on every call, main board first. Called after removeAllObjects(), it
// makes reading the boards part of the work.
RecordList<StripBoard> boards() {
    RecordList<StripBoard> list;
    for (const QString& key : g_boardUUIDs) {
        list.push_back(getRecordForUUID<StripBoard>(*g_production, key));
    }
    return list;
}

// Nothing is paused, so the time covers emptying the objects, reading the boards, making the
// report and printing it. Each pass writes to the same PDF path.
void MultipleBoardsDayOutOfDays(benchmark::State& state) {
    for (auto _ : state) {
        g_production->removeAllObjects();
        makeOwnerCurrent(*g_production);
        const tarvo::ReportDOODMultipleStripBoards report(boards(), *g_production, g_settings);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/dood.pdf"));
    }
}

// The same rows with bare SQL, then the report's texts painted plainly.
void BareQueriesAndPainting(benchmark::State& state) {
    // The statements are prepared once, outside the loop; only binding, stepping and resetting
    // them is timed.
    sqlite3* database = g_production->database();
    Statement days(database,
                   "SELECT StripBoardDayUUID, StripBoardUUID, PhaseDayNumber FROM "
                   "tblStripBoardDay WHERE StripBoardUUID IN (?, ?) AND DeletedFlag = 0 ORDER BY "
                   "PhaseDayNumber");
    Statement calendar(database,
                       "SELECT StartDate FROM tblCalendarPhase WHERE CalendarPhaseUUID = ?");
    Statement periods(database,
                      "SELECT u.UnitCalendarUUID, u.MondayFlag, u.FridayFlag, b.BlockedDate FROM "
                      "tblUnitCalendar u LEFT JOIN tblCalendarDateBlocked b ON "
                      "b.UnitCalendarUUID = u.UnitCalendarUUID WHERE u.CalendarPhaseUUID = ?");
    Statement characters(database,
                         "SELECT CharacterUUID, CharacterNumber, CharacterName, DropDays FROM "
                         "tblCharacter WHERE DeletedFlag = 0 ORDER BY CharacterNumber");
    // With 3 characters and one scene link to a strip, the joins give 1,500 x 3 = 4,500 rows. A
    // second scene link on a strip would double that strip's rows.
    Statement placements(
        database,
        "SELECT sc.CharacterUUID, r.EpisodeUUID, d.StripBoardUUID, d.PhaseDayNumber, "
        "s.DepartmentGroupUUID FROM tblStripBoardDay d JOIN tblStripBoardDayStrip ds ON "
        "ds.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
        "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID JOIN tblStripScene ss ON "
        "ss.StripUUID = s.StripUUID JOIN tblScene sn ON sn.SceneUUID = ss.SceneUUID JOIN "
        "tblScriptRevision r ON r.ScriptRevisionUUID = sn.ScriptRevisionUUID WHERE "
        "d.StripBoardUUID IN (?, ?) AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND "
        "sc.DeletedFlag = 0");
    g_production->removeAllObjects();
    makeOwnerCurrent(*g_production);
    // Made once and untimed, only to supply the layout and page count that paintBare draws from.
    const tarvo::ReportDOODMultipleStripBoards report(boards(), *g_production, g_settings);
    for (auto _ : state) {
        // The sum means nothing in itself; it makes the loops fetch column values and, through
        // DoNotOptimize, keeps the result in use.
        qint64 sum = 0;
        // The statements are grouped by their parameters: these two take both board keys, the next
        // two the calendar phase, and the characters query none.
        for (Statement* statement : {&days, &placements}) {
            statement->bindText(1, g_boardUUIDs[0]);
            statement->bindText(2, g_boardUUIDs[1]);
            while (statement->step() == SQLITE_ROW) {
                sum += statement->columnText(0).size() + statement->columnInteger(2);
            }
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next pass depends on this.
            statement->reset();
        }
        for (Statement* statement : {&calendar, &periods}) {
            statement->bindText(1, g_calendarPhaseUUID);
            while (statement->step() == SQLITE_ROW) {
                sum += statement->columnText(0).size();
            }
            statement->reset();
        }
        while (characters.step() == SQLITE_ROW) {
            sum += characters.columnText(1).size() + characters.columnText(2).size();
        }
        characters.reset();
        benchmark::DoNotOptimize(sum);
        tarvo::bench::paintBare(report.layout(), report.pageCount(),
                                g_folder + QStringLiteral("/bare.pdf"));
    }
}

}  // namespace

BENCHMARK(MultipleBoardsDayOutOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQueriesAndPainting)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    // Comes before QApplication is constructed, because Qt picks its platform plugin there.
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    build(folder.filePath(QStringLiteral("dood.tarvo")));
    // The names must match the functions registered with BENCHMARK above, the measured one first
    // and its floor second; 3.0 is the highest ratio aimed at.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"cast Day-Out-of-Days of two boards to PDF", "MultipleBoardsDayOutOfDays",
          "BareQueriesAndPainting", 3.0}});
    // g_production is global and outlives the temporary folder, so the database is closed here,
    // before the folder and the file in it are removed.
    g_production->closeDatabase();
    return 0;
}
