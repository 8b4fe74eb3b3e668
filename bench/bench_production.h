// A new production file for a benchmark, with its creator (the file owner) as the current user,
// as a production opened by its owner would have; newBenchProductionFile gives the file alone,
// with no current user, as the data-layer benchmarks measure it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"

#include <sqlite3.h>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

inline std::unique_ptr<kestrin::Production> newBenchProductionFile(const QString& path) {
    kestrin::NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    return kestrin::createNewProductionFile(path, options);
}

// The file owner made the production's current user, which keeps the owner's use of the record.
inline void makeOwnerCurrent(kestrin::Production& production) {
    kestrin::RecordList<kestrin::Participant> people;
    kestrin::retainRecordsAll(production, people);
    kestrin::RecordList<kestrin::Participant> others;
    for (const auto& person : people) {
        if (person->fileOwnerFlag() == 1 && !production.currentUser()) {
            production.setCurrentUser(person);
        } else {
            others.push_back(person);
        }
    }
    kestrin::releaseRecords(production, others, false);
}

inline std::unique_ptr<kestrin::Production> newBenchProduction(const QString& path) {
    std::unique_ptr<kestrin::Production> production = newBenchProductionFile(path);
    if (production) {
        makeOwnerCurrent(*production);
    }
    return production;
}

// A write a benchmark needs: going on without it would measure something else, so it stops there.
inline void requireWritten(bool written) {
    if (!written) {
        qFatal("a benchmark write failed");
    }
}

// A row's key: "<kind>-<number>".
inline QString benchKey(const char* kind, int number) {
    return QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(number);
}

// Inserts `count` rows through one statement, row `index` binding the texts `values(index)` in
// order.
inline void insertBenchRows(sqlite3* database, const char* sql, int count,
                            const std::function<QStringList(int)>& values) {
    kestrin::Statement statement(database, sql);
    for (int index = 0; index < count; ++index) {
        const QStringList row = values(index);
        for (int column = 0; column < row.size(); ++column) {
            statement.bindText(column + 1, row[column]);
        }
        requireWritten(statement.step() == SQLITE_DONE);
        statement.reset();
    }
}

// Runs one statement of a benchmark's fixture with its values bound (integers as integers, the
// rest as text); a write that fails stops the benchmark.
inline void runBound(sqlite3* database, const char* sql, const QVariantList& values) {
    kestrin::Statement statement(database, sql);
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].typeId() == QMetaType::Int) {
            statement.bindInteger(i + 1, values[i].toInt());
        } else {
            statement.bindText(i + 1, values[i].toString());
        }
    }
    requireWritten(statement.step() == SQLITE_DONE);
}
