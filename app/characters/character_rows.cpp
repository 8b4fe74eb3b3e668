// The characters list's rows.

#include "app/characters/character_rows.h"

#include "kestrin/cast/character_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/scene_ordering.h"

#include <utility>

namespace tarvo {

using kestrin::Character;
using kestrin::CharacterPtr;
using kestrin::CharacterType;
using kestrin::CharacterTypePtr;
using kestrin::Episode;
using kestrin::EpisodePtr;
using kestrin::RecordList;

CharacterRows::CharacterRows(kestrin::Production& production) : m_production(production) {}

// The types outlive every refresh and cleanHouse(), so their uses are given back here and nowhere
// else.
CharacterRows::~CharacterRows() {
    cleanHouse();
    kestrin::releaseRecords(m_production, m_types, false);
}

// The uses are released before the lists are cleared, because the lists are the only record of
// what has to be given back.
void CharacterRows::cleanHouse() {
    kestrin::releaseRecords(m_production, m_characters, false);
    kestrin::releaseRecords(m_production, m_episodes, false);
    m_characters.clear();
    m_episodes.clear();
    m_rows.clear();
}

void CharacterRows::refresh(const QString& searchText, const QString& exceptCharacterUUID) {
    // The previous fetch keeps its uses until the new one holds the records, so the cache still
    // has every record it shows and the refresh reads only the keys, not each record again.
    RecordList<Character> previousCharacters = std::exchange(m_characters, {});
    RecordList<Episode> previousEpisodes = std::exchange(m_episodes, {});
    m_rows.clear();
    m_searchText = kestrin::searchText(searchText);
    m_exceptCharacterUUID = exceptCharacterUUID;
    // A flag is tested, not whether m_types is empty, so a production without types is not asked
    // again at each refresh.
    if (!m_typesFetched) {
        kestrin::retainRecordsAll(m_production, m_types);
        // The comparison is true only when its first argument sorts strictly before its second;
        // equal sort orders give false. The other sorts here follow the same form.
        kestrin::mergeSort(m_types,
                           [](const CharacterTypePtr& later, const CharacterTypePtr& earlier) {
                               return kestrin::sortBySortOrder(*later, *earlier) < 0;
                           });
        m_typesFetched = true;
    }

    // Every character is read once and grouped here: the same rows as one query per type and
    // section, at a fraction of the cost.
    RecordList<Character> all;
    kestrin::retainRecordsAll(m_production, all);
    // Sorting comes before grouping: push_back keeps the order, so every group is already sorted
    // by number and needs no sort of its own.
    kestrin::mergeSort(all, [](const CharacterPtr& later, const CharacterPtr& earlier) {
        return kestrin::sortByCharacterNumber(*later, *earlier) < 0;
    });
    // The sorted characters by type and section, so each group is found at once.
    QHash<QString, RecordList<Character>> groups;
    for (const auto& character : all) {
        // The key is the type, a line break and the episode, for example "T1\nE1", or "T1\n" for a
        // character of no episode. The separator keeps two different pairs from running together
        // into one key. A character whose type or episode is not listed lands in a group nobody
        // looks up and so gets no row.
        groups[character->characterTypeUUID() + QLatin1Char('\n') + character->episodeUUID()]
            .push_back(character);
    }
    QHash<QString, bool> shown;
    // A single production looks up only the groups without an episode, so a character that carries
    // an episode key stays hidden there. A production type other than 1 and 2 gives an empty list,
    // and all fetched characters are released below.
    if (m_production.productionType() == 1) {
        for (const auto& type : m_types) {
            m_rows.emplace_back(type);
            appendCharacters(groups, type->characterTypeUUID(), QString(), shown);
        }
    } else if (m_production.productionType() == 2) {
        // This heading is made on the spot and never enters m_episodes, so there is no use of it
        // to give back. Type rows repeat under each heading: 2 types and 3 episodes give 4
        // headings and 8 type rows before any character is counted.
        m_rows.emplace_back(std::make_shared<Episode>());
        for (const auto& type : m_types) {
            m_rows.emplace_back(type);
            appendCharacters(groups, type->characterTypeUUID(), QString(), shown);
        }
        kestrin::retainRecordsAll(m_production, m_episodes);
        kestrin::mergeSort(m_episodes, [this](const EpisodePtr& later, const EpisodePtr& earlier) {
            return (m_episodesBySortOrder ? kestrin::sortEpisodesBySortOrder(*later, *earlier)
                                          : kestrin::sortByEpisodeNumber(*later, *earlier)) < 0;
        });
        for (const auto& episode : m_episodes) {
            m_rows.emplace_back(episode);
            for (const auto& type : m_types) {
                m_rows.emplace_back(type);
                appendCharacters(groups, type->characterTypeUUID(), episode->episodeUUID(), shown);
            }
        }
    }
    // The shown characters keep the use of this fetch; the others give it back at once.
    RecordList<Character> hidden;
    for (const auto& character : all) {
        // Each fetched character goes into exactly one of the two lists, so every use taken by
        // this fetch is either kept in m_characters or released once.
        if (shown.contains(character->characterUUID())) {
            m_characters.push_back(character);
        } else {
            hidden.push_back(character);
        }
    }
    kestrin::releaseRecords(m_production, hidden, false);
    kestrin::releaseRecords(m_production, previousCharacters, false);
    kestrin::releaseRecords(m_production, previousEpisodes, false);
}

// Adds the characters of one type in one section below the type row the caller has just added;
// that row stays even when nothing follows it. Each character added is also marked in `shown`,
// which decides in refresh() whether its use is kept. A row added without the mark would show a
// record whose use was given back.
void CharacterRows::appendCharacters(const QHash<QString, RecordList<Character>>& groups,
                                     const QString& characterTypeUUID, const QString& episodeUUID,
                                     QHash<QString, bool>& shown) {
    const auto group = groups.constFind(characterTypeUUID + QLatin1Char('\n') + episodeUUID);
    if (group == groups.constEnd()) {
        return;
    }
    for (const auto& character : *group) {
        if (character->characterUUID() == m_exceptCharacterUUID) {
            continue;
        }
        if (!m_searchText.isEmpty() &&
            !kestrin::searchTextStarts(character->characterName(), m_searchText)) {
            continue;
        }
        m_rows.emplace_back(character);
        shown.insert(character->characterUUID(), true);
    }
}

// An index out of range and a row of another kind both give null, here and in typeAt() and
// characterAt(), so callers can probe any row without checking its kind first.
EpisodePtr CharacterRows::episodeAt(int row) const {
    if (row < 0 || row >= count()) {
        return nullptr;
    }
    const auto* episode = std::get_if<EpisodePtr>(&m_rows[static_cast<size_t>(row)]);
    return episode ? *episode : nullptr;
}

CharacterTypePtr CharacterRows::typeAt(int row) const {
    if (row < 0 || row >= count()) {
        return nullptr;
    }
    const auto* type = std::get_if<CharacterTypePtr>(&m_rows[static_cast<size_t>(row)]);
    return type ? *type : nullptr;
}

CharacterPtr CharacterRows::characterAt(int row) const {
    if (row < 0 || row >= count()) {
        return nullptr;
    }
    const auto* character = std::get_if<CharacterPtr>(&m_rows[static_cast<size_t>(row)]);
    return character ? *character : nullptr;
}

bool CharacterRows::isGroupRow(int row) const {
    return isSeries() ? isEpisodeRow(row) : isTypeRow(row);
}

// The start is clamped to the last row, so asking with count(), as for a place below the last row,
// finds the last section. An empty list or a negative row gives null. The series-wide heading
// counts as an episode too: it comes back as a record without a key, not as null.
EpisodePtr CharacterRows::episodeAbove(int row) const {
    for (int index = std::min(row, count() - 1); index >= 0; --index) {
        if (auto episode = episodeAt(index)) {
            return episode;
        }
    }
    return nullptr;
}

int CharacterRows::rowOfCharacterUUID(const QString& characterUUID) const {
    for (int row = 0; row < count(); ++row) {
        if (const auto character = characterAt(row);
            character && character->characterUUID() == characterUUID) {
            return row;
        }
    }
    return -1;
}

QStringList CharacterRows::characterUUIDs() const {
    QStringList keys;
    for (int row = 0; row < count(); ++row) {
        if (const auto character = characterAt(row)) {
            keys.append(character->characterUUID());
        }
    }
    return keys;
}

// Goes by the type stored in each character, not by the type row above it, so in a series the keys
// come from all sections.
QStringList CharacterRows::characterUUIDsOfType(const QString& characterTypeUUID) const {
    QStringList keys;
    for (int row = 0; row < count(); ++row) {
        if (const auto character = characterAt(row);
            character && character->characterTypeUUID() == characterTypeUUID) {
            keys.append(character->characterUUID());
        }
    }
    return keys;
}

// `to` is the place the row has after the move, since the insert happens once the row is taken
// out. With rows A B C D, moving 0 to 2 gives B C A D and moving 3 to 1 gives A D B C. An index
// out of range, or two equal ones, changes nothing.
void CharacterRows::moveRow(int from, int to) {
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) {
        return;
    }
    CharacterRow moved = std::move(m_rows[static_cast<size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
}

void CharacterRows::removeCharacterRow(int row, bool alsoDeleting) {
    // This pointer is a copy taken before the row is erased; it is still needed afterwards to find
    // and release the use.
    const auto character = characterAt(row);
    if (!character) {
        return;
    }
    m_rows.erase(m_rows.begin() + row);
    // The search compares pointers, not keys. Only a character held in m_characters has a use to
    // give back, and its entry goes with it, so cleanHouse() cannot release it a second time.
    const auto held = std::find(m_characters.begin(), m_characters.end(), character);
    if (held != m_characters.end()) {
        kestrin::releaseRecords(m_production, RecordList<Character>{character}, alsoDeleting);
        m_characters.erase(held);
    }
}

}  // namespace tarvo
