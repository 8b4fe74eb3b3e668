// Plain baselines for the file-creation benchmarks: as many bare prepared inserts as a new file
// holds rows, alone or after creating the same tables and indexes with bare statements, each in
// one transaction on a fresh file.

#pragma once

#include "kestrin/schema/catalogue.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <QByteArray>
#include <QString>
#include <string>

namespace tarvo::bench {

// Rows in every table of a file.
inline qint64 rowsInFile(const QString& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                       "'sqlite_%'",
                       -1, &tables, nullptr);
    qint64 rows = 0;
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string sql = std::string("SELECT COUNT(*) FROM ") +
                                reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &count, nullptr);
        if (sqlite3_step(count) == SQLITE_ROW) {
            rows += sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
    sqlite3_close(database);
    return rows;
}

// Creates every table of the kind that a new file gets (all its columns) and its indexes.
inline void createBareSchema(sqlite3* database, kestrin::DatabaseKind kind) {
    for (const kestrin::TableDef* table : kestrin::catalogue::tablesOf(kind)) {
        if (table->creation == kestrin::TableCreation::Continuity) {
            continue;
        }
        std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table->name + " (";
        for (size_t i = 0; i < table->fileColumns.size(); ++i) {
            sql += std::string(i ? ", " : "") + table->fileColumns[i].name + " " +
                   table->fileColumns[i].declaration;
        }
        sql += ")";
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        for (const kestrin::IndexDef& index : table->indexes) {
            sqlite3_exec(database, index.sql, nullptr, nullptr, nullptr);
        }
    }
}

// `rows` prepared inserts into one table of a fresh file, committed once; with `kind` set, after
// creating that database's tables and indexes in the same transaction.
inline void bareFile(const QString& path, qint64 rows, const kestrin::DatabaseKind* kind) {
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    if (kind) {
        createBareSchema(database, *kind);
    }
    sqlite3_exec(database,
                 "CREATE TABLE bare (k varchar(36) PRIMARY KEY, a varchar(100) NOT NULL DEFAULT "
                 "'', b integer NOT NULL DEFAULT 0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO bare (k, a, b) VALUES (?, ?, ?)", -1, &insert,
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

// Runs `measured` (the creation of a new `kind` file, registered as `name`) against the two
// baselines for a file of `rows` rows, and prints both ratios under `label`. The goal (at most 2x)
// is against the bare schema and inserts; the bare inserts alone show what the schema costs.
inline int runAgainstBaselines(int argc, char** argv, kestrin::DatabaseKind kind, qint64 rows,
                               const char* name, const char* label,
                               void (*measured)(benchmark::State&)) {
    auto baseline = [rows, kind](bool withSchema, const char* prefix) {
        return [rows, kind, withSchema, prefix](benchmark::State& state) {
            QTemporaryDir folder;
            int round = 0;
            for (auto _ : state) {
                bareFile(folder.filePath(QStringLiteral("%1%2.db").arg(prefix).arg(round++)), rows,
                         withSchema ? &kind : nullptr);
            }
            state.counters["rows"] = static_cast<double>(rows);
        };
    };
    benchmark::RegisterBenchmark("BarePreparedInserts", baseline(false, "bare"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSchemaAndInserts", baseline(true, "schema"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name, measured)->Unit(benchmark::kMillisecond);
    const std::string prefix(label);
    const std::string withSchema = prefix + " / bare schema and inserts";
    const std::string alone = prefix + " / bare inserts alone";
    runAndPrintRatios(argc, argv,
                      {{withSchema.c_str(), name, "BareSchemaAndInserts", 2.0},
                       {alone.c_str(), name, "BarePreparedInserts"}});
    return 0;
}

}  // namespace tarvo::bench
