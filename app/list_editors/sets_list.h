// The sets list's decisions: the production's sets in title order with the number of scenes at
// each, narrowed to the sets whose title starts with the search text (ignoring case), and the
// sets a set window opened from the list steps through.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_location.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only. Holds one use of each set until cleanHouse() or its end.
class SetsList {
public:
    explicit SetsList(kestrin::Production& production) : m_production(&production) {}
    ~SetsList() { cleanHouse(); }
    SetsList(const SetsList&) = delete;
    SetsList& operator=(const SetsList&) = delete;

    // Reads the sets and their scene counts again and shows those whose title starts with
    // `search` ignoring case; all of them for "".
    void refresh(const QString& search);
    void cleanHouse();

    int count() const { return static_cast<int>(m_shown.size()); }
    QString keyAt(int row) const;
    QString titleAt(int row) const;
    qint64 scenesAt(int row) const;
    // The keys of the sets shown, in order: what a set window opened here steps through.
    QStringList shownKeys() const;

private:
    kestrin::Production* m_production;
    kestrin::RecordList<kestrin::SceneLocation> m_sets;
    QHash<QString, qint64> m_scenes;
    std::vector<int> m_shown;
};

}  // namespace tarvo
