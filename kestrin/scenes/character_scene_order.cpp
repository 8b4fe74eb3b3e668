/*
 * Ranks characters by scene count, then dialogue count, then character number, for one pair or for
 * a whole list. The pair comparison queries its counts on the spot, while the list sort copies
 * each character with its counts into a Prominence entry, sorts the entries and writes the
 * characters back into the caller's list. The list overload without counts gathers them and hands
 * over to the other one. Both paths must use the same three keys in the same order, or a list and
 * a pair would disagree.
 */
#include "kestrin/scenes/character_scene_order.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/character_record.h"

#include <QSet>
#include <QStringList>
#include <optional>

namespace kestrin {

namespace {

// Gives descending order: 5 against 3 is -1, which puts the 5 ahead. Comparing instead of
// subtracting can't overflow.
int moreFirst(qint64 first, qint64 second) {
    return first > second ? -1 : (first < second ? 1 : 0);
}

// A character with its counts.
struct Prominence {
    CharacterPtr character;
    qint64 scenes = 0;
    qint64 dialogue = 0;
};

}  // namespace

int sortByScenesDialogue(const Character& first, const Character& second) {
    // Either character may lack a production, so one that has it serves for both; with neither
    // there is nothing to count in and the number decides.
    Production* production = first.production() ? first.production() : second.production();
    if (!production) {
        return sortByCharacterNumber(first, second);
    }
    const int byScenes =
        moreFirst(totalScenesForCharacterUUID(*production, first.characterUUID()),
                  totalScenesForCharacterUUID(*production, second.characterUUID()));
    if (byScenes != 0) {
        return byScenes;
    }
    const int byDialogue =
        moreFirst(totalDialogueParagraphsForCharacter(*production, first.characterName()),
                  totalDialogueParagraphsForCharacter(*production, second.characterName()));
    return byDialogue != 0 ? byDialogue : sortByCharacterNumber(first, second);
}

void sortCharactersByScenesDialogue(Production& production, RecordList<Character>& list) {
    const std::optional<QHash<QString, qint64>> scenes = totalScenesForCharacters(production);
    if (scenes) {
        sortCharactersByScenesDialogue(production, list, *scenes);
        return;
    }
    // The grouped query gave no result, so the counts are read one character at a time.
    QHash<QString, qint64> counted;
    for (const auto& character : list) {
        counted.insert(character->characterUUID(),
                       totalScenesForCharacterUUID(production, character->characterUUID()));
    }
    sortCharactersByScenesDialogue(production, list, counted);
}

void sortCharactersByScenesDialogue(Production& production, RecordList<Character>& list,
                                    const QHash<QString, qint64>& sceneCounts) {
    std::vector<Prominence> entries;
    entries.reserve(list.size());
    QSet<qint64> seen;
    bool tied = false;
    for (const auto& character : list) {
        const qint64 scenes = sceneCounts.value(character->characterUUID());
        // The lookup has to come before the insert, or each count would find itself and pass for a
        // tie. Counts of 5, 3 and 5 set the flag at the third character.
        tied = tied || seen.contains(scenes);
        seen.insert(scenes);
        entries.push_back({character, scenes, 0});
    }
    // Dialogue only breaks ties of scene counts: read it (in one grouped query) when there are.
    if (tied) {
        QStringList names;
        for (const Prominence& entry : entries) {
            names.append(entry.character->characterName());
        }
        const auto dialogue = totalDialogueParagraphsForCharacters(production, names);
        for (Prominence& entry : entries) {
            const QString& name = entry.character->characterName();
            entry.dialogue = dialogue ? dialogue->value(name)
                                      : totalDialogueParagraphsForCharacter(production, name);
        }
    }
    // True means the first argument must go ahead of the second. Full equality gives false, which
    // leaves equal characters in the order they had.
    mergeSort(entries, [](const Prominence& later, const Prominence& earlier) {
        int order = moreFirst(later.scenes, earlier.scenes);
        if (order == 0) {
            order = moreFirst(later.dialogue, earlier.dialogue);
        }
        if (order == 0) {
            order = sortByCharacterNumber(*later.character, *earlier.character);
        }
        return order < 0;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        list[i] = entries[i].character;
    }
}

}  // namespace kestrin
