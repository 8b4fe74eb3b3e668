// The sets list's decisions.

#include "app/list_editors/sets_list.h"

#include "kestrin/breakdown/scene_location_repository.h"

#include <algorithm>

namespace tarvo {

// Keeps the production's sets sorted by title in m_sets and the search's matches as indexes into
// it in m_shown, so the key and title of a row are read through both. refresh() drops the old
// records first, then reads, sorts, counts and filters again, and the row getters answer from
// those lists until the next refresh() or cleanHouse().
void SetsList::refresh(const QString& search) {
    cleanHouse();
    kestrin::retainRecordsAll(*m_production, m_sets);
    std::stable_sort(m_sets.begin(), m_sets.end(), [](const auto& a, const auto& b) {
        return a->title().compare(b->title(), Qt::CaseInsensitive) < 0;
    });
    m_scenes = kestrin::totalScenesBySceneLocationUUID(*m_production);
    for (size_t i = 0; i < m_sets.size(); ++i) {
        if (m_sets[i]->title().startsWith(search, Qt::CaseInsensitive)) {
            // The index into the sorted m_sets is stored, so the matches stay in title order: with
            // Attic, Barn and Bridge and the search "b", m_shown holds 1 and 2.
            m_shown.push_back(static_cast<int>(i));
        }
    }
}

void SetsList::cleanHouse() {
    // The records are released while m_sets still lists them; clearing first would leave nothing
    // to release.
    kestrin::releaseRecords(*m_production, m_sets, false);
    m_sets.clear();
    m_shown.clear();
}

QString SetsList::keyAt(int row) const {
    return row >= 0 && row < count()
               ? m_sets[static_cast<size_t>(m_shown[static_cast<size_t>(row)])]->key()
               : QString();
}

QString SetsList::titleAt(int row) const {
    return row >= 0 && row < count()
               ? m_sets[static_cast<size_t>(m_shown[static_cast<size_t>(row)])]->title()
               : QString();
}

qint64 SetsList::scenesAt(int row) const {
    return m_scenes.value(keyAt(row), 0);
}

QStringList SetsList::shownKeys() const {
    QStringList keys;
    for (int row = 0; row < count(); ++row) {
        keys.append(keyAt(row));
    }
    return keys;
}

}  // namespace tarvo
