// The row list of the characters window and of the merge picker: character types with their
// characters sorted by number, in a series under the series-wide heading and each episode's
// heading (episodes by number; the merge picker's by sort order); every type row shows in every
// section. A search keeps the characters whose name
// begins with the text (ignoring case). The list holds one use of every character and episode it
// shows and of the types it fetched, and gives them back when it is cleaned or goes away.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/episode.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace tarvo {

// One row: an episode heading (an unsaved episode without key heads the series-wide section), a
// character type row, or a character.
using CharacterRow =
    std::variant<kestrin::EpisodePtr, kestrin::CharacterTypePtr, kestrin::CharacterPtr>;

// Main thread only. The production outlives the list.
class CharacterRows {
public:
    explicit CharacterRows(kestrin::Production& production);
    ~CharacterRows();
    CharacterRows(const CharacterRows&) = delete;
    CharacterRows& operator=(const CharacterRows&) = delete;

    kestrin::Production& production() const { return m_production; }
    bool isSeries() const { return m_production.productionType() == 2; }

    // Episode sections by the episodes' sort order instead of their numbers (the merge picker).
    void setEpisodesBySortOrder(bool bySortOrder) { m_episodesBySortOrder = bySortOrder; }

    // Gives every row back and builds the list again. The types are fetched at the first refresh
    // and kept: a type added later shows in a new list only. `exceptCharacterUUID` is never a row.
    void refresh(const QString& searchText, const QString& exceptCharacterUUID = QString());
    // Gives back the characters and episodes of the rows and empties the list (the types stay).
    void cleanHouse();

    const std::vector<CharacterRow>& rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    kestrin::EpisodePtr episodeAt(int row) const;
    kestrin::CharacterTypePtr typeAt(int row) const;
    kestrin::CharacterPtr characterAt(int row) const;
    bool isEpisodeRow(int row) const { return episodeAt(row) != nullptr; }
    bool isTypeRow(int row) const { return typeAt(row) != nullptr; }
    bool isCharacterRow(int row) const { return characterAt(row) != nullptr; }
    // Episode rows in a series, type rows in a single production.
    bool isGroupRow(int row) const;
    // The nearest episode row at or above `row`; none in a single production.
    kestrin::EpisodePtr episodeAbove(int row) const;
    // The first row of the character, -1 when it has none.
    int rowOfCharacterUUID(const QString& characterUUID) const;
    // The keys of every character row, in row order; or of those of one type.
    QStringList characterUUIDs() const;
    QStringList characterUUIDsOfType(const QString& characterTypeUUID) const;
    const kestrin::RecordList<kestrin::CharacterType>& characterTypes() const { return m_types; }

    // A row moved by a drop: the list order changes, the uses stay.
    void moveRow(int from, int to);
    // Removes a character row and gives its use back (after a delete, alsoDeleting).
    void removeCharacterRow(int row, bool alsoDeleting);

private:
    void appendCharacters(const QHash<QString, kestrin::RecordList<kestrin::Character>>& groups,
                          const QString& characterTypeUUID, const QString& episodeUUID,
                          QHash<QString, bool>& shown);

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::CharacterType> m_types;
    kestrin::RecordList<kestrin::Character> m_characters;  // the uses of the character rows
    kestrin::RecordList<kestrin::Episode> m_episodes;      // the uses of the episode rows
    std::vector<CharacterRow> m_rows;
    QString m_searchText;
    QString m_exceptCharacterUUID;
    bool m_typesFetched = false;
    bool m_episodesBySortOrder = false;
};

}  // namespace tarvo
