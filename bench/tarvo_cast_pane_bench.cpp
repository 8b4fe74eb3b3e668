// The cast pane's two hot paths on one shoot day of 60 cast actors (each playing a numbered
// character of the day's strip, with a transport line and a stand-in group) and 20 characters
// without an actor, each against bare SQL measured in the same run:
// - rows: the pane's row list built (cast in cast order, each actor's line and stand-in, the
//   uncast characters under their group rows), not painted, against prepared statements reading
//   the same rows and a plain sort;
// - crew call: the day's crew call moved and all 60 crew-call chains worked out again and saved in
//   one unit of work, against the same move of the call and bare UPDATEs of the same six columns
//   in one transaction.
// Prints both ratios (goals: at most 2x each).

#include "app/callsheet_panels/cast_rows.h"
#include "bench_production.h"
#include "kestrin/core/statement.h"
#include "kestrin/daily_schedule/actor_time_chain.h"
#include "kestrin/daily_schedule/cast_time_edits.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

using namespace kestrin;

// Shared by the builder and the bare updates: cast keys run from 0 to kCast - 1 in both, so a
// change here keeps the rows written and the rows updated in step.
constexpr int kCast = 60;
constexpr int kUncast = 20;
const QString kDay = QStringLiteral("day");

// Borrowed from the owner in main, which sets it before the benchmarks run; the cases dereference
// it without a null check.
Production* g_production = nullptr;
// The crew call each run moves to; kept across runs, since the library runs a case more than
// once and a run that found the call where it was would have nothing to follow.
bool g_laterCall = false;

// Fills an empty production. The keys are fixed ('day', 's', 'p' and numbered ones), and the bare
// statements look rows up by the same keys, so both sides read one data set.
void buildDay(Production& production) {
    sqlite3* database = production.database();
    executeStatement(database, "BEGIN");
    // The call starts at 07:00, the value that g_laterCall == false stands for, so the first
    // followed move goes to 07:30 and is a real change.
    runBound(database,
             "INSERT INTO tblStripBoardDay (StripBoardDayUUID, CrewCallTime, ShootCallTime, "
             "DeletedFlag) VALUES (?, '1970-01-01 07:00:00', '1970-01-01 08:00:00', 0)",
             {kDay});
    // A single strip carries the whole day: characters reach the day only through
    // tblStripCharacter to 's' and from there through 'p', the path the joins in the bare reads
    // take.
    runBound(database,
             "INSERT INTO tblStrip (StripUUID, StripType, DeletedFlag) VALUES ('s', 1, 0)", {});
    runBound(
        database,
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "SortOrder, DeletedFlag) VALUES ('p', ?, 's', 1, 0)",
        {kDay});
    // Indexes 0 to 59 are cast and 60 to 79 are not. Character numbers are i + 1, so the cast hold
    // 1 to 60 and the uncast 61 to 80, with no number used twice.
    for (int i = 0; i < kCast + kUncast; ++i) {
        const bool cast = i < kCast;
        runBound(
            database,
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {benchKey("c", i), QString::number(i + 1), benchKey("ROLE", i),
             cast ? benchKey("actor", i) : QString()});
        runBound(database,
                 "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
                 "DeletedFlag) VALUES (?, 's', ?, 0)",
                 {benchKey("sc", i), benchKey("c", i)});
        // An uncast character ends here with its own row and its strip link; the rows below all
        // hang on an actor.
        if (!cast) {
            continue;
        }
        runBound(database,
                 "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES (?, ?, "
                 "'Actor', 0)",
                 {benchKey("actor", i), benchKey("First", i)});
        // The ready offset cycles through 0, -15, -30 and -45 minutes: for i = 6, 6 % 4 is 2,
        // which gives -30. Neighbouring actors thus get different chains. Only offsets are stored
        // here; the six time columns that the crew-call cases write are not set by this insert.
        runBound(
            database,
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, ReadyTimeType, ReadyTimePlusMinusMinutes, TravelToSetMinusMinutes, "
            "HairMakeupPlusMinusMinutes, CostumePlusMinusMinutes, ArrivalMinusMinutes, "
            "ReportPickupLeaveMinusMinutes, DeletedFlag) VALUES (?, ?, ?, 1, 2, ?, 10, -60, -30, "
            "15, 30, 0)",
            {benchKey("cast", i), kDay, benchKey("actor", i), -(i % 4) * 15});
        runBound(database,
                 "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, EntityUUID, "
                 "StripBoardDayUUID, Description, DeletedFlag) VALUES (?, ?, ?, 'Car', 0)",
                 {benchKey("car", i), benchKey("cast", i), kDay});
        runBound(database,
                 "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
                 "SpecialtyType, Quantity, ReadyTime, DeletedFlag) VALUES (?, ?, 1, 1, "
                 "'1970-01-01 06:00:00', 0)",
                 {benchKey("stand", i), benchKey("cast", i)});
    }
    executeStatement(database, "COMMIT");
}

void CastRowsBuilt(benchmark::State& state) {
    // The row list is made once, outside the timing; each pass pays for a load and a clear.
    tarvo::CastRows rows(*g_production);
    for (auto _ : state) {
        rows.load(kDay);
        benchmark::DoNotOptimize(rows.count());
        rows.clear();
    }
}

// Statements are prepared before the loop, so a pass pays for binding, stepping, copying the texts
// and sorting, not for parsing SQL.
void BareCastRows(benchmark::State& state) {
    sqlite3* database = g_production->database();
    Statement cast(database,
                   "SELECT ScheduledActorUUID, ActorUUID, ReadyTime, TravelToSetTime, "
                   "HairMakeupTime, CostumeTime, ArrivalTime, ReportPickupLeaveTime FROM "
                   "tblScheduledActor WHERE StripBoardDayUUID = ? AND ShootDayActorType = 1 AND "
                   "DeletedFlag = 0");
    // The cast make the number an integer, so that 10 sorts after 9 rather than before it. MIN
    // picks one number for an actor who plays several characters; here each plays one.
    Statement number(database,
                     "SELECT MIN(CAST(CharacterNumber AS INTEGER)) FROM tblCharacter INNER JOIN "
                     "tblStripCharacter ON tblStripCharacter.CharacterUUID = "
                     "tblCharacter.CharacterUUID INNER JOIN tblStripBoardDayStrip ON "
                     "tblStripBoardDayStrip.StripUUID = tblStripCharacter.StripUUID WHERE "
                     "ActorUUID = ? AND StripBoardDayUUID = ?");
    Statement name(database, "SELECT FirstName, LastName FROM tblActor WHERE ActorUUID = ?");
    Statement line(database,
                   "SELECT ScheduledTransportationUUID, Time, Description FROM "
                   "tblScheduledTransportation WHERE EntityUUID = ? AND DeletedFlag = 0 LIMIT 1");
    Statement standIn(database,
                      "SELECT ScheduledExtraTimeUUID, Quantity, ReadyTime FROM "
                      "tblScheduledExtraTime WHERE ScheduledExtraUUID = ? AND SpecialtyType = ? "
                      "AND DeletedFlag = 0 LIMIT 1");
    // IFNULL lets a character count as uncast whether its actor is stored as NULL or as an empty
    // text. DISTINCT keeps a character on several strips to one row.
    Statement uncast(database,
                     "SELECT DISTINCT tblCharacter.CharacterUUID, CharacterNumber, CharacterName "
                     "FROM tblCharacter INNER JOIN tblStripCharacter ON "
                     "tblStripCharacter.CharacterUUID = tblCharacter.CharacterUUID INNER JOIN "
                     "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = "
                     "tblStripCharacter.StripUUID WHERE StripBoardDayUUID = ? AND "
                     "IFNULL(ActorUUID, '') = ''");
    // The number is only the sort key. In texts, position 0 is the scheduled actor's key and
    // position 1 the actor's; the lookups below depend on that column order.
    struct Row {
        qint64 number;
        QStringList texts;
    };
    for (auto _ : state) {
        std::vector<Row> rows;
        cast.bindText(1, kDay);
        while (cast.step() == SQLITE_ROW) {
            Row row{0, {}};
            for (int column = 0; column < 8; ++column) {
                row.texts << cast.columnText(column);
            }
            number.bindText(1, row.texts[1]);
            number.bindText(2, kDay);
            if (number.step() == SQLITE_ROW) {
                row.number = number.columnText(0).toLongLong();
            }
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // each lookup is reset before the next actor is bound.
            number.reset();
            name.bindText(1, row.texts[1]);
            if (name.step() == SQLITE_ROW) {
                row.texts << name.columnText(0) + QLatin1Char(' ') + name.columnText(1);
            }
            name.reset();
            line.bindText(1, row.texts[0]);
            while (line.step() == SQLITE_ROW) {
                row.texts << line.columnText(2);
            }
            line.reset();
            // Both specialties are asked for each actor, though the day holds only specialty 1:
            // the second lookup costs a search and adds no text.
            for (const int specialty : {1, 2}) {
                standIn.bindText(1, row.texts[0]);
                standIn.bindInteger(2, specialty);
                while (standIn.step() == SQLITE_ROW) {
                    row.texts << standIn.columnText(2);
                }
                standIn.reset();
            }
            rows.push_back(row);
        }
        cast.reset();
        // The cast query has no ORDER BY, so the order comes from here. std::sort does not keep
        // equal elements in order, which does not matter while the numbers differ.
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.number < b.number; });
        uncast.bindText(1, kDay);
        QStringList characters;
        while (uncast.step() == SQLITE_ROW) {
            characters << uncast.columnText(1) + uncast.columnText(2);
        }
        uncast.reset();
        // A text sort gives number order here because all the uncast numbers, 61 to 80, have two
        // digits.
        characters.sort();
        benchmark::DoNotOptimize(rows.size() + static_cast<size_t>(characters.size()));
    }
}

// Each run moves the crew call 30 minutes, so every crew-call chain has something to follow.
void CrewCallFollowed(benchmark::State& state) {
    sqlite3* database = g_production->database();
    Statement moveCall(database,
                       "UPDATE tblStripBoardDay SET CrewCallTime = ? WHERE StripBoardDayUUID = ?");
    for (auto _ : state) {
        g_laterCall = !g_laterCall;
        // The call is written before the chains are followed, since they are worked out from the
        // day's stored call.
        moveCall.bindText(1, g_laterCall ? QStringLiteral("1970-01-01 07:30:00")
                                         : QStringLiteral("1970-01-01 07:00:00"));
        moveCall.bindText(2, kDay);
        requireWritten(moveCall.step() == SQLITE_DONE);
        moveCall.reset();
        // Only Stored is accepted, so a pass that ended in another outcome is not passed off as a
        // measured save.
        requireWritten(followDayCallTimes(*g_production, kDay) == CastTimeEdit::Stored);
    }
}

// A pass commits twice, once for the call and once for the 60 actor rows together, and works out
// no times.
void BareCrewCallUpdates(benchmark::State& state) {
    sqlite3* database = g_production->database();
    Statement moveCall(database,
                       "UPDATE tblStripBoardDay SET CrewCallTime = ? WHERE StripBoardDayUUID = ?");
    Statement update(database,
                     "UPDATE tblScheduledActor SET ReadyTime = ?, TravelToSetTime = ?, "
                     "HairMakeupTime = ?, CostumeTime = ?, ArrivalTime = ?, "
                     "ReportPickupLeaveTime = ? WHERE ScheduledActorUUID = ?");
    bool later = false;
    for (auto _ : state) {
        later = !later;
        const QString time =
            later ? QStringLiteral("1970-01-01 07:30:00") : QStringLiteral("1970-01-01 07:00:00");
        // The day's call moved as the measured side moves it, in a write of its own.
        moveCall.bindText(1, time);
        moveCall.bindText(2, kDay);
        requireWritten(moveCall.step() == SQLITE_DONE);
        moveCall.reset();
        executeStatement(database, "BEGIN");
        for (int i = 0; i < kCast; ++i) {
            // Parameters 1 to 6 are the time columns, all given the same text; parameter 7 is the
            // row's key.
            for (int column = 1; column <= 6; ++column) {
                update.bindText(column, time);
            }
            update.bindText(7, benchKey("cast", i));
            requireWritten(update.step() == SQLITE_DONE);
            update.reset();
        }
        executeStatement(database, "COMMIT");
    }
}

}  // namespace

// Benchmarks run in the order registered unless told otherwise, so the row cases come before the
// cases that write times.
BENCHMARK(CastRowsBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCastRows)->Unit(benchmark::kMillisecond);
BENCHMARK(CrewCallFollowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewCallUpdates)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Declared before the production, so it is destroyed after it and the folder outlives the open
    // file.
    QTemporaryDir folder;
    std::unique_ptr<Production> production =
        newBenchProduction(folder.filePath(QStringLiteral("cast.tarvo")));
    if (!production) {
        return 1;
    }
    buildDay(*production);
    g_production = production.get();
    // The names must match the registered functions exactly, measured side first and its floor
    // second; 2.0 is the goal for the ratio.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"cast pane rows", "CastRowsBuilt", "BareCastRows", 2.0},
         {"crew call through the cast chains", "CrewCallFollowed", "BareCrewCallUpdates", 2.0}});
    production->closeDatabase();
    return 0;
}
