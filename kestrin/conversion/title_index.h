// The values of a list by title, for look-ups per old row: the first value added for a title
// (titles compared ignoring case) answers, as a walk of the list in its order would; a value
// added later under the same title stays unseen. Built once per phase and kept in step with the
// phase's inserts.

#pragma once

#include <QHash>
#include <QString>
#include <algorithm>
#include <optional>

namespace kestrin {

// Adds the value unless the key has one: the first value for a key stays.
template <class K, class V>
void insertFirst(QHash<K, V>& hash, const K& key, const V& value) {
    if (!hash.contains(key)) {
        hash.insert(key, value);
    }
}

class TitleIndex {
public:
    struct Entry {
        QString uuid;
        qint64 sortOrder = 0;
    };

    void add(const QString& title, const QString& uuid, qint64 sortOrder) {
        insertFirst(m_entries, title.toCaseFolded(), Entry{uuid, sortOrder});
        m_maxSortOrder = std::max(m_maxSortOrder, sortOrder);
    }
    std::optional<Entry> find(const QString& title) const {
        const auto found = m_entries.constFind(title.toCaseFolded());
        if (found == m_entries.constEnd()) {
            return std::nullopt;
        }
        return *found;
    }
    // The largest sort order added, 0 for none above 0.
    qint64 maxSortOrder() const { return m_maxSortOrder; }

private:
    QHash<QString, Entry> m_entries;
    qint64 m_maxSortOrder = 0;
};

}  // namespace kestrin
