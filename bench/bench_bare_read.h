// The bare read a benchmark's floor is made of: a plain statement stepped over every row, each
// column read.

#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace tarvo::bench {

// Steps `sql` with `values` bound in turn over every row, reading each column; answers the rows.
inline int readBare(sqlite3* database, const char* sql, const QList<QByteArray>& values = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        qFatal("a bare read does not compile: %s", sqlite3_errmsg(database));
    }
    for (int index = 0; index < values.size(); ++index) {
        sqlite3_bind_text(statement, index + 1, values[index].constData(),
                          int(values[index].size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

}  // namespace tarvo::bench
