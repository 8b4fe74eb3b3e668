#include "kestrin/core/repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

bool isMissingContinuityTable(DatabaseObject& owner, const TableDef& table) {
    return table.creation == TableCreation::Continuity && owner.database() &&
           sqlite3_table_column_metadata(owner.database(), "main", table.name, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr) != SQLITE_OK;
}

bool countOfRecordsIsPositive(DatabaseObject& owner, const TableDef& table,
                              const FinderText& finder, const QVariantList& values) {
    const std::optional<qint64> count = integerForQuery(owner, finder, values);
    if (!count) {
        repository_detail::logRetainFailure(owner, table);
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin

namespace kestrin::repository_detail {

QString jsonArrayOfTexts(const QStringList& texts) {
    QString json;
    qsizetype size = 2;
    for (const QString& text : texts) {
        size += text.size() + 3;
    }
    json.reserve(size);
    json += QLatin1Char('[');
    for (const QString& text : texts) {
        if (json.size() > 1) {
            json += QLatin1Char(',');
        }
        appendJsonText(json, text);
    }
    json += QLatin1Char(']');
    return json;
}

void appendJsonText(QString& json, const QString& text) {
    json += QLatin1Char('"');
    const auto escaped = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20;
    };
    if (std::none_of(text.begin(), text.end(), escaped)) {
        json += text;  // a key as keys are made
    } else {
        for (const QChar c : text) {
            if (c.unicode() < 0x20) {
                json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                if (escaped(c)) {
                    json += QLatin1Char('\\');
                }
                json += c;
            }
        }
    }
    json += QLatin1Char('"');
}

namespace {

// A record found alone is loaded through the kept select-by-key statement; more are read in one
// query, not a statement each.
constexpr qsizetype kLoadInOneQueryMinimum = 2;

// Loads the records of these keys with one query, by key. A key missing from the answer (no such
// row, or the query could not run) is left to the caller, which loads it alone as before.
QHash<QString, RecordPtr> loadRecordsForKeys(DatabaseObject& owner, const TableDef& table,
                                             const QStringList& keys) {
    QHash<QString, RecordPtr> loaded;
    if (keys.size() < kLoadInOneQueryMinimum || !table.selectRowsByKeysSql ||
        !*table.selectRowsByKeysSql) {
        return loaded;
    }
    Statement* statement = owner.keptQuery(table, table.selectRowsByKeysSql);
    if (!statement) {
        return loaded;
    }
    statement->bindText(1, jsonArrayOfTexts(keys));
    loaded.reserve(keys.size());
    int result;
    while ((result = statement->step()) == SQLITE_ROW) {
        RecordPtr record = table.create();
        record->loadFromRow(*statement, owner);
        loaded.insert(record->key(), record);
    }
    if (result != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(owner.database()));
    }
    statement->reset();
    return loaded;
}

}  // namespace

void logRetainFailure(DatabaseObject& owner, const TableDef& table) {
    if (isMissingContinuityTable(owner, table)) {
        return;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error retain%1s:'%2'")
               .arg(QString::fromLatin1(table.className), sqliteMessage(owner.database()));
}

Statement* preparedQuery(DatabaseObject& owner, const TableDef& table, const Query& query,
                         Statement& own) {
    const bool constant = query.constantSql() && *query.constantSql();
    Statement* kept = constant ? owner.keptQuery(table, query.constantSql()) : nullptr;
    const QByteArray built = kept || constant ? QByteArray() : query.builtSql().toUtf8();
    const std::string_view text = constant ? std::string_view(query.constantSql())
                                           : std::string_view(built.constData(), built.size());
    if (!kept && (text.empty() || !own.prepare(owner.database(), text))) {
        logRetainFailure(owner, table);
        return nullptr;
    }
    Statement& statement = kept ? *kept : own;
    bindValues(statement, query.values());
    return &statement;
}

void retainKeys(DatabaseObject& owner, const TableDef& table, const Query& query,
                const std::function<void(const RecordPtr&)>& accept) {
    // The key of one record (queryForKey) is read with its row: one statement, not two.
    if (query.constantSql() && query.constantSql() == table.selectKeyByKeySql &&
        table.selectRowSql && *table.selectRowSql) {
        retainRows(owner, table, Query::catalogueText(table.selectRowSql, query.values()), accept);
        return;
    }
    RecordCache& cache = owner.cache(table);
    Statement own;
    Statement* prepared = preparedQuery(owner, table, query, own);
    if (!prepared) {
        cache.flushUnretained();
        return;
    }
    Statement& statement = *prepared;
    // The keys are read first, each with its cached record (one look-up), and the records not
    // cached yet are then loaded together.
    std::vector<std::pair<QString, RecordPtr>> rows;
    QStringList uncached;
    QSet<QString> seenUncached;
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        QString key = statement.columnText(0);
        RecordPtr record = cache.find(key);
        if (!record && !seenUncached.contains(key)) {
            seenUncached.insert(key);
            uncached.append(key);
        }
        rows.emplace_back(std::move(key), std::move(record));
    }
    if (result != SQLITE_DONE) {
        logRetainFailure(owner, table);
    }
    statement.reset();
    QHash<QString, RecordPtr> loaded = loadRecordsForKeys(owner, table, uncached);
    for (auto& [key, record] : rows) {
        // A key read twice is cached by the time it comes again.
        if (!record && !(record = cache.find(key))) {
            record = loaded.take(key);
            if (!record) {
                record = table.create();
                record->loadFromPrimaryKey(key, owner);
            }
            if (record->deletedFlagValue() == 0) {
                cache.append(record);
            }
        }
        if (record->deletedFlagValue() == 0) {
            accept(record);
        }
    }
    cache.flushUnretained();
}

void queryKeys(DatabaseObject& owner, const TableDef& table, const Query& query,
               const std::function<void(const QString&)>& accept) {
    Statement statement;
    const QByteArray text =
        query.constantSql() ? QByteArray(query.constantSql()) : query.builtSql().toUtf8();
    if (!statement.prepare(owner.database(), std::string_view(text.constData(), text.size()))) {
        logRetainFailure(owner, table);
        return;
    }
    bindValues(statement, query.values());
    while (statement.step() == SQLITE_ROW) {
        accept(statement.columnText(0));
    }
}

void releaseRecord(DatabaseObject& owner, const RecordPtr& record, bool alsoDeleting) {
    if (!record) {
        return;
    }
    RecordCache& cache = owner.cache(record->table());
    const RecordPtr cached = cache.find(record->key());
    // A list may hold an older object of a key that left the cache and was loaded again since;
    // its use was never counted on the new object, so only the cached object itself is released.
    if (cached != record) {
        return;
    }
    // The list's retain counted its use on this very object.
    Q_ASSERT_X(cached->userCount() >= 1, "releaseRecord",
               "a cached record is given back only by a list that retained it");
    if (cached->userCount() < 2 || alsoDeleting) {
        cache.remove(cached);
    } else {
        cached->setUserCount(cached->userCount() - 1);
    }
}

}  // namespace kestrin::repository_detail
