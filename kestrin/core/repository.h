// The standard repository operations of every record class, written once over the record engine:
// find in the cache, retain from a query into a caller list (counting one use per list), get one
// record without keeping it, release, and flush. Domain finders build a Query and end in retain().
//
// A caller list is a std::vector of shared records that the caller owns; a record counts one use
// for each caller list that holds it and leaves the cache when no list holds it any more.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/record.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kestrin {

class Statement;

template <class R>
using RecordList = std::vector<std::shared_ptr<R>>;

// A query that selects record keys (the first result column); its values are bound in order, as
// text or as integer by their type, never written into the text. A constant text (a finder text or
// a statement text of the catalogue) stays prepared on its database object; a text built for one
// call is prepared for that call alone.
class Query {
public:
    Query(const FinderText& finder, QVariantList values = {})
        : m_constantSql(finder.sql()), m_values(std::move(values)) {}
    static Query built(QString sql, QVariantList values = {}) {
        Query query;
        query.m_builtSql = std::move(sql);
        query.m_values = std::move(values);
        return query;
    }
    // A statement text of the catalogue (TableDef): constant like a finder text.
    static Query catalogueText(const char* sql, QVariantList values = {}) {
        Query query;
        query.m_constantSql = sql;
        query.m_values = std::move(values);
        return query;
    }

    const char* constantSql() const { return m_constantSql; }
    const QString& builtSql() const { return m_builtSql; }
    const QVariantList& values() const { return m_values; }

private:
    Query() = default;
    const char* m_constantSql = nullptr;
    QString m_builtSql;
    QVariantList m_values;
};

// Whether the table is one of the continuity tables and the file has none by that name: such a
// file has no rows of it, so its finders answer none without logging an error.
bool isMissingContinuityTable(DatabaseObject& owner, const TableDef& table);

// Whether the finder's count of the table's rows is 1 or more; no, with the table's retain failure
// logged (nothing for a continuity table the file lacks), when it can't be taken.
bool countOfRecordsIsPositive(DatabaseObject& owner, const TableDef& table,
                              const FinderText& finder, const QVariantList& values);

namespace repository_detail {

// The texts as a JSON array of strings, for json_each: quotes, backslashes and control characters
// escaped, everything else as it is.
QString jsonArrayOfTexts(const QStringList& texts);
// Appends the text as one JSON string, quoted and escaped the same way.
void appendJsonText(QString& json, const QString& text);

// Logs "Error retain<plural>:'<SQLite message>'": a retain's query failed. Nothing is logged for a
// continuity table the file does not have.
void logRetainFailure(DatabaseObject& owner, const TableDef& table);

// The query's statement with its values bound: kept on the owner for a constant text, else
// prepared into `own`. Null, with the retain failure logged, when it can't be prepared.
Statement* preparedQuery(DatabaseObject& owner, const TableDef& table, const Query& query,
                         Statement& own);

// Runs the query and hands each live record of its keys to `accept`, loading and caching records
// that are not cached yet. Logs "Error retain<plural>:'%s'" when the query can't be prepared.
void retainKeys(DatabaseObject& owner, const TableDef& table, const Query& query,
                const std::function<void(const RecordPtr&)>& accept);

void releaseRecord(DatabaseObject& owner, const RecordPtr& record, bool alsoDeleting);

// Runs the query and hands each of its keys to `accept`, without the cache. Logs
// "Error retain<plural>:'%s'" when the query can't be prepared.
void queryKeys(DatabaseObject& owner, const TableDef& table, const Query& query,
               const std::function<void(const QString&)>& accept);

// What a retain does with each record it reads: a record the list holds already is passed over,
// any other counts one use and joins the list. A retain hands over the cache's one object of each
// key, so the records it adds are told apart by identity; those the list held before, which may be
// other objects of the same keys, by key.
template <class R>
class RetainInto {
public:
    explicit RetainInto(RecordList<R>& list) : m_list(list) {
        m_heldKeys.reserve(static_cast<qsizetype>(list.size()));
        for (const auto& record : list) {
            if (record) {
                m_heldKeys.insert(record->key());
            }
        }
    }
    void operator()(const RecordPtr& record) {
        // One look-up: an object added already leaves the set as it was.
        const qsizetype before = m_added.size();
        m_added.insert(record.get());
        if (m_added.size() == before ||
            (!m_heldKeys.isEmpty() && m_heldKeys.contains(record->key()))) {
            return;
        }
        record->setUserCount(record->userCount() + 1);
        m_list.push_back(std::static_pointer_cast<R>(record));
    }

private:
    RecordList<R>& m_list;
    QSet<QString> m_heldKeys;
    QSet<const Record*> m_added;
};

}  // namespace repository_detail

// The cached record with that key, or none.
template <class R>
std::shared_ptr<R> recordForUUID(DatabaseObject& owner, const QString& key) {
    return std::static_pointer_cast<R>(owner.cache(R::tableDef()).find(key));
}

// Whether the list holds a record with that key.
template <class R>
bool listContainsUUID(const RecordList<R>& list, const QString& key) {
    for (const auto& record : list) {
        if (record && record->key() == key) {
            return true;
        }
    }
    return false;
}

// Retains the live records of the query's keys into the list, one use each; a record the list
// holds already is not counted again.
template <class R>
void retainRecords(DatabaseObject& owner, RecordList<R>& list, const Query& query) {
    repository_detail::RetainInto<R> into(list);
    repository_detail::retainKeys(owner, R::tableDef(), query, std::ref(into));
}

// Retains every live row of the table.
template <class R>
void retainRecordsAll(DatabaseObject& owner, RecordList<R>& list) {
    retainRecords(owner, list, Query::catalogueText(R::tableDef().selectKeysSql));
}

inline Query queryForKey(const TableDef& table, const QString& key) {
    return Query::catalogueText(table.selectKeyByKeySql, {key});
}

// Gives back the uses of the list's records (dropping them from the cache when alsoDeleting).
// The caller empties its list itself.
template <class R>
void releaseRecords(DatabaseObject& owner, const RecordList<R>& list, bool alsoDeleting) {
    for (const auto& record : list) {
        repository_detail::releaseRecord(owner, record, alsoDeleting);
    }
}

// The live record of the key, one use owned by the caller.
template <class R>
std::shared_ptr<R> retainRecordForUUID(DatabaseObject& owner, const QString& key) {
    RecordList<R> list;
    retainRecords(owner, list, queryForKey(R::tableDef(), key));
    return list.empty() ? nullptr : list.front();
}

// The cached record, or the live row's record without keeping it in the cache; none for an empty
// key.
template <class R>
std::shared_ptr<R> getRecordForUUID(DatabaseObject& owner, const QString& key) {
    if (key.isEmpty()) {
        return nullptr;
    }
    if (auto cached = recordForUUID<R>(owner, key)) {
        return cached;
    }
    RecordList<R> list;
    retainRecords(owner, list, queryForKey(R::tableDef(), key));
    auto record = list.empty() ? nullptr : list.front();
    releaseRecords(owner, list, false);  // the caller keeps the object, not a use of it
    return record;
}

// Drops the owner's cached records of R that no one holds a use of (those added since the last
// flush), so that a later fetch reads them from the file again.
template <class R>
void flushUnretainedRecords(DatabaseObject& owner) {
    owner.cache(R::tableDef()).flushUnretained();
}

// Loads a record by key without the cache; without a row the
// record has its defaults and the key.
template <class R>
std::shared_ptr<R> loadRecord(DatabaseObject& owner, const QString& key) {
    auto record = std::make_shared<R>();
    record->loadFromPrimaryKey(key, owner);
    return record;
}

// The `retainDeleted...` finders: a fresh record for each key of the query (soft-deleted rows),
// read past the cache and never put into it, each counted as one use and appended without a
// duplicate test. Giving them back through releaseRecords changes no cache.
template <class R>
void retainDeletedRecords(DatabaseObject& owner, RecordList<R>& list, const Query& query) {
    repository_detail::queryKeys(owner, R::tableDef(), query, [&](const QString& key) {
        auto record = loadRecord<R>(owner, key);
        record->setUserCount(1);
        list.push_back(std::move(record));
    });
}

// Adds a record the caller has just inserted to its cache, holding one use for the caller, so that
// later look-ups by key find this same object.
template <class R>
void addInsertedRecord(DatabaseObject& owner, const std::shared_ptr<R>& record) {
    if (owner.cache(R::tableDef()).append(record)) {
        record->setUserCount(record->userCount() + 1);
    }
}

// A caller list that gives its uses back when it goes out of scope: the scoped form of a retain
// paired with its release. Finders that fill a RecordList take list(); the records stay valid
// (and cached while another list holds them) after the release.
template <class R>
class RetainedRecords {
public:
    explicit RetainedRecords(DatabaseObject& owner) : m_owner(&owner) {}
    RetainedRecords(DatabaseObject& owner, const Query& query) : m_owner(&owner) { retain(query); }
    // Takes over a list whose uses were counted already.
    RetainedRecords(DatabaseObject& owner, RecordList<R> retained)
        : m_owner(&owner), m_records(std::move(retained)) {}
    ~RetainedRecords() { release(); }
    RetainedRecords(const RetainedRecords&) = delete;
    RetainedRecords& operator=(const RetainedRecords&) = delete;
    RetainedRecords(RetainedRecords&& other) noexcept
        : m_owner(other.m_owner), m_records(std::move(other.m_records)) {
        other.m_records.clear();
    }
    RetainedRecords& operator=(RetainedRecords&& other) noexcept {
        if (this != &other) {
            release();
            m_owner = other.m_owner;
            m_records = std::move(other.m_records);
            other.m_records.clear();
        }
        return *this;
    }

    void retain(const Query& query) { retainRecords(*m_owner, m_records, query); }
    void retainAll() { retainRecordsAll(*m_owner, m_records); }
    // Gives the uses back now (dropping the records from the cache when alsoDeleting) and
    // empties the list.
    void release(bool alsoDeleting = false) {
        releaseRecords(*m_owner, m_records, alsoDeleting);
        m_records.clear();
    }

    RecordList<R>& list() { return m_records; }
    const RecordList<R>& list() const { return m_records; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    const std::shared_ptr<R>& operator[](size_t index) const { return m_records[index]; }
    const std::shared_ptr<R>& front() const { return m_records.front(); }

private:
    DatabaseObject* m_owner;
    RecordList<R> m_records;
};

// Soft-deletes every record of the list under the delete group, stopping at the first write that
// fails, and gives the uses back dropping the records from the cache, so that later reads load the
// rows as they are (also when the caller's transaction then rolls the deletes back). Gives whether
// every delete was written.
template <class R>
bool deleteRecordsWithGroupUUID(RetainedRecords<R>& records, const QString& deleteGroupUUID) {
    bool written = true;
    for (const auto& record : records) {
        if (!record->deleteFromDatabaseWithGroupUUID(deleteGroupUUID)) {
            written = false;
            break;
        }
    }
    records.release(true);
    return written;
}

}  // namespace kestrin
