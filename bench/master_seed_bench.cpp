// Creating and seeding a new master preferences file, against a bare loop of as many prepared
// inserts into a new file, committed once, on the same machine in the same run. The "ratio"
// counter of the seeding case is its time over the baseline's (goal: at most 2).

#include "kestrin/core/master_data.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <string>

namespace {

const QString kUser = QStringLiteral("7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90");

double g_baselineSeconds = 0.0;
int g_rowsOfANewFile = 0;

// Rows in every table of the file.
int countRows(const QString& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                       "'sqlite_%'",
                       -1, &tables, nullptr);
    int rows = 0;
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string sql = std::string("SELECT COUNT(*) FROM ") +
                                reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &count, nullptr);
        if (sqlite3_step(count) == SQLITE_ROW) {
            rows += sqlite3_column_int(count, 0);
        }
        sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
    sqlite3_close(database);
    return rows;
}

// Opens a new master file in a fresh folder; gives the file's path.
QString createMasterFile(const QTemporaryDir& folder) {
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, folder.path());
    auto masterData = kestrin::MasterData::open(kUser);
    masterData->closeDatabase();
    return kestrin::MasterData::masterDatabaseFileLocation();
}

void BM_BarePreparedInserts(benchmark::State& state) {
    if (g_rowsOfANewFile == 0) {
        QTemporaryDir folder;
        g_rowsOfANewFile = countRows(createMasterFile(folder));
    }
    double total = 0.0;
    for (auto _ : state) {
        QTemporaryDir folder;
        const auto start = std::chrono::steady_clock::now();
        sqlite3* database = nullptr;
        sqlite3_open(folder.filePath(QStringLiteral("bare.db")).toUtf8().constData(), &database);
        sqlite3_exec(database,
                     "CREATE TABLE tblBare (BareUUID varchar(36) primary key, Title varchar(100) "
                     "not null default '', SortOrder integer not null default 0)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO tblBare VALUES (?,?,?)", -1, &insert, nullptr);
        for (int row = 0; row < g_rowsOfANewFile; ++row) {
            const std::string key = "00000000-0000-4000-8000-" + std::to_string(100000000000 + row);
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "Title", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, row);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_baselineSeconds = total / static_cast<double>(state.iterations());
    state.counters["rows"] = g_rowsOfANewFile;
}
BENCHMARK(BM_BarePreparedInserts)->Unit(benchmark::kMillisecond);

void BM_CreateAndSeedMasterFile(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        QTemporaryDir folder;
        const auto start = std::chrono::steady_clock::now();
        createMasterFile(folder);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double seconds = total / static_cast<double>(state.iterations());
    if (g_baselineSeconds > 0.0) {
        state.counters["ratio"] = seconds / g_baselineSeconds;
    }
}
BENCHMARK(BM_CreateAndSeedMasterFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kestrin::UserDefaults::setPathOverride(QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, QString());
    return 0;
}
