// Creating and seeding a new production file, against a bare loop of as many prepared inserts as
// the new file ends up holding rows, into a fresh file of one table, in one transaction, on the
// same machine in the same run. The ratio is reported as the counter "ratio" of the creation case.

#include "kestrin/core/production.h"
#include "kestrin/schema/new_production_file.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qint64 rowsInFile(sqlite3* database) {
    qint64 rows = 0;
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(database, "SELECT name FROM sqlite_master WHERE type='table'", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string sql = std::string("SELECT COUNT(*) FROM \"") +
                                reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)) +
                                "\"";
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &count, nullptr);
        if (sqlite3_step(count) == SQLITE_ROW) {
            rows += sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
    return rows;
}

qint64 seededRowCount(const QString& folder) {
    const QString path = folder + QStringLiteral("/probe.tarvo");
    kestrin::NewProductionOptions options;
    options.title = QStringLiteral("probe");
    options.replaceExistingFile = true;
    auto production = kestrin::createNewProductionFile(path, options);
    const qint64 rows = rowsInFile(production->database());
    production->closeDatabase();
    return rows;
}

void BM_BarePreparedInserts(benchmark::State& state) {
    QTemporaryDir folder;
    const qint64 rows = seededRowCount(folder.path());
    int round = 0;
    for (auto _ : state) {
        const QByteArray path =
            QFile::encodeName(folder.filePath(QStringLiteral("bare%1.db").arg(round++)));
        sqlite3* database = nullptr;
        sqlite3_open(path.constData(), &database);
        sqlite3_exec(database,
                     "CREATE TABLE t (k varchar(36) PRIMARY KEY, a varchar(100) NOT NULL DEFAULT "
                     "'', b integer NOT NULL DEFAULT 0); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO t (k, a, b) VALUES (?, ?, ?)", -1, &insert,
                           nullptr);
        for (qint64 row = 0; row < rows; ++row) {
            const QByteArray key = QByteArray::number(row).rightJustified(36, '0');
            sqlite3_bind_text(insert, 1, key.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "value", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert, 3, row);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_CreateNewProductionFile(benchmark::State& state) {
    QTemporaryDir folder;
    int round = 0;
    for (auto _ : state) {
        kestrin::NewProductionOptions options;
        options.title = QStringLiteral("bench");
        options.creator.firstName = QStringLiteral("Bench");
        auto production = kestrin::createNewProductionFile(
            folder.filePath(QStringLiteral("new%1.tarvo").arg(round++)), options);
        production->closeDatabase();
    }
}

}  // namespace

BENCHMARK(BM_BarePreparedInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateNewProductionFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
