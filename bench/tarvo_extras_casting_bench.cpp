// Extras casting of a board of 120 shoot days, 300 background actors, 6 extra types a day on 6
// strips each and 8 bookings a day (about 2,000 cast rows): the cast list rebuilt whole, then with
// the day filter set to one day, each row's height read as the list lays it out (no painting),
// against bare SQL of the same rows, run as often; goal at most 2x. The window's painting of its
// first screen is printed beside it, without a goal.

#include "app/actors/extras_casting_view_controller.h"
#include "bench_board.h"
#include "bench_painting.h"
#include "bench_production.h"
#include "bench_window.h"
#include "kestrin/core/transaction.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTemporaryDir>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;

constexpr int kDays = 120;
// 7 does not divide 300, so the actor step used for the bookings, (index * 7) % 300, goes through
// every actor before one comes back. The eight bookings of a day therefore name eight different
// actors.
constexpr int kActors = 300;
constexpr int kTypes = 6;
constexpr int kBookingsADay = 8;

std::unique_ptr<Production> g_production;

// Every row's height, as the list's layout asks for it.
void readHeights(QListView& list) {
    // The list must have its model by now. The heights come through the view's item delegate, so
    // measuring the text counts in the time though nothing is drawn.
    QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        benchmark::DoNotOptimize(list.sizeHintForIndex(model.index(row, 0)));
    }
}

void ExtrasCastRebuildAndDayFilter(benchmark::State& state) {
    tarvo::ExtrasCastingViewController window(*g_production, nullptr);
    window.refreshStripBoards();
    // A combo box signals a change only when its index really changes. Starting on day entry 60
    // makes the first step of the first pass, back to entry 0, a real change; each pass ends on 60
    // again, so the next one starts the same way.
    window.cmbFilterByDay()->setCurrentIndex(kDays / 2);
    for (auto _ : state) {
        // Each change of the day box rebuilds the list once.
        window.cmbFilterByDay()->setCurrentIndex(0);
        readHeights(*window.tvCast());
        window.cmbFilterByDay()->setCurrentIndex(kDays / 2);
        readHeights(*window.tvCast());
        benchmark::DoNotOptimize(window.castRows().size());
    }
}

void ExtrasCastPainting(benchmark::State& state) {
    tarvo::ExtrasCastingViewController window(*g_production, nullptr);
    window.resize(1200, 900);
    window.refreshStripBoards();
    window.show();
    // Handles the events that showing the window queued, so that this one-time work is done before
    // the timing starts.
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(window);
    }
}

// The cast rows read bare: the days by number; per day its crew, its types with their strips (each
// with the title and colours its line shows) in day order and the bookings with their actors by
// name; the SAG totals of the day.
void readCastBare(sqlite3* database, const QByteArray& dayUUID) {
    // The day is bound twice: a blank text switches the filter off, otherwise only the matching
    // day passes. The inner SELECT counts an actor once however many bookings they have that day.
    // Day 1 has actors 0, 7, 14 up to 49, of whom 0, 21 and 42 carry the SAG flag, so its count is
    // 3.
    readBare(database,
             "SELECT d.StripBoardDayUUID, d.Title, d.PhaseDayNumber, d.AccountingDayNumber, "
             "(SELECT COUNT(DISTINCT a.ActorUUID) FROM tblStripBoardDayExtraTypeActor b JOIN "
             "tblActor a ON a.ActorUUID = b.ActorUUID WHERE b.StripBoardDayUUID = "
             "d.StripBoardDayUUID AND b.DeletedFlag = 0 AND a.DeletedFlag = 0 AND a.SAGFlag = 1) "
             "FROM tblStripBoardDay d WHERE d.DeletedFlag = 0 AND (? = '' OR d.StripBoardDayUUID "
             "= ?) ORDER BY d.PhaseDayNumber",
             {dayUUID, dayUUID});
    // Each strip has one placement and one extra row, so the joins give one row per strip: 720 for
    // the whole board, 6 for one day. A second extra on a strip would add a row here.
    readBare(database,
             "SELECT p.StripBoardDayUUID, p.SortOrder, s.StripUUID, s.Title, s.StripType, "
             "s.IntExtUUID, s.DayNightUUID, s.UsingDefaultColorsFlag, s.StripColorRed, "
             "s.StripColorGreen, s.StripColorBlue, s.StripColorAlpha, s.BorderColorRed, "
             "s.BorderColorGreen, s.BorderColorBlue, s.BorderColorAlpha, s.TextColorRed, "
             "s.TextColorGreen, s.TextColorBlue, s.TextColorAlpha, e.ExtraTypeUUID, "
             "e.QuantityRequired, t.Title FROM tblStripBoardDayStrip p JOIN tblStrip s ON "
             "s.StripUUID = p.StripUUID JOIN tblStripExtra e ON e.StripUUID = s.StripUUID AND "
             "e.DeletedFlag = 0 JOIN tblExtraType t ON t.ExtraTypeUUID = e.ExtraTypeUUID WHERE "
             "p.DeletedFlag = 0 AND (? = '' OR p.StripBoardDayUUID = ?) ORDER BY "
             "p.StripBoardDayUUID, p.SortOrder",
             {dayUUID, dayUUID});
    // Gives 960 bookings whole or 8 for a day. The names sort as text, so "Last 14" comes before
    // "Last 7".
    readBare(database,
             "SELECT b.StripBoardDayExtraTypeActorUUID, b.StripBoardDayUUID, b.ExtraTypeUUID, "
             "a.FirstName, a.LastName, a.Phone FROM tblStripBoardDayExtraTypeActor b JOIN "
             "tblActor a ON a.ActorUUID = b.ActorUUID WHERE b.DeletedFlag = 0 AND (? = '' OR "
             "b.StripBoardDayUUID = ?) ORDER BY b.StripBoardDayUUID, a.LastName, a.FirstName",
             {dayUUID, dayUUID});
}

void ExtrasCastBare(benchmark::State& state) {
    // The key is made before the loop so that building it is not timed. Day keys count from 1, so
    // this is the day with PhaseDayNumber 60.
    const QByteArray middleDay = benchKey("day", kDays / 2).toUtf8();
    for (auto _ : state) {
        // Two reads, whole and then one day, to match the two rebuilds in each pass of
        // ExtrasCastRebuildAndDayFilter. Changing the steps of one loop means changing the other
        // too, or the ratio compares different work.
        readCastBare(g_production->database(), QByteArray());
        readCastBare(g_production->database(), middleDay);
    }
}

void insertCasting(Production& production) {
    const tarvo::bench::WorkingBoard board = tarvo::bench::insertWorkingBoard(
        production, QStringLiteral("03/03/2025"), kDays + 10, QStringLiteral("12/31/2025"));
    sqlite3* database = production.database();
    // One transaction holds the inserts below; outside one, SQLite would commit each row by
    // itself.
    Transaction transaction(database);
    insertBenchRows(
        database,
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "AccountingDayNumber, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
        kDays, [&](int index) {
            // The row index counts from 0 but the day key and both day numbers count from 1.
            // Whatever refers to a day below has to add the 1 as well.
            return QStringList{benchKey("day", index + 1), board.stripBoardUUID,
                               QString::number(index + 1), QString::number(index + 1)};
        });
    insertBenchRows(
        database, "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES (?, ?, 0)",
        kTypes * 4, [&](int index) {
            // There are 24 types, four times what one day uses, so the days do not all show the
            // same six.
            return QStringList{benchKey("type", index), QStringLiteral("TYPE %1").arg(index)};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, Phone, ActorType, SAGFlag, "
        "DeletedFlag) VALUES (?, ?, ?, '555-0100', 2, ?, 0)",
        kActors, [&](int index) {
            // Every third actor, 100 of the 300, gets the SAG flag. The values fill the question
            // marks in order; the phone and actor type are fixed in the SQL.
            return QStringList{benchKey("actor", index), QStringLiteral("First %1").arg(index),
                               QStringLiteral("Last %1").arg(index),
                               QString::number(index % 3 == 0)};
        });
    // Six strips a day, each carrying one of the day's six types.
    const int strips = kDays * kTypes;
    insertBenchRows(
        database,
        "INSERT INTO tblStrip (StripUUID, Title, StripType, DeletedFlag) VALUES (?, ?, 2, 0)",
        strips, [&](int index) {
            return QStringList{benchKey("strip", index), QStringLiteral("Strip %1").arg(index)};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "SortOrder, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
        strips, [&](int index) {
            // Strip 13 goes to day key 13 / 6 + 1 = 3 with sort order 13 % 6 + 1 = 2. The strips
            // of a day are consecutive, so its sort orders run from 1 to 6.
            return QStringList{benchKey("placement", index), benchKey("day", index / kTypes + 1),
                               benchKey("strip", index), QString::number(index % kTypes + 1)};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired, "
        "DeletedFlag) VALUES (?, ?, ?, 10, 0)",
        strips, [&](int index) {
            const int day = index / kTypes;
            // A day takes six neighbouring types, starting one further on each day and wrapping
            // after 23. Strip 143 is on zero-based day 23 and gets (23 + 5) % 24 = type 4.
            return QStringList{benchKey("extra", index), benchKey("strip", index),
                               benchKey("type", (day + index % kTypes) % (kTypes * 4))};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
        "StripBoardDayUUID, ExtraTypeUUID, ActorUUID, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
        kDays * kBookingsADay, [&](int index) {
            const int day = index / kBookingsADay;
            // The strip number serves only to pick a type that the day really needs, by the same
            // formula as the extras above. Booking 13 falls on zero-based day 1 and strip 7, which
            // gives type 2, day key 2 and actor 91. Eight bookings over six types give two of the
            // types a second actor.
            const int strip = day * kTypes + index % kTypes;
            return QStringList{benchKey("booking", index), benchKey("day", day + 1),
                               benchKey("type", (day + strip % kTypes) % (kTypes * 4)),
                               benchKey("actor", (index * 7) % kActors)};
        });
    requireWritten(transaction.commit());
    production.removeAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable while QApplication is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_production = newBenchProduction(folder.filePath(QStringLiteral("extras.tarvo")));
    if (!g_production) {
        return 1;
    }
    insertCasting(*g_production);
    benchmark::RegisterBenchmark("ExtrasCastRebuildAndDayFilter", ExtrasCastRebuildAndDayFilter)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExtrasCastBare", ExtrasCastBare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExtrasCastPainting", ExtrasCastPainting)
        ->Unit(benchmark::kMillisecond);
    // The names must match the registered ones exactly, since the ratios are looked up by them.
    // The painting is set against the rebuild and has no goal figure.
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"extras cast list rebuilt and filtered by day",
                                      "ExtrasCastRebuildAndDayFilter", "ExtrasCastBare", 2.0},
                                     {"extras casting window painted, beside the rebuild",
                                      "ExtrasCastPainting", "ExtrasCastRebuildAndDayFilter"}});
    // The production is a global and would otherwise outlive both the application and the
    // temporary folder, which go when main returns. It is closed and released here while they
    // still exist.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
