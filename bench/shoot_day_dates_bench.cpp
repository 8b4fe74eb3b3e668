// The dates, working status, working-day numbers, pages and running times of every shoot day of a
// board (500 strips on 120 days, a Monday-to-Friday main period, a second period, 10 blocked
// dates), plus the span of its calendar phase, against two baselines measured in the same run:
// bare prepared statements (calendar rows read once, one totals query per day) and a plain QDate
// loop. Prints the ratio against the bare statements (goal: at most 3x) and against the loop.

#include "bench_board.h"
#include "bench_production.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// With 500 strips dealt over 120 days, the first 20 days get 5 strips and the other 100 get 4, so
// no day's totals query sums an empty set.
constexpr int kDays = 120;
constexpr int kStrips = 500;
constexpr char kStartDate[] = "03/04/2024";  // a Monday

struct Board {
    std::unique_ptr<Production> production;
    QString stripBoardUUID;
    QString calendarPhaseUUID;
    QStringList days;  // in PhaseDayNumber order
};

// The registered benchmark functions take only a State, so they reach the board through this
// pointer. It is null until main points it at its own local Board, which has to happen before the
// benchmarks run.
Board* g_board = nullptr;

void buildBoard(Board& board, const QString& path) {
    board.production = newBenchProductionFile(path);
    Production& production = *board.production;
    Transaction transaction(production.database());

    const tarvo::bench::WorkingBoard working = tarvo::bench::insertWorkingBoard(
        production, QString::fromLatin1(kStartDate), kDays, QStringLiteral("05/31/2024"));
    board.calendarPhaseUUID = working.calendar.calendarPhaseUUID;
    board.stripBoardUUID = working.stripBoardUUID;
    UnitCalendarPtr second = std::make_shared<UnitCalendar>();
    second->setUnitUUID(mainUnitUUID(production));
    second->setCalendarPhaseUUID(board.calendarPhaseUUID);
    // The second period begins the day after the 05/31/2024 given to insertWorkingBoard. Counting
    // March 4 as index 0, June 1 is index 89, so the last 31 of the 120 dates fall on or after
    // this start.
    second->setFromDate(QStringLiteral("06/01/2024"));
    second->setSaturdayFlag(1);
    requireWritten(second->insertIntoDatabase(production, true));
    tarvo::bench::insertBlockedDates(production, working.period->key(), QDate(2024, 3, 6), 10, 7);
    board.days = tarvo::bench::keysOfDays(
        tarvo::bench::insertShootDays(production, board.stripBoardUUID, kDays));
    // Strips are dealt round the days: index 245 lands on days[5] with sort order 3, and has 5
    // eighths and 25 minutes. Lengths run from 3 to 11 eighths and durations from 20 to 59
    // minutes.
    for (int index = 0; index < kStrips; ++index) {
        Strip strip;
        strip.setStripType(1);
        strip.setStripEighths(3 + index % 9);
        strip.setDurationMinutes(20 + index % 40);
        requireWritten(strip.insertIntoDatabase(production, true));
        StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(board.days[index % kDays]);
        placement.setStripUUID(strip.key());
        placement.setSortOrder(index / kDays + 1);
        requireWritten(placement.insertIntoDatabase(production, true));
    }
    transaction.commit();
    production.removeAllObjects();
}

// Everything a stripboard view asks of its days, through the calendar operations; the view holds
// its board's days, as the schedule view does.
void ShootDayOperations(benchmark::State& state) {
    Production& production = *g_board->production;
    RetainedRecords<StripBoardDay> held(production);
    // Filled once ahead of the timed loop, so loading the held days is not part of the measured
    // time.
    retainStripBoardDaysForStripBoardUUID(production, held.list(), g_board->stripBoardUUID);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString& day : g_board->days) {
            sum += dateForStripBoardDayUUID(production, day).day();
            sum += isBlockedOrNonWorkingStripBoardDayUUID(production, day) ? 1 : 0;
            sum += workingDayForStripBoardDayUUID(production, day);
            sum += pagesForStripsInStripBoardDayUUID(production, day).size();
            sum += durationForStripsInStripBoardDayUUID(production, day).size();
        }
        // Unlike the held days, this lookup sits inside the loop and is timed once per pass.
        const auto phase = getRecordForUUID<CalendarPhase>(production, g_board->calendarPhaseUUID);
        sum += totalShootDays(production, *phase);
        // Keeps the sum in use, so the compiler cannot drop work that only feeds it. The sums of
        // the benchmarks are not compared with each other.
        benchmark::DoNotOptimize(sum);
    }
}

// The same answers from bare prepared statements: the calendar rows read once, one totals query
// per day.
void BareStatements(benchmark::State& state) {
    sqlite3* database = g_board->production->database();
    // All four statements are prepared before the timed loop; a pass only binds, steps and resets
    // them.
    Statement start(database, "SELECT StartDate FROM tblCalendarPhase WHERE CalendarPhaseUUID = ?");
    Statement periods(
        database,
        "SELECT FromDate, ToDate, SundayFlag, MondayFlag, TuesdayFlag, WednesdayFlag, "
        "ThursdayFlag, FridayFlag, SaturdayFlag, MainUnitCalendarFlag, UnitCalendarUUID "
        "FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND DeletedFlag = 0 "
        "ORDER BY FromDate");
    Statement blocked(database,
                      "SELECT BlockedDate FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ? "
                      "AND DeletedFlag = 0");
    Statement totals(
        database,
        "SELECT SUM(s.StripEighths), SUM(s.DurationMinutes) FROM tblStripBoardDayStrip "
        "ds JOIN tblStrip s ON s.StripUUID = ds.StripUUID WHERE ds.StripBoardDayUUID = "
        "? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");
    // A stored date starting with "0001-" becomes an invalid QDate, which the period check below
    // reads as an open end. Of any other text only the first ten characters are parsed, so a time
    // after the date does not matter.
    const auto day = [](const QString& stored) {
        return stored.startsWith(u"0001-") ? QDate()
                                           : QDate::fromString(stored.left(10), u"yyyy-MM-dd");
    };
    for (auto _ : state) {
        start.bindText(1, g_board->calendarPhaseUUID);
        start.step();
        const QDate first = day(start.columnText(0));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so each
        // statement is reset before the next pass or day binds it again. The column is read first,
        // because a reset ends access to the row.
        start.reset();
        struct Period {
            QDate from, to;
            // Index 0 is Sunday and 6 is Saturday, following the flag columns 2 to 8 of the query.
            bool worked[7];
        };
        // Keeps the FromDate order of the query; where periods overlap, the lookup below takes the
        // first match, so the earlier start wins.
        std::vector<Period> list;
        QString mainUnitCalendar;
        periods.bindText(1, g_board->calendarPhaseUUID);
        while (periods.step() == SQLITE_ROW) {
            Period period{day(periods.columnText(0)), day(periods.columnText(1)), {}};
            for (int weekday = 0; weekday < 7; ++weekday) {
                period.worked[weekday] = periods.columnInteger(2 + weekday) != 0;
            }
            // Only the flagged calendar's blocked dates are loaded later. If several rows carry
            // the flag, the one with the latest FromDate is kept.
            if (periods.columnInteger(9) == 1) {
                mainUnitCalendar = periods.columnText(10);
            }
            list.push_back(period);
        }
        periods.reset();
        QSet<QDate> blockedDays;
        blocked.bindText(1, mainUnitCalendar);
        while (blocked.step() == SQLITE_ROW) {
            blockedDays.insert(day(blocked.columnText(0)));
        }
        blocked.reset();
        // The first period containing the date decides alone, and a date in no period is not
        // worked. Qt numbers Monday 1 to Sunday 7, so the remainder by 7 turns Sunday into 0:
        // Saturday June 1, 2024 gives 6, the Saturday flag. A blocked date is not worked whichever
        // period contains it.
        const auto worked = [&](const QDate& date) {
            for (const Period& period : list) {
                if ((!period.from.isValid() || period.from <= date) &&
                    (!period.to.isValid() || date <= period.to)) {
                    return period.worked[date.dayOfWeek() % 7] && !blockedDays.contains(date);
                }
            }
            return false;
        };
        qint64 sum = 0;
        // Running count of worked dates, so the days must be visited in order. A date that is not
        // worked repeats the number before it: worked, worked, not worked, worked gives 1, 2, 2,
        // 3.
        qint64 workingDay = 0;
        for (int index = 0; index < kDays; ++index) {
            const QDate date = first.addDays(index);
            const bool isWorked = worked(date);
            workingDay += isWorked ? 1 : 0;
            sum += date.day() + (isWorked ? 0 : 1) + workingDay;
            // The same index picks the date and the board day, which relies on days being in
            // PhaseDayNumber order.
            totals.bindText(1, g_board->days[index]);
            totals.step();
            sum += stringWithPages(totals.columnInteger(0)).size();
            sum += QString::number(totals.columnInteger(1)).size();
            totals.reset();
        }
        // Finds how many calendar days it takes to reach kDays worked ones. The loop stops on the
        // pass that reaches the count, so dayNumber is added exactly once; for two worked days in
        // the pattern worked, not worked, worked it would add 3. The calendar must keep yielding
        // worked dates, or the loop would not end.
        qint64 counted = 0;
        for (qint64 dayNumber = 1; counted < kDays; ++dayNumber) {
            counted += worked(first.addDays(dayNumber - 1)) ? 1 : 0;
            sum += counted == kDays ? dayNumber : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Only the day arithmetic: dates and weekdays of the board's days.
void QDateLoop(benchmark::State& state) {
    // Repeats kStartDate as a literal, so the two have to change together.
    const QDate first(2024, 3, 4);
    for (auto _ : state) {
        qint64 sum = 0;
        for (int index = 0; index < kDays; ++index) {
            const QDate date = first.addDays(index);
            sum += date.day() + date.dayOfWeek();
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

// Each benchmark is registered under its function name, and the ratio list in main looks the
// results up by these same strings.
BENCHMARK(ShootDayOperations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareStatements)->Unit(benchmark::kMicrosecond);
BENCHMARK(QDateLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    // Declared after the folder and therefore destroyed before it, so the production is gone when
    // the temporary directory is removed.
    Board board;
    buildBoard(board, folder.filePath(QStringLiteral("board.tarvo")));
    g_board = &board;
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"shoot-day dates, working days and totals", "ShootDayOperations", "BareStatements", 3.0},
         {"shoot-day dates, working days and totals", "ShootDayOperations", "QDateLoop"}});
    board.production->closeDatabase();
    return 0;
}
