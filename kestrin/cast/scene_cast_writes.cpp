// Characters put into and taken out of a scene, and an import's new characters numbered.

#include "kestrin/cast/scene_cast_writes.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// Reads the scene's links anew on each call and compares them in memory, so the answer reflects
// the scene as it stands now and not as it stood when the candidates were offered.
bool sceneHasCharacter(Production& production, const QString& sceneUUID,
                       const QString& characterUUID) {
    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), sceneUUID);
    return std::any_of(links.begin(), links.end(),
                       [&](const auto& link) { return link->characterUUID() == characterUUID; });
}

// Puts the character onto the strip (unless it is there) with its elements on the strip's
// departments; a booked element is announced after commit.
bool addCharacterToStrip(Production& production, const Strip& strip, const QString& characterUUID,
                         const RecordList<CharacterElementDepartment>& elements,
                         const Participant& user, UnitOfWork& work) {
    // A character already on the strip ends the work with true, and its elements are not looked at
    // either. Booked elements are thus added only together with a new cast row. False is kept for
    // a failed insert, which makes the caller stop.
    RetainedRecords<StripCharacter> cast(production);
    retainStripCharactersForStripUUID(production, cast.list(), strip.stripUUID());
    if (std::any_of(cast.begin(), cast.end(),
                    [&](const auto& row) { return row->characterUUID() == characterUUID; })) {
        return true;
    }
    auto onStrip = std::make_shared<StripCharacter>();
    onStrip->setStripUUID(strip.stripUUID());
    onStrip->setCharacterUUID(characterUUID);
    // The cast row goes in before any element row, so a failure here leaves no element of a
    // character who is not on the strip.
    if (!work.insert(onStrip)) {
        return false;
    }
    for (const auto& element : elements) {
        // An element needs a section of its department on this strip to hang on. Without one it is
        // passed over, and no section is created. It is also passed over when the section already
        // holds this element for this same character; another character's row for the same element
        // does not count.
        const auto section = getStripDepartmentForStripUUIDForDepartmentUUID(
            production, strip.stripUUID(), element->departmentUUID());
        if (!section || getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                            production, section->stripDepartmentUUID(), element->elementUUID(),
                            characterUUID)) {
            continue;
        }
        const auto row = std::make_shared<StripDepartmentElement>();
        row->setStripDepartmentUUID(section->stripDepartmentUUID());
        row->setElementUUID(element->elementUUID());
        row->setNotes(element->notes());
        row->setCharacterUUID(characterUUID);
        row->setStripDepartmentElementOwnerUUID(user.participantUUID());
        // A user who is not the file owner gets their permissions department written on the row.
        // For the file owner the field stays as the new record has it.
        if (user.fileOwnerFlag() == 0) {
            row->setDepartmentUUID(user.permissionsDepartmentUUID());
        }
        if (!work.insert(row)) {
            return false;
        }
        // Queued once for each row inserted, so a character booked with three elements on two
        // strips can queue six notifications.
        work.emitAfterCommit(&BreakdownChanges::stripCharacterElementsChanged, characterUUID);
    }
    return true;
}

}  // namespace

// numberNewCharacters uses this as a lower bound, and only for an episode that has no highest
// number yet.
qint64 startingEpisodeCharacterNumber(Production& production) {
    return longLongValue(
        settingValueForKey(production, QString::fromLatin1(TRStartingEpisodeCharacterNumber)));
}

// Works candidate by candidate: link, notification, then the strips. The first failed write
// returns at once, and what was already written is left to the caller's unit of work. The
// candidates themselves become the stored links, so they must be new objects that the caller does
// not use for another scene.
bool addChosenCharactersToScene(Production& production, const Scene& scene,
                                const RecordList<CharacterInScene>& candidates,
                                const Participant& user, UnitOfWork& work) {
    for (const auto& candidate : candidates) {
        const QString characterUUID = candidate->characterUUID();
        // Skipping the candidate also skips the strips: a character already linked is not added to
        // a strip that lacks it.
        if (sceneHasCharacter(production, scene.sceneUUID(), characterUUID)) {
            continue;
        }
        candidate->setSceneUUID(scene.sceneUUID());
        if (!work.insert(candidate)) {
            return false;
        }
        work.emitAfterCommit(&CastChanges::characterInSceneChanged, characterUUID);
        // Only strips without script parts are taken. A strip that covers just some parts of the
        // scene does not receive the character here.
        RetainedRecords<Strip> strips(production);
        retainStripsWithNoStripScriptPartsForSceneUUID(production, strips.list(),
                                                       scene.sceneUUID());
        // The elements are read once per character and shared by the strips; which of them are
        // booked is decided strip by strip.
        RetainedRecords<CharacterElementDepartment> elements(production);
        retainCharacterElementDepartmentsForCharacterUUID(production, elements.list(),
                                                          characterUUID);
        for (const auto& strip : strips) {
            if (!addCharacterToStrip(production, *strip, characterUUID, elements.list(), user,
                                     work)) {
                return false;
            }
        }
    }
    // With no candidates, or with each one skipped, nothing was written here and the answer is the
    // state the unit already had.
    return work.ok();
}

bool removeCharacterFromScene(Production& production, const CharacterInScenePtr& link,
                              UnitOfWork& work) {
    // A missing link is handed to the unit as a failed step, not treated as nothing to do.
    if (!link) {
        return work.check(false);
    }
    // The strips are cleared first, while the link still exists, and the link is deleted only if
    // that succeeded. The notification is queued after both.
    if (!work.check(removeCharacterFromStripsForDeletedCharacterInScene(production, *link, work)) ||
        !work.check(deleteCharacterInScene(production, link), {link})) {
        return false;
    }
    work.emitAfterCommit(&CastChanges::characterInSceneChanged, link->characterUUID());
    return true;
}

bool assignCharactersToEpisode(const RecordList<Character>& characters, const QString& episodeUUID,
                               UnitOfWork& work) {
    for (const auto& character : characters) {
        // The unit is told of the record before the setter changes it; keep this order in each
        // loop that edits records.
        work.touch(character);
        character->setEpisodeUUID(episodeUUID);
        if (!work.save(character)) {
            return false;
        }
    }
    return true;
}

// Runs in two passes because series-wide numbers must all be given before the first episode
// number, whatever the order of the list. Within each group the numbers follow the list's order.
bool numberNewCharacters(Production& production, const QString& episodeUUID,
                         const RecordList<Character>& characters, UnitOfWork& work) {
    qint64 series = maxCharacterNumberForEpisodeUUID(production, QString());
    qint64 episode = maxCharacterNumberForEpisodeUUID(production, episodeUUID);
    const qint64 starting = startingEpisodeCharacterNumber(production);
    // An episode without numbers starts at the starting number, or above the series when that has
    // already reached it. With starting 100, a series maximum of 12 gives 99, so the first episode
    // character becomes 100; a series maximum of 150 gives 150, so the first becomes 151.
    if (episode == 0) {
        episode = series >= starting ? series : starting - 1;
    }
    for (const auto& character : characters) {
        work.touch(character);
        if (character->episodeUUID().isEmpty()) {
            character->setCharacterNumber(QString::number(++series));
            // Keeps episode numbers above the new series-wide ones. With series 99 and episode 99,
            // a new series-wide character takes 100 and the first episode character then takes
            // 101, not 100 again.
            episode = std::max(episode, series);
        }
        if (!work.save(character)) {
            return false;
        }
    }
    // The records were touched in the first pass, so this one only sets and saves.
    for (const auto& character : characters) {
        if (!character->episodeUUID().isEmpty()) {
            character->setCharacterNumber(QString::number(++episode));
        }
        if (!work.save(character)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
