// The cast Day-Out-of-Days of a whole stripboard: 120 shoot days on a Monday-to-Friday calendar
// with 6 blocked dates, 1,500 placed strips (one in twenty a travel strip) carrying 200 characters,
// a quarter of them with DropDays 3; every character is computed over all days. The baseline reads
// the same days, strip types and calendar with bare SQL and assigns the codes in a plain loop, in
// the same run. Prints the ratio (goal: at most 3x).

#include "bench_board.h"
#include "bench_production.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/cast/character_day_out_of_days.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <map>

namespace {

using namespace kestrin;

// The 1,500 placements give each of the 120 days 12 strips, and 60 of the days a 13th. The stride
// of 7 in buildBoard reaches all the days only because 7 and 120 share no factor, so keep that in
// mind when changing the day count.
constexpr int kDays = 120;
constexpr int kPlacements = 1500;
constexpr int kCharacters = 200;
// Written month first, like the end date passed with it in buildBoard.
constexpr char kStartDate[] = "03/03/2025";  // a Monday

// Owns the open production. The strings beside it are the keys that the bare queries bind or
// compare, so the baseline needs no record lookup to find its rows.
struct Board {
    std::unique_ptr<Production> production;
    QString stripBoardUUID;
    QString calendarPhaseUUID;
    QString travelType;
};

// The benchmark functions receive only a State, so they reach the board through this pointer. It
// owns nothing: main points it at a local Board that outlives the run.
Board* g_board = nullptr;

void buildBoard(Board& board, const QString& path) {
    board.production = newBenchProductionFile(path);
    Production& production = *board.production;
    board.travelType = settingValueForKey(production, QString::fromLatin1(TRTravelStripType));
    // One transaction spans all the inserts; without it SQLite would commit each statement by
    // itself, which makes filling a file with thousands of rows far slower.
    Transaction transaction(production.database());

    const tarvo::bench::WorkingBoard working = tarvo::bench::insertWorkingBoard(
        production, QString::fromLatin1(kStartDate), kDays, QStringLiteral("12/31/2025"));
    board.calendarPhaseUUID = working.calendar.calendarPhaseUUID;
    board.stripBoardUUID = working.stripBoardUUID;
    tarvo::bench::insertBlockedDates(production, working.period->key(), QDate(2025, 3, 5), 6, 11);
    const QStringList days = tarvo::bench::keysOfDays(
        tarvo::bench::insertShootDays(production, board.stripBoardUUID, kDays));
    QStringList characters;
    for (int index = 0; index < kCharacters; ++index) {
        Character character;
        character.setCharacterNumber(QString::number(index + 1));
        // Every fourth character, 50 in all, asks for a drop of at least 3 days. The 0 given to
        // the rest means holds only in the baseline's loop.
        character.setDropDays(index % 4 == 0 ? 3 : 0);
        requireWritten(character.insertIntoDatabase(production, true));
        characters << character.key();
    }
    // Leading characters work often; the rest in short stretches of the schedule.
    for (int index = 0; index < kPlacements; ++index) {
        // Picks 75 strips. Because 20 divides 120, they gather on six list positions (13, 33, 53,
        // 73, 93 and 113), and those days hold nothing but travel strips. Index 19, for example,
        // gives 133 % 120 = 13.
        const bool travel = index % 20 == 19;
        // Steps of 7 visit all 120 days before any repeats, and index / kDays + 1 goes up by one
        // with each round. Indexes 0 and 1 land on positions 0 and 7 with number 1; index 120
        // returns to position 0 with number 2, so no two strips of a day share a number.
        tarvo::bench::insertCastStrip(production, index, days[index * 7 % kDays], index / kDays + 1,
                                      travel ? 3 : 1, travel ? board.travelType : QString(),
                                      characters);
    }
    transaction.commit();
    production.removeAllObjects();
}

// The cast report: every character of the board over all its days, the board's schedule read
// once for the report.
void CastDayOutOfDays(benchmark::State& state) {
    Production& production = *g_board->production;
    // Fetched outside the timed loop, so finding the board is not part of the measured time.
    const auto board = getRecordForUUID<StripBoard>(production, g_board->stripBoardUUID);
    for (auto _ : state) {
        // Built anew in each iteration and then shared by all the characters, so its cost is
        // counted once per report and not once per character.
        const CastBoardSchedule schedule = CastBoardSchedule::forStripBoard(production, *board);
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), g_board->stripBoardUUID);
        // The codes are held by position, so the days must be in number order before any character
        // is calculated.
        sortStripBoardDaysByPhaseDayNumber(days.list());
        RetainedRecords<Character> characters(production);
        characters.retainAll();
        qint64 sum = 0;
        for (const auto& character : characters) {
            // Gives the character one empty code per day, 120 here, before the calculation is
            // handed the same list of days.
            character->setDoodCodes(QStringList(static_cast<qsizetype>(days.size()), QString()));
            calculateDOODForStripBoard(schedule, *character, days.list());
            sum += character->totalDays() + character->doodCodes().size();
        }
        // The sum depends on each character's result, and passing it here keeps the compiler from
        // dropping the work as unused.
        benchmark::DoNotOptimize(sum);
    }
}

// The same codes from bare SQL: the calendar read once, every character's days and strip types
// in one query, and a plain loop per character (first, work, travel, finish, drops and holds,
// blocked days).
void BareQueriesAndLoop(benchmark::State& state) {
    sqlite3* database = g_board->production->database();
    // The statements are prepared once, outside the timing. Each iteration binds, steps and resets
    // them; the reset matters because SQLite does not accept new bindings on a statement that is
    // still part way through its rows.
    Statement start(database, "SELECT StartDate FROM tblCalendarPhase WHERE CalendarPhaseUUID = ?");
    Statement periods(database,
                      "SELECT UnitCalendarUUID, MondayFlag, TuesdayFlag, WednesdayFlag, "
                      "ThursdayFlag, FridayFlag, SaturdayFlag, SundayFlag FROM tblUnitCalendar "
                      "WHERE CalendarPhaseUUID = ? AND DeletedFlag = 0");
    Statement blocked(database,
                      "SELECT BlockedDate FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ? "
                      "AND DeletedFlag = 0");
    Statement days(database,
                   "SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                   "DeletedFlag = 0 ORDER BY PhaseDayNumber");
    // Returns a row per character and strip, so a character in three strips of one day appears
    // three times for it. No ORDER BY is needed, as the map in Worker sorts the days.
    Statement work(
        database,
        "SELECT sc.CharacterUUID, d.PhaseDayNumber, s.DepartmentGroupUUID, c.DropDays FROM "
        "tblStripBoardDay d JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = "
        "d.StripBoardDayUUID JOIN tblStrip s ON s.StripUUID = ds.StripUUID JOIN tblStripCharacter "
        "sc ON sc.StripUUID = s.StripUUID JOIN tblCharacter c ON c.CharacterUUID = "
        "sc.CharacterUUID WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 "
        "AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0");
    // Keeps only the first ten characters, so a stored time after the date is ignored: "2025-03-05
    // 00:00:00" is read as 5 March 2025.
    const auto day = [](const QString& stored) {
        return QDate::fromString(stored.left(10), u"yyyy-MM-dd");
    };
    for (auto _ : state) {
        start.bindText(1, g_board->calendarPhaseUUID);
        start.step();
        const QDate first = day(start.columnText(0));
        start.reset();
        // Indexed by QDate::dayOfWeek, which runs from 1 for Monday to 7 for Sunday, so slot 0
        // stays unused. The flag columns are selected in the same order after the key in column 0,
        // which lets one index serve both.
        bool worked[8] = {};
        QString unitCalendar;
        periods.bindText(1, g_board->calendarPhaseUUID);
        // Takes the first calendar row only. Without a row every weekday stays false, and no day
        // can then count as free.
        if (periods.step() == SQLITE_ROW) {
            unitCalendar = periods.columnText(0);
            for (int weekday = 1; weekday <= 7; ++weekday) {
                worked[weekday] = periods.columnInteger(weekday) != 0;
            }
        }
        periods.reset();
        QSet<QDate> blockedDays;
        blocked.bindText(1, unitCalendar);
        while (blocked.step() == SQLITE_ROW) {
            blockedDays.insert(day(blocked.columnText(0)));
        }
        blocked.reset();
        std::vector<qint64> numbers;
        days.bindText(1, g_board->stripBoardUUID);
        while (days.step() == SQLITE_ROW) {
            numbers.push_back(days.columnInteger(0));
        }
        days.reset();
        // Maps each day number on which the character appears to whether a travel strip is among
        // that day's strips. The map is ordered, so its two ends are the first and last work days.
        struct Worker {
            std::map<qint64, bool> travelByDay;
            qint64 dropDays = 0;
        };
        QHash<QString, Worker> workers;
        work.bindText(1, g_board->stripBoardUUID);
        while (work.step() == SQLITE_ROW) {
            Worker& worker = workers[work.columnText(0)];
            // A new day starts as false and the strips are joined with "or", so one travel strip
            // marks the whole day as travel, whatever the row order.
            bool& travel = worker.travelByDay[work.columnInteger(1)];
            travel = travel || work.columnText(2) == g_board->travelType;
            worker.dropDays = work.columnInteger(3);
        }
        work.reset();

        qint64 sum = 0;
        for (const Worker& worker : workers) {
            QStringList codes(static_cast<qsizetype>(numbers.size()), QString());
            // A Worker is created only when a row is read for it, so the map has at least one
            // entry here.
            const qint64 firstDay = worker.travelByDay.begin()->first;
            const qint64 lastDay = worker.travelByDay.rbegin()->first;
            std::vector<bool> free(numbers.size(), false);
            for (size_t i = 0; i < numbers.size(); ++i) {
                const auto found = worker.travelByDay.find(numbers[i]);
                // Day numbers count calendar days from 1: with a start on Monday 3 March, number 8
                // is Monday 10 March.
                const QDate date = first.addDays(numbers[i] - 1);
                free[i] = worked[date.dayOfWeek()] && !blockedDays.contains(date);
                // Tested before the travel check, so the first day becomes SW even when its strips
                // are travel.
                if (numbers[i] == firstDay) {
                    codes[i] = QStringLiteral("SW");
                } else if (found != worker.travelByDay.end()) {
                    codes[i] = found->second ? QStringLiteral("TR") : QStringLiteral("W");
                } else if (numbers[i] > firstDay && numbers[i] < lastDay) {
                    // The slash marks a blocked date on a weekday that is normally worked. A
                    // weekday the calendar does not work stays empty, and it is not free either.
                    codes[i] =
                        !free[i] && worked[date.dayOfWeek()] ? QStringLiteral("/") : QString();
                }
            }
            codes.last() += u'F';
            // Free runs between work days: the longest of at least DropDays is the drop, the rest
            // holds.
            qsizetype runStart = -1;
            qsizetype bestStart = -1;
            qint64 bestLength = 0;
            std::vector<std::pair<qsizetype, qint64>> runs;
            for (qsizetype i = 0; i < codes.size(); ++i) {
                const bool isFree = codes[i].isEmpty() && free[static_cast<size_t>(i)] &&
                                    numbers[static_cast<size_t>(i)] > firstDay &&
                                    numbers[static_cast<size_t>(i)] < lastDay;
                if (isFree && runStart < 0) {
                    runStart = i;
                } else if (!isFree && runStart >= 0 && codes[i].contains(u'W')) {
                    // A run closes only at a code containing W, so a blocked day inside it is
                    // stepped over and counted. With W, empty, slash, empty, W at positions 4 to
                    // 8, the run starts at 5 and has length 3.
                    runs.emplace_back(runStart, i - runStart);
                    runStart = -1;
                }
            }
            for (const auto& [runFirst, length] : runs) {
                // The strict comparison lets the earliest run win a tie: with DropDays 3 and runs
                // of 4, 6 and 6, the second is chosen. If none qualifies, bestStart stays -1,
                // matches no run, and all of them become holds.
                if (worker.dropDays > 0 && length >= worker.dropDays && length > bestLength) {
                    bestStart = runFirst;
                    bestLength = length;
                }
            }
            for (const auto& [runFirst, length] : runs) {
                if (runFirst == bestStart) {
                    // Both neighbours exist: a run starts after the first work day and was closed
                    // by a later code. W before and W after become WD and PW, and the days between
                    // stay empty.
                    codes[runFirst - 1] += u'D';
                    codes[runFirst + length].prepend(u'P');
                    continue;
                }
                for (qsizetype i = runFirst; i < runFirst + length; ++i) {
                    // Runs can span days that already have a code or are not worked, so only empty
                    // free days turn into H.
                    if (codes[i].isEmpty() && free[static_cast<size_t>(i)]) {
                        codes[i] = QStringLiteral("H");
                    }
                }
            }
            for (const QString& code : codes) {
                // Codes such as SW, WD and PW count through their W, and H counts as well; TR, a
                // slash and an empty code add nothing.
                sum += code.contains(u'W') ? 1 : (code == QLatin1String("H") ? 1 : 0);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

// The function names become the benchmark names, and main passes the same names as strings to pair
// the two, so a rename has to be made in both places.
BENCHMARK(CastDayOutOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQueriesAndLoop)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Declared before the board, so it is destroyed after it: the database is closed before the
    // temporary folder is deleted.
    QTemporaryDir folder;
    Board board;
    buildBoard(board, folder.filePath(QStringLiteral("dood.tarvo")));
    g_board = &board;
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"cast Day-Out-of-Days of a board", "CastDayOutOfDays", "BareQueriesAndLoop", 3.0}});
    board.production->closeDatabase();
    return 0;
}
