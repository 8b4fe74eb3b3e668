// The strips of a scene: listing, the new strip, links to further scenes, delete and stepping.

#include "app/scenes/scene_strips.h"

#include "app/scenes/scene_characters.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_ordering.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_notifications.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QSet>

namespace tarvo {

namespace {

using kestrin::Production;
using kestrin::RecordList;
using kestrin::StripScene;

constexpr qint64 kSingle = 1;
constexpr qint64 kSeries = 2;
constexpr qint64 kFullScene = 1;
constexpr qint64 kPartialScene = 2;

void sortLinksByStripTitle(Production& production, RecordList<StripScene>& links) {
    kestrin::mergeSort(links, [&production](const auto& later, const auto& earlier) {
        return kestrin::sortByStripTitle(production, *later, *earlier) < 0;
    });
}

bool insertStripCharacter(Production& production, const QString& stripUUID,
                          const QString& characterUUID, QSet<QString>& onStrip) {
    if (characterUUID.isEmpty() || onStrip.contains(characterUUID)) {
        return true;
    }
    kestrin::StripCharacter row;
    row.setStripUUID(stripUUID);
    row.setCharacterUUID(characterUUID);
    onStrip.insert(characterUUID);
    return row.insertIntoDatabase(production, true);
}

bool storeCast(Production& production, const kestrin::Scene& scene, const kestrin::Strip& strip,
               ScriptSelection& selection, bool partial) {
    QSet<QString> onStrip;
    if (!partial) {
        kestrin::RetainedRecords<kestrin::CharacterInScene> links(production);
        kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
        for (const auto& link : links) {
            if (!insertStripCharacter(production, strip.stripUUID(), link->characterUUID(),
                                      onStrip)) {
                return false;
            }
        }
        return true;
    }
    for (const auto& part : selection.parts()) {
        part->setStripUUID(strip.stripUUID());
        if (!part->insertIntoDatabase(production, true)) {
            return false;
        }
        for (const auto& range : part->scriptPartSelections()) {
            range->setStripScriptPartUUID(part->stripScriptPartUUID());
            if (!range->insertIntoDatabase(production, true)) {
                return false;
            }
        }
        const auto paragraph =
            kestrin::getRecordForUUID<kestrin::ScriptPart>(production, part->scriptPartUUID());
        if (!paragraph || !kestrin::isDialoguePartType(paragraph->partType())) {
            continue;
        }
        // The cue's extension ("(V.O.)", "(CONT'D)") is not part of the character's name.
        const auto character =
            characterForName(production, scene, kestrin::characterOnly(*paragraph));
        if (character && !insertStripCharacter(production, strip.stripUUID(),
                                               character->characterUUID(), onStrip)) {
            return false;
        }
    }
    return true;
}

}  // namespace

RecordList<StripScene> stripLinksForScene(Production& production, const kestrin::Scene& scene,
                                          const kestrin::Participant& user) {
    RecordList<StripScene> links;
    kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(production, links, scene.sceneUUID(),
                                                            QString());
    sortLinksByStripTitle(production, links);
    if (!user.permissionsDepartmentUUID().isEmpty()) {
        RecordList<StripScene> department;
        kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(
            production, department, scene.sceneUUID(), user.permissionsDepartmentUUID());
        sortLinksByStripTitle(production, department);
        links.insert(links.end(), department.begin(), department.end());
    }
    return links;
}

bool userMayDeleteStrip(const kestrin::Strip& strip, const kestrin::Participant& user) {
    if (user.fileOwnerFlag() == 1 && strip.departmentUUID().isEmpty()) {
        return true;
    }
    return strip.stripOwnerUUID() == user.participantUUID() &&
           strip.departmentUUID() == user.permissionsDepartmentUUID();
}

bool isPartialSceneStrip(Production& production, const kestrin::Scene& scene,
                         const ScriptSelection& selection) {
    kestrin::RetainedRecords<kestrin::ScriptPart> paragraphs(production);
    kestrin::retainScriptPartsForSceneUUID(production, paragraphs.list(), scene.sceneUUID());
    return selection.isPartialFor(static_cast<qint64>(paragraphs.size()));
}

kestrin::StripScenePtr saveSceneStrip(Production& production, const kestrin::Scene& scene,
                                      const NewStripValues& values, ScriptSelection& selection,
                                      const kestrin::Participant& user) {
    kestrin::Transaction transaction(production.database());
    auto strip = std::make_shared<kestrin::Strip>();
    strip->setProductionUUID(production.productionUUID());
    strip->setStripOwnerUUID(user.participantUUID());
    if (user.fileOwnerFlag() == 0 && !kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                                         production, user.participantUUID(), QString())) {
        strip->setDepartmentUUID(user.permissionsDepartmentUUID());
    }
    strip->setTitle(values.title);
    strip->setPhaseUUID(values.phaseUUID);
    strip->setDepartmentGroupUUID(values.departmentGroupUUID);
    strip->setStripType(kestrin::kSceneStrip);
    strip->setIntExtUUID(values.intExtUUID);
    strip->setDayNightUUID(values.dayNightUUID);
    strip->setSceneLocationUUID(values.sceneLocationUUID);
    strip->setFullPartialType(values.isPartial ? kPartialScene : kFullScene);
    if (strip->departmentUUID().isEmpty() &&
        kestrin::totalStripsForSceneUUID(production, scene.sceneUUID()) == 1) {
        kestrin::resetTitleForFirstStripForSceneUUIDAsPart(production, scene.sceneUUID(), true);
    }
    strip->setDescription(values.description);
    strip->setNotes(values.notes);
    strip->setEstimatedSetupMinutes(values.estimatedSetupMinutes);
    strip->setDurationMinutes(values.durationMinutes);
    strip->setEstimatedBreakdownMinutes(values.estimatedBreakdownMinutes);
    strip->setStripEighths(values.stripEighths);
    strip->setContinuityDay(values.continuityDay);
    if (!strip->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    auto link = std::make_shared<StripScene>();
    link->setStripUUID(strip->stripUUID());
    link->setSceneUUID(scene.sceneUUID());
    link->setSceneSortOrder(kestrin::maxStripSortOrderForSceneUUID(production, scene.sceneUUID()) +
                            1);
    if (!link->insertIntoDatabase(production, true) ||
        !storeCast(production, scene, *strip, selection, values.isPartial) ||
        !kestrin::addStripDepartmentsForStrip(production, *strip) ||
        (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        for (const auto& part : selection.parts()) {
            part->setStripUUID(QString());
        }
        return nullptr;
    }
    kestrin::addInsertedRecord(production, link);
    selection.clear();
    return link;
}

RecordList<kestrin::Scene> scenesToLinkToStrip(Production& production,
                                               const QString& exceptSceneUUID,
                                               const QString& stripUUID) {
    RecordList<kestrin::Scene> scenes;
    kestrin::retainScenesCurrent(production, scenes);
    kestrin::sortWithComparison(scenes, kestrin::sortByLocation);
    kestrin::RetainedRecords<StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), stripUUID);
    QSet<QString> linked;
    for (const auto& link : links) {
        linked.insert(link->sceneUUID());
    }
    RecordList<kestrin::Scene> offered;
    RecordList<kestrin::Scene> left;
    for (const auto& scene : scenes) {
        const bool offer = scene->sceneUUID() != exceptSceneUUID && scene->includedFlag() == 1 &&
                           !linked.contains(scene->sceneUUID());
        (offer ? offered : left).push_back(scene);
    }
    kestrin::releaseRecords(production, left, false);
    return offered;
}

bool deleteSceneStrip(Production& production, kestrin::Strip& strip, const kestrin::Scene& scene) {
    const bool mainStrip = strip.departmentUUID().isEmpty();
    if (!kestrin::deleteStrip(production, strip, false)) {
        return false;
    }
    if (mainStrip && kestrin::totalStripsForSceneUUID(production, scene.sceneUUID()) == 1) {
        kestrin::resetTitleForFirstStripForSceneUUIDAsPart(production, scene.sceneUUID(), false);
    }
    return true;
}

QStringList stripSteppingList(Production& production, const kestrin::Strip& strip) {
    kestrin::RetainedRecords<kestrin::Strip> strips(production);
    if (production.productionType() == kSeries) {
        kestrin::retainSceneBasedStripsForEpisodeUUID(production, strips.list(),
                                                      kestrin::episodeUUID(production, strip));
    } else if (production.productionType() == kSingle) {
        kestrin::retainSceneBasedStrips(production, strips.list());
    }
    kestrin::mergeSort(strips.list(), [&production](const auto& later, const auto& earlier) {
        return kestrin::sortBySceneStripTitle(production, *later, *earlier) < 0;
    });
    QStringList keys;
    for (const auto& entry : strips) {
        keys.append(entry->stripUUID());
    }
    return keys;
}

}  // namespace tarvo
