// The record engine against bare prepared-statement loops on the same file in the same run:
// inserting, loading and saving 100,000 settings, and retaining 10,000 cached settings by key.
// Prints the two ratios at the end (goals: at most 1.3x and 2x).

#include "bench_production.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/setting.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// The labels in main spell out 100,000 and 10,000 as fixed text, so a change to either count needs
// the matching labels changed too.
constexpr int kRecordCount = 100000;
constexpr int kRetainCount = 10000;

// A database of its own in a temporary folder. The destructor body closes the connection before
// the members go, so the folder is removed only after SQLite has let go of the file.
struct BenchFile {
    QTemporaryDir folder;
    sqlite3* database = nullptr;

    BenchFile() {
        const QByteArray path = folder.filePath(QStringLiteral("bench.db")).toUtf8();
        sqlite3_open(path.constData(), &database);
        executeStatement(database, tables::tblSetting.createSql);
        // The bare loops write to tblSetting alone; this second table is there for the engine's
        // side.
        executeStatement(database, tables::tblDataChangeLog.createSql);
    }
    ~BenchFile() { sqlite3_close(database); }
};

// Makes the keys ahead of the measured work, so that neither side's time includes generating
// 100,000 UUIDs.
QStringList makeKeys(int count) {
    QStringList keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i) {
        keys << stringWithUUID();
    }
    return keys;
}

// Each iteration starts from a new, empty database, so the inserts meet no earlier rows and each
// iteration does the same work. Building the file and the keys is kept off the clock.
void EngineInsertLoadSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BenchFile file;
        auto production = Production::placeholderWithDatabase(file.database);
        const QStringList keys = makeKeys(kRecordCount);
        state.ResumeTiming();

        // One transaction spans all 100,000 inserts and 100,000 saves. Without it SQLite would
        // commit each write by itself, and the cost of those commits would drown the difference
        // between the engine and the bare loop.
        executeStatement(file.database, "BEGIN");
        for (const QString& key : keys) {
            Setting setting;
            setting.setSettingUUID(key);
            setting.setProductionUUID(QStringLiteral("production"));
            setting.setSettingKey(QStringLiteral("tarvoSetting"));
            setting.setSettingValue(QStringLiteral("value"));
            requireWritten(setting.insertIntoDatabase(*production, false));
        }
        for (const QString& key : keys) {
            // A new object for each key, so nothing set during the insert loop is carried into the
            // load.
            Setting setting;
            setting.loadFromPrimaryKey(key, *production);
            // Differs from the inserted "value", so the save has a real change to store, matching
            // the bare UPDATE.
            setting.setSettingValue(QStringLiteral("changed"));
            requireWritten(setting.save());
            benchmark::DoNotOptimize(setting.settingKey());
        }
        executeStatement(file.database, "COMMIT");

        state.PauseTiming();
        // SQLite refuses to close a connection that still has unfinalized statements, so this must
        // come before the BenchFile goes out of scope. It is untimed because it is cleanup, not
        // record work.
        production->finalizeAllStatements();
        state.ResumeTiming();
    }
}

void BareInsertLoadSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BenchFile file;
        const QStringList keys = makeKeys(kRecordCount);
        state.ResumeTiming();

        executeStatement(file.database, "BEGIN");
        {
            // Prepared once and reused for every key, which makes this the floor: only binding,
            // stepping and resetting remain per row. The enclosing block ends all three statements
            // before the COMMIT and before the connection closes.
            Statement insert(file.database,
                             "INSERT INTO tblSetting (SettingUUID,DeletedFlag,ProductionUUID,"
                             "SettingKey,SettingValue) VALUES (?,?,?,?,?)");
            for (const QString& key : keys) {
                insert.bindText(1, key);
                insert.bindInteger(2, 0);
                insert.bindText(3, QStringLiteral("production"));
                insert.bindText(4, QStringLiteral("tarvoSetting"));
                insert.bindText(5, QStringLiteral("value"));
                insert.step();
                // A stepped statement must be reset before SQLite accepts new bindings for the
                // next key.
                insert.reset();
            }
            Statement select(file.database,
                             "SELECT DeletedFlag,ProductionUUID,SettingKey,SettingValue FROM "
                             "tblSetting WHERE SettingUUID=?");
            Statement update(file.database,
                             "UPDATE tblSetting SET SettingValue=? WHERE SettingUUID=?");
            for (const QString& key : keys) {
                select.bindText(1, key);
                if (select.step() == SQLITE_ROW) {
                    // Column numbers count from 0, while bound parameters count from 1. The reads
                    // fetch the values the engine's load would need; the key is already known and
                    // is not selected.
                    benchmark::DoNotOptimize(select.columnInteger(0));
                    benchmark::DoNotOptimize(select.columnText(1));
                    benchmark::DoNotOptimize(select.columnText(2));
                    benchmark::DoNotOptimize(select.columnText(3));
                }
                select.reset();
                update.bindText(1, QStringLiteral("changed"));
                update.bindText(2, key);
                update.step();
                update.reset();
            }
        }
        executeStatement(file.database, "COMMIT");
    }
}

// Shared setup for the retain benchmarks: 10,000 stored settings, all held in memory. Members are
// destroyed in reverse order, so the holder goes before the production, and the database closes
// last.
struct RetainFixture {
    BenchFile file;
    std::unique_ptr<Production> production;
    // Keeps every record retained for the fixture's whole life, so a benchmark releasing its own
    // list does not give up the last hold on them.
    RecordList<Setting> holder;

    RetainFixture() {
        production = Production::placeholderWithDatabase(file.database);
        executeStatement(file.database, "BEGIN");
        for (int i = 0; i < kRetainCount; ++i) {
            Setting setting;
            setting.setSettingKey(QStringLiteral("key %1").arg(i));
            requireWritten(setting.insertIntoDatabase(*production, true));
        }
        executeStatement(file.database, "COMMIT");
        retainRecordsAll(*production, holder);  // every record cached
    }
    ~RetainFixture() { production->finalizeAllStatements(); }
};

// The fixture is built before the loop, so its inserts and first load are not timed.
void EngineRetainCached(benchmark::State& state) {
    RetainFixture fixture;
    for (auto _ : state) {
        RecordList<Setting> list;
        retainRecordsAll(*fixture.production, list);
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        // Gives back this iteration's holds; otherwise they would pile up from one iteration to
        // the next.
        releaseRecords(*fixture.production, list, false);
        state.ResumeTiming();
    }
}

// Reads every column of each row the statement gives, as the engine's load does.
void readSettingRows(Statement& select) {
    // Leaves the statement stepped to its end, so a caller that reuses it has to reset it.
    while (select.step() == SQLITE_ROW) {
        benchmark::DoNotOptimize(select.columnText(0));
        benchmark::DoNotOptimize(select.columnInteger(1));
        benchmark::DoNotOptimize(select.columnText(2));
        benchmark::DoNotOptimize(select.columnText(3));
        benchmark::DoNotOptimize(select.columnText(4));
    }
}

void BareSelectRows(benchmark::State& state) {
    RetainFixture fixture;
    for (auto _ : state) {
        // Prepared anew in each iteration, so this floor includes the preparation, unlike
        // BareSelectEachByKey.
        Statement select(fixture.file.database,
                         "SELECT SettingUUID,DeletedFlag,ProductionUUID,SettingKey,SettingValue "
                         "FROM tblSetting");
        readSettingRows(select);
    }
}

// One keyed retain per record, every one found in the cache, against one reused keyed SELECT.
void EngineRetainEachByKey(benchmark::State& state) {
    RetainFixture fixture;
    for (auto _ : state) {
        RecordList<Setting> list;
        // Sized up front, so growing the list does not count against the keyed retains.
        list.reserve(fixture.holder.size());
        for (const auto& cached : fixture.holder) {
            list.push_back(retainRecordForUUID<Setting>(*fixture.production, cached->key()));
        }
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        releaseRecords(*fixture.production, list, false);
        state.ResumeTiming();
    }
}

void BareSelectEachByKey(benchmark::State& state) {
    RetainFixture fixture;
    // Declared after the fixture, so it is destroyed first, while the connection is still open.
    Statement select(fixture.file.database,
                     "SELECT SettingUUID,DeletedFlag,ProductionUUID,SettingKey,SettingValue "
                     "FROM tblSetting WHERE SettingUUID=?");
    for (auto _ : state) {
        for (const auto& cached : fixture.holder) {
            select.bindText(1, cached->key());
            readSettingRows(select);
            select.reset();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The names must equal those given to runAndPrintRatios. The fixed iteration count makes the
    // library report "BareInsertLoadSave/iterations:3", and the reporter cuts that at the slash
    // before storing the time.
    benchmark::RegisterBenchmark("BareInsertLoadSave", BareInsertLoadSave)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EngineInsertLoadSave", EngineInsertLoadSave)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSelectRows", BareSelectRows)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EngineRetainCached", EngineRetainCached)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSelectEachByKey", BareSelectEachByKey)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EngineRetainEachByKey", EngineRetainEachByKey)
        ->Unit(benchmark::kMillisecond);
    // With bare at 300 ms and the engine at 360 ms in every round, the first line shows 1.20x and
    // "met"; at 420 ms it shows 1.40x and "MISSED". The third entry has no goal, so its ratio is
    // printed without a verdict. A name that matches no benchmark gives "not measured".
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"engine / bare insert+load+save of 100,000 settings", "EngineInsertLoadSave",
          "BareInsertLoadSave", 1.3},
         {"retain 10,000 cached settings / bare SELECT", "EngineRetainCached", "BareSelectRows",
          2.0},
         {"retain 10,000 cached settings one key at a time / bare keyed SELECT",
          "EngineRetainEachByKey", "BareSelectEachByKey"}});
    // A missed goal does not change the exit code; the verdict is only in the printed lines.
    return 0;
}
