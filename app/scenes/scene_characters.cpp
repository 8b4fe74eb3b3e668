// Characters put into and taken out of a scene, and the numbering of new characters.

#include "app/scenes/scene_characters.h"

#include "kestrin/breakdown/breakdown_notifications.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_element_repository.h"
#include "kestrin/breakdown/strip_department_repository.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_character_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

using kestrin::Character;
using kestrin::CharacterInScene;
using kestrin::Production;
using kestrin::RecordList;

constexpr qint64 kSeries = 2;
// Marks of a candidate of the "Select Characters" sheet, kept in its SceneUUID until it is saved.
constexpr char kNotChosen[] = "N";

void postCharacter(const char* name, const QString& characterUUID) {
    kestrin::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(name), nullptr,
        {{QString::fromLatin1(kestrin::kCharacterUUIDKey), characterUUID}});
}

qint64 startingEpisodeNumber(Production& production) {
    return kestrin::longLongValue(kestrin::settingValueForKey(
        production, QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber)));
}

kestrin::CharacterTypePtr firstCharacterType(Production& production) {
    kestrin::RetainedRecords<kestrin::CharacterType> types(production);
    types.retainAll();
    kestrin::sortWithComparison(types.list(), kestrin::sortBySortOrder);
    return types.empty() ? nullptr : types.front();
}

bool sceneHasCharacter(Production& production, const QString& sceneUUID,
                       const QString& characterUUID) {
    kestrin::RetainedRecords<CharacterInScene> links(production);
    kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), sceneUUID);
    return std::any_of(links.begin(), links.end(),
                       [&](const auto& link) { return link->characterUUID() == characterUUID; });
}

// Puts the character onto the strip (unless it is there) with its elements on the strip's
// departments; the characters whose elements were booked are added to `booked`.
bool addCharacterToStrip(Production& production, const kestrin::Strip& strip,
                         const QString& characterUUID,
                         const RecordList<kestrin::CharacterElementDepartment>& elements,
                         const kestrin::Participant& user, QStringList& booked) {
    kestrin::RetainedRecords<kestrin::StripCharacter> cast(production);
    kestrin::retainStripCharactersForStripUUID(production, cast.list(), strip.stripUUID());
    if (std::any_of(cast.begin(), cast.end(),
                    [&](const auto& row) { return row->characterUUID() == characterUUID; })) {
        return true;
    }
    kestrin::StripCharacter onStrip;
    onStrip.setStripUUID(strip.stripUUID());
    onStrip.setCharacterUUID(characterUUID);
    if (!onStrip.insertIntoDatabase(production, true)) {
        return false;
    }
    for (const auto& element : elements) {
        const auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
            production, strip.stripUUID(), element->departmentUUID());
        if (!section ||
            kestrin::getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                production, section->stripDepartmentUUID(), element->elementUUID(),
                characterUUID)) {
            continue;
        }
        const auto row = kestrin::makeStripDepartmentElement();
        row->setStripDepartmentUUID(section->stripDepartmentUUID());
        row->setElementUUID(element->elementUUID());
        row->setNotes(element->notes());
        row->setCharacterUUID(characterUUID);
        row->setStripDepartmentElementOwnerUUID(user.participantUUID());
        if (user.fileOwnerFlag() == 0) {
            row->setDepartmentUUID(user.permissionsDepartmentUUID());
        }
        if (!row->insertIntoDatabase(production, true)) {
            return false;
        }
        booked.append(characterUUID);
    }
    return true;
}

}  // namespace

QString numberForNewCharacter(NewCharacterKind kind, qint64 highest, bool typed,
                              qint64 typeFirstNumber, const QString& suffix,
                              qint64 startingEpisodeNumber, bool episodeHasKey) {
    qint64 number = highest;
    if (number == 0) {
        switch (kind) {
            case NewCharacterKind::SingleProduction:
                number = typed ? typeFirstNumber - 1 : 0;
                break;
            case NewCharacterKind::SeriesWide:
                break;
            case NewCharacterKind::EpisodeOnly:
                if (typed && typeFirstNumber != 1) {
                    number = typeFirstNumber - 1;
                } else {
                    number = episodeHasKey ? startingEpisodeNumber - 1 : 0;
                }
                break;
        }
    }
    const QString text = QString::number(number + 1);
    return typed && !suffix.isEmpty() ? text + suffix : text;
}

QString episodeUUIDOfScene(Production& production, const kestrin::Scene& scene) {
    if (production.productionType() != kSeries) {
        return QString();
    }
    const auto revision =
        kestrin::getRecordForUUID<kestrin::ScriptRevision>(production, scene.scriptRevisionUUID());
    return revision ? revision->episodeUUID() : QString();
}

kestrin::CharacterPtr characterForName(Production& production, const kestrin::Scene& scene,
                                       const QString& name) {
    kestrin::RetainedRecords<Character> found(production);
    if (production.productionType() == kSeries) {
        kestrin::retainCharacterForNameForEpisodeUUID(production, found.list(), name, QString());
        if (found.empty()) {
            kestrin::retainCharacterForNameForEpisodeUUID(production, found.list(), name,
                                                          episodeUUIDOfScene(production, scene));
        }
    } else {
        kestrin::retainCharacterForName(production, found.list(), name);
    }
    return found.empty() ? nullptr : found.front();
}

kestrin::CharacterPtr createCharacterForScene(Production& production, const kestrin::Scene& scene,
                                              const QString& name, NewCharacterKind kind) {
    const kestrin::CharacterTypePtr type = firstCharacterType(production);
    const QString episode =
        kind == NewCharacterKind::EpisodeOnly ? episodeUUIDOfScene(production, scene) : QString();
    qint64 highest = 0;
    if (type) {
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
    character->setCharacterNumber(numberForNewCharacter(
        kind, highest, type != nullptr, type ? type->firstNumber() : 0,
        type ? type->suffix() : QString(), startingEpisodeNumber(production), !episode.isEmpty()));
    character->setCharacterName(name.toUpper());
    if (!character->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    return character;
}

kestrin::CharacterInScenePtr linkCharacterToScene(Production& production,
                                                  const kestrin::Scene& scene,
                                                  const QString& characterUUID) {
    auto link = std::make_shared<CharacterInScene>();
    link->setSceneUUID(scene.sceneUUID());
    link->setCharacterUUID(characterUUID);
    link->setCharacterInSceneType(kestrin::kCharacterNonSpeaking);
    if (!link->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    kestrin::addInsertedRecord(production, link);
    return link;
}

ChosenCharactersResult addChosenCharactersToScene(Production& production,
                                                  const kestrin::Scene& scene,
                                                  const RecordList<CharacterInScene>& candidates,
                                                  const kestrin::Participant& user) {
    ChosenCharactersResult result;
    QStringList linked;
    QStringList booked;
    kestrin::Transaction transaction(production.database());
    bool written = true;
    for (const auto& candidate : candidates) {
        const QString characterUUID = candidate->characterUUID();
        // A character that joined the scene while the sheet was open is not linked twice.
        if (!written || sceneHasCharacter(production, scene.sceneUUID(), characterUUID)) {
            continue;
        }
        candidate->setSceneUUID(scene.sceneUUID());
        if (!candidate->insertIntoDatabase(production, true)) {
            written = false;
            break;
        }
        linked.append(characterUUID);
        kestrin::RetainedRecords<kestrin::Strip> strips(production);
        kestrin::retainStripsWithNoStripScriptPartsForSceneUUID(production, strips.list(),
                                                                scene.sceneUUID());
        kestrin::RetainedRecords<kestrin::CharacterElementDepartment> elements(production);
        kestrin::retainCharacterElementDepartmentsForCharacterUUID(production, elements.list(),
                                                                   characterUUID);
        for (const auto& strip : strips) {
            if (!addCharacterToStrip(production, *strip, characterUUID, elements.list(), user,
                                     booked)) {
                written = false;
                break;
            }
        }
    }
    if (!written || (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        return result;
    }
    result.written = true;
    for (const QString& characterUUID : linked) {
        postCharacter(kestrin::TRCharacterInSceneChangedNotification, characterUUID);
    }
    for (const QString& characterUUID : booked) {
        postCharacter(kestrin::TRStripCharacterElementsChangedNotification, characterUUID);
    }
    result.stripsFromSelectedText =
        kestrin::anyStripsWithStripScripPartSelectionsForSceneUUID(production, scene.sceneUUID());
    return result;
}

RecordList<CharacterInScene> candidateCharactersForScene(Production& production,
                                                         const kestrin::Scene& scene) {
    kestrin::RetainedRecords<CharacterInScene> links(production);
    kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
    kestrin::RetainedRecords<Character> characters(production);
    if (production.productionType() == kSeries) {
        kestrin::retainCharactersForEpisodeUUID(production, characters.list(), QString());
        const QString episode = episodeUUIDOfScene(production, scene);
        if (!episode.isEmpty()) {
            kestrin::retainCharactersForEpisodeUUID(production, characters.list(), episode);
        }
    } else {
        characters.retainAll();
    }
    kestrin::sortCharactersByTypeCharacterNumber(production, characters.list());
    RecordList<CharacterInScene> candidates;
    for (const auto& character : characters) {
        const bool inScene = std::any_of(links.begin(), links.end(), [&](const auto& link) {
            return link->characterUUID() == character->characterUUID();
        });
        if (inScene) {
            continue;
        }
        auto candidate = std::make_shared<CharacterInScene>();
        candidate->setCharacterUUID(character->characterUUID());
        candidate->setCharacterInSceneType(kestrin::kCharacterNonSpeaking);
        candidate->setSceneUUID(QString::fromLatin1(kNotChosen));
        candidate->setProduction(&production);
        candidates.push_back(candidate);
    }
    return candidates;
}

bool removeCharacterFromScene(Production& production, const kestrin::CharacterInScenePtr& link) {
    if (!link) {
        return false;
    }
    kestrin::Transaction transaction(production.database());
    if (!kestrin::removeCharacterFromStripsForDeletedCharacterInScene(production, *link) ||
        !kestrin::deleteCharacterInScene(production, link) ||
        (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        return false;
    }
    postCharacter(kestrin::TRCharacterInSceneChangedNotification, link->characterUUID());
    return true;
}

RecordList<Character> newCharactersOfImport(const RecordList<Character>& all,
                                            const RecordList<Character>& before,
                                            const QString& episodeUUID) {
    RecordList<Character> added;
    for (const auto& character : all) {
        const bool known = std::any_of(before.begin(), before.end(), [&](const auto& old) {
            return old->characterUUID() == character->characterUUID();
        });
        if (!known) {
            added.push_back(character);
        }
    }
    if (!before.empty()) {
        for (const auto& character : added) {
            character->setEpisodeUUID(episodeUUID);
            character->save();
        }
    }
    return added;
}

void numberNewCharacters(Production& production, const QString& episodeUUID,
                         const RecordList<Character>& characters) {
    qint64 series = kestrin::maxCharacterNumberForEpisodeUUID(production, QString());
    qint64 episode = kestrin::maxCharacterNumberForEpisodeUUID(production, episodeUUID);
    const qint64 starting = startingEpisodeNumber(production);
    if (episode == 0) {
        episode = series >= starting ? series : starting - 1;
    }
    kestrin::Transaction transaction(production.database());
    for (const auto& character : characters) {
        if (character->episodeUUID().isEmpty()) {
            character->setCharacterNumber(QString::number(++series));
            episode = std::max(episode, series);
        }
        character->save();
    }
    for (const auto& character : characters) {
        if (!character->episodeUUID().isEmpty()) {
            character->setCharacterNumber(QString::number(++episode));
        }
        character->save();
    }
    transaction.commit();
}

}  // namespace tarvo
