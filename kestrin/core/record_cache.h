// The record cache of one table on a database object: the shared record objects of that table,
// at most one per key, in the order they were added. Lookup by key is a hash lookup; the order is
// kept in a list so that removal anywhere is cheap and callers may sort it in place.

#pragma once

#include "kestrin/core/record.h"

#include <QHash>
#include <QString>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

namespace kestrin {

class RecordCache {
public:
    using List = std::list<RecordPtr>;

    RecordPtr find(const QString& key) const;
    bool contains(const QString& key) const { return m_index.contains(key); }
    // Appends the record unless one with its key is cached already; gives whether it was added.
    bool append(const RecordPtr& record);
    // The cached record of the key, else the record `make` gives for it, appended (none when it
    // gives null), with one look-up of the key. `make` must not change this cache.
    template <class Make>
    RecordPtr findOrAppend(const QString& key, Make&& make) {
        const qsizetype before = m_index.size();
        List::iterator& slot = m_index[key];
        if (m_index.size() == before) {
            return *slot;
        }
        RecordPtr record = make();
        if (!record) {
            m_index.remove(key);
            return record;
        }
        m_records.push_back(record);
        slot = std::prev(m_records.end());
        m_addedSinceFlush.push_back(record);
        return record;
    }
    // Removes this very object (not another object with the same key).
    void remove(const RecordPtr& record);
    void clear();
    // Drops every record whose use count is below 1. Counts only fall below 1 on records added
    // since the last flush (a release removes a record before its count would reach 0), so only
    // those are looked at: a flush costs nothing when no record was added.
    void flushUnretained();
    // Stable sort by the shared merge sort: `before(first, second)` is true when first belongs
    // before second; it need not be a strict weak ordering.
    void sort(const std::function<bool(const RecordPtr& first, const RecordPtr& second)>& before);

    qsizetype size() const { return m_index.size(); }
    bool isEmpty() const { return m_index.isEmpty(); }
    const List& records() const { return m_records; }

private:
    List m_records;
    QHash<QString, List::iterator> m_index;
    std::vector<RecordPtr> m_addedSinceFlush;
};

}  // namespace kestrin
