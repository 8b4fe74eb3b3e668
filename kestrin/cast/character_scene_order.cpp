/*
 * Orders characters by prominence: more scenes first, then more dialogue paragraphs, then
 * character number. The pairwise comparison asks for its counts at every call, while the list sort
 * has the scene counts ready beforehand and reads dialogue counts when a tie needs them. Both must
 * keep the same three steps, or a list sorted one way would disagree with comparisons made the
 * other way.
 */
#include "kestrin/cast/character_scene_order.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/scenes/script_part_repository.h"

#include <optional>

namespace kestrin {

namespace {

// Answers below 0 when the first count is the larger, so 5 against 3 gives -1 and sorts first.
int moreFirst(qint64 first, qint64 second) {
    return first > second ? -1 : (first < second ? 1 : 0);
}

// A character with its counts; the dialogue count is read only when a tie asks for it.
struct Prominence {
    CharacterPtr character;
    qint64 scenes = 0;
    std::optional<qint64> dialogue;
};

// Stores the count in the entry itself, so the sort has to pass its entries by non-const
// reference; a copy would be counted again at the next tie.
qint64 dialogueOf(Production& production, Prominence& entry) {
    if (!entry.dialogue) {
        entry.dialogue =
            totalDialogueParagraphsForCharacter(production, entry.character->characterName());
    }
    return *entry.dialogue;
}

}  // namespace

int sortByScenesDialogue(const Character& first, const Character& second) {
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
    for (const auto& character : list) {
        // QHash::value gives 0 for a missing key, so a character without a count ranks with those
        // in no scene.
        entries.push_back({character, sceneCounts.value(character->characterUUID()), std::nullopt});
    }
    // True means the later entry must move ahead. With 5 scenes each and 20 dialogue paragraphs
    // against 12, the later entry's 20 gives -1 and moves it; a full tie gives false and asks for
    // no move.
    mergeSort(entries, [&production](Prominence& later, Prominence& earlier) {
        int order = moreFirst(later.scenes, earlier.scenes);
        if (order == 0) {
            order = moreFirst(dialogueOf(production, later), dialogueOf(production, earlier));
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
