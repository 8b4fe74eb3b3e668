// Characters put into and taken out of a scene, and the numbering of new characters.

#include "app/scenes/scene_characters.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/cast/scene_cast_writes.h"
#include "kestrin/cast/scene_character_links.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

using kestrin::Character;
using kestrin::CharacterInScene;
using kestrin::Production;
using kestrin::RecordList;

// Marks of a candidate of the "Select Characters" sheet, kept in its SceneUUID until it is saved.
constexpr char kNotChosen[] = "N";

// Creates characters for a scene, works out their numbers, links them, and lists those that could
// still be added. Creation takes the first character type by sort order, or none when the
// production has no types, asks the repositories for the highest number in use, lets
// numberForNewCharacter turn that into text and then inserts the record. episodeUUIDOfScene
// supplies the episode both for creation and for the candidates, and an empty key means that no
// episode applies. Nothing is kept between calls: the functions work on the production and the
// records passed in.
kestrin::CharacterTypePtr firstCharacterType(Production& production) {
    kestrin::RetainedRecords<kestrin::CharacterType> types(production);
    types.retainAll();
    kestrin::sortWithComparison(types.list(), kestrin::sortBySortOrder);
    return types.empty() ? nullptr : types.front();
}

}  // namespace

QString numberForNewCharacter(NewCharacterKind kind, qint64 highest, bool typed,
                              qint64 typeFirstNumber, const QString& suffix,
                              qint64 startingEpisodeNumber, bool episodeHasKey) {
    // This holds the number before the new one, as 1 is added at the end. A highest number of 12
    // therefore gives 13 whatever the kind, and the starting rules below matter only when no
    // number is in use yet.
    qint64 number = highest;
    if (number == 0) {
        switch (kind) {
            case NewCharacterKind::SingleProduction:
                // A type that starts at 100 gives 99 here and so "100"; an untyped character gives
                // 0 and so "1".
                number = typed ? typeFirstNumber - 1 : 0;
                break;
            case NewCharacterKind::SeriesWide:
                // The number stays 0, so the first series-wide character is "1" even if its type
                // starts at 100.
                break;
            case NewCharacterKind::EpisodeOnly:
                // A first number other than 1 outranks the production's starting episode number.
                if (typed && typeFirstNumber != 1) {
                    number = typeFirstNumber - 1;
                } else {
                    // Reached for an untyped character or a type that starts at 1. A starting
                    // episode number of 200 gives 199 and so "200"; without an episode key the
                    // result is "1".
                    number = episodeHasKey ? startingEpisodeNumber - 1 : 0;
                }
                break;
        }
    }
    const QString text = QString::number(number + 1);
    // The suffix is appended to the finished number, so 100 with suffix "X" becomes "100X". An
    // untyped character ignores any suffix passed in.
    return typed && !suffix.isEmpty() ? text + suffix : text;
}

QString episodeUUIDOfScene(Production& production, const kestrin::Scene& scene) {
    // Only a series has episodes to look up. A series scene whose script revision is not found
    // gives the same empty key, so callers cannot tell the two cases apart.
    if (production.productionType() != kestrin::kSeriesProductionType) {
        return QString();
    }
    const auto revision =
        kestrin::getRecordForUUID<kestrin::ScriptRevision>(production, scene.scriptRevisionUUID());
    return revision ? revision->episodeUUID() : QString();
}

kestrin::CharacterPtr createCharacterForScene(Production& production, const kestrin::Scene& scene,
                                              const QString& name, NewCharacterKind kind) {
    const kestrin::CharacterTypePtr type = firstCharacterType(production);
    // The key stays empty for the other kinds, and also for EpisodeOnly when the scene's episode
    // cannot be found. It then selects the characters to count, is stored in the new record and
    // decides episodeHasKey, so these three agree.
    const QString episode =
        kind == NewCharacterKind::EpisodeOnly ? episodeUUIDOfScene(production, scene) : QString();
    qint64 highest = 0;
    if (type) {
        // A single production counts the type's characters across the whole production. In a
        // series the count is limited to the episode key, where the empty key stands for the
        // series-wide characters.
        highest = kind == NewCharacterKind::SingleProduction
                      ? kestrin::maxCharacterNumberForCharacterType(production, *type)
                      : kestrin::maxCharacterNumberForCharacterTypeForEpisodeUUID(production, *type,
                                                                                  episode);
    } else if (kind == NewCharacterKind::SingleProduction) {
        highest = kestrin::maxCharacterNumber(production);
    } else {
        // A series without character types numbers its untyped characters over the series-wide
        // ones (and the episode's).
        highest = std::max(
            kestrin::maxCharacterNumberForEpisodeUUID(production, QString()),
            episode.isEmpty() ? 0 : kestrin::maxCharacterNumberForEpisodeUUID(production, episode));
    }
    auto character = std::make_shared<Character>();
    character->setProductionUUID(production.productionUUID());
    character->setEpisodeUUID(episode);
    character->setCharacterTypeUUID(type ? type->characterTypeUUID() : QString());
    // Without a type, `typed` is false, so the 0 and the empty suffix passed in its place are not
    // used. The number must be settled before the insert, which stores the record as it stands.
    character->setCharacterNumber(numberForNewCharacter(
        kind, highest, type != nullptr, type ? type->firstNumber() : 0,
        type ? type->suffix() : QString(), kestrin::startingEpisodeCharacterNumber(production),
        !episode.isEmpty()));
    character->setCharacterName(name.toUpper());
    return kestrin::insertCharacterForScene(production, character) ? character : nullptr;
}

kestrin::CharacterInScenePtr linkCharacterToScene(Production& production,
                                                  const kestrin::Scene& scene,
                                                  const QString& characterUUID) {
    // Only the scene's key is handed on, and a null result passes straight to the caller.
    return kestrin::linkCharacterToScene(production, scene.sceneUUID(), characterUUID);
}

RecordList<CharacterInScene> candidateCharactersForScene(Production& production,
                                                         const kestrin::Scene& scene) {
    // The scene's present links are loaded first, because they decide which characters are left
    // out below.
    kestrin::RetainedRecords<CharacterInScene> links(production);
    kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
    kestrin::RetainedRecords<Character> characters(production);
    if (production.productionType() == kestrin::kSeriesProductionType) {
        kestrin::retainCharactersForEpisodeUUID(production, characters.list(), QString());
        const QString episode = episodeUUIDOfScene(production, scene);
        // An empty key would ask for the series-wide characters a second time, and they would be
        // listed twice.
        if (!episode.isEmpty()) {
            kestrin::retainCharactersForEpisodeUUID(production, characters.list(), episode);
        }
    } else {
        characters.retainAll();
    }
    // Sorting waits until both loads are done, so series-wide and episode characters are ordered
    // together. The loop below keeps this order in the candidates.
    kestrin::sortCharactersByTypeCharacterNumber(production, characters.list());
    RecordList<CharacterInScene> candidates;
    for (const auto& character : characters) {
        // Characters are matched by key, as links hold the key and not the record. The links are
        // scanned once for each character.
        const bool inScene = std::any_of(links.begin(), links.end(), [&](const auto& link) {
            return link->characterUUID() == character->characterUUID();
        });
        if (inScene) {
            continue;
        }
        auto candidate = std::make_shared<CharacterInScene>();
        candidate->setCharacterUUID(character->characterUUID());
        candidate->setCharacterInSceneType(kestrin::kCharacterNonSpeaking);
        // The field holds a mark here, not a scene key, and must get the real key before the link
        // is saved. SceneCharactersModel reads the same field for ChosenRole, which is true for
        // "Y".
        candidate->setSceneUUID(QString::fromLatin1(kNotChosen));
        candidate->setProduction(&production);
        candidates.push_back(candidate);
    }
    return candidates;
}

RecordList<Character> newCharactersOfImport(const RecordList<Character>& all,
                                            const RecordList<Character>& before) {
    RecordList<Character> added;
    for (const auto& character : all) {
        // Comparing keys and not pointers keeps a character known even if its record was loaded
        // anew or edited. With A, B, C in `all` and A, C in `before`, the result is B; the order
        // of `all` is kept.
        const bool known = std::any_of(before.begin(), before.end(), [&](const auto& old) {
            return old->characterUUID() == character->characterUUID();
        });
        if (!known) {
            added.push_back(character);
        }
    }
    return added;
}

}  // namespace tarvo
