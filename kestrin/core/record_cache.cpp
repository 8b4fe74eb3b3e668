#include "kestrin/core/record_cache.h"

#include "kestrin/core/merge_sort.h"

namespace kestrin {

RecordPtr RecordCache::find(const QString& key) const {
    const auto found = m_index.constFind(key);
    return found == m_index.constEnd() ? RecordPtr() : *found.value();
}

bool RecordCache::append(const RecordPtr& record) {
    if (!record) {
        return false;
    }
    // One look-up: the slot of a key not cached yet is new, and the index grows by it.
    const qsizetype before = m_index.size();
    List::iterator& slot = m_index[record->key()];
    if (m_index.size() == before) {
        return false;
    }
    m_records.push_back(record);
    slot = std::prev(m_records.end());
    m_addedSinceFlush.push_back(record);
    return true;
}

void RecordCache::remove(const RecordPtr& record) {
    if (!record) {
        return;
    }
    const auto found = m_index.find(record->key());
    if (found == m_index.end() || *found.value() != record) {
        return;
    }
    m_records.erase(found.value());
    // By key: erase(iterator) looks for the next entry, which in a table grown large and mostly
    // emptied again passes every empty bucket, on each of an import's many look-ups.
    m_index.remove(record->key());
}

void RecordCache::clear() {
    m_index.clear();
    m_records.clear();
    m_addedSinceFlush.clear();
}

void RecordCache::flushUnretained() {
    for (auto it = m_addedSinceFlush.rbegin(); it != m_addedSinceFlush.rend(); ++it) {
        if ((*it)->userCount() < 1) {
            remove(*it);  // no effect when the record already left the cache
        }
    }
    m_addedSinceFlush.clear();
}

void RecordCache::sort(
    const std::function<bool(const RecordPtr& first, const RecordPtr& second)>& before) {
    // The shared merge sort orders the nodes; splicing them to the end in that order keeps every
    // iterator of the index valid.
    std::vector<List::iterator> nodes;
    nodes.reserve(m_records.size());
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        nodes.push_back(it);
    }
    mergeSort(nodes, [&before](List::iterator later, List::iterator earlier) {
        return before(*later, *earlier);
    });
    for (List::iterator node : nodes) {
        m_records.splice(m_records.end(), m_records, node);
    }
}

}  // namespace kestrin
