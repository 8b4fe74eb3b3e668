// The strip editor's multi-record writes, each in the caller's unit of work.

#include "kestrin/scenes/strip_edits.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_board_day_strip_deletion.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kestrin {

namespace {

// Written into the character's scene link by addCharactersToScenes, so the number is part of the
// stored data.
constexpr qint64 kNonSpeaking = 3;

// The scene's one main strip other than this one, when the scene has exactly one.
StripPtr onlyOtherMainStrip(Production& production, const QString& sceneUUID,
                            const QString& exceptStripUUID) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUIDForDepartmentUUID(production, links.list(), sceneUUID, QString());
    StripPtr found;
    // Links are counted rather than strips loaded, so the answer depends on how many other links
    // the scene has and not on which of them was read last.
    int count = 0;
    for (const auto& link : links.list()) {
        if (link->stripUUID() == exceptStripUUID) {
            continue;
        }
        ++count;
        found = getRecordForUUID<Strip>(production, link->stripUUID());
    }
    // With two or more other links `found` is merely the last one read, so it is dropped. Callers
    // must test the answer for null before they use it.
    return count == 1 ? found : nullptr;
}

// Puts the character on the strip unless it is there already.
bool addStripCharacter(const QString& stripUUID, const QString& characterUUID,
                       QSet<QString>& onStrip, UnitOfWork& work) {
    // An empty key or a character already there counts as done. False therefore means only that an
    // insert failed, and callers can stop on it.
    if (characterUUID.isEmpty() || onStrip.contains(characterUUID)) {
        return true;
    }
    auto row = std::make_shared<StripCharacter>();
    row->setStripUUID(stripUUID);
    row->setCharacterUUID(characterUUID);
    onStrip.insert(characterUUID);
    return work.insert(row);
}

// The cast of a new scene strip: the scene's characters, or the picked parts with their ranges and
// the characters speaking in them.
bool storeSceneStripCast(Production& production, const Scene& scene, const Strip& strip,
                         const RecordList<StripScriptPart>& pickedParts, bool partial,
                         UnitOfWork& work) {
    // Starts empty because the strip is new and has no cast rows yet. It then gathers the
    // characters added in this call, so one who speaks in three picked parts still gets one row.
    QSet<QString> onStrip;
    // A full scene takes its cast from the scene's links and does not look at pickedParts, so no
    // script part rows are stored for it.
    if (!partial) {
        RetainedRecords<CharacterInScene> links(production);
        retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
        for (const auto& link : links) {
            if (!addStripCharacter(strip.stripUUID(), link->characterUUID(), onStrip, work)) {
                return false;
            }
        }
        return true;
    }
    // The caller's own records are stored here, not copies. Each part gets the strip's key before
    // its insert, and its ranges then get the part's key, so rows are written from parent to
    // child.
    for (const auto& part : pickedParts) {
        part->setStripUUID(strip.stripUUID());
        if (!work.insert(part)) {
            return false;
        }
        for (const auto& range : part->scriptPartSelections()) {
            range->setStripScriptPartUUID(part->stripScriptPartUUID());
            if (!work.insert(range)) {
                return false;
            }
        }
        const auto paragraph = getRecordForUUID<ScriptPart>(production, part->scriptPartUUID());
        // A picked part that is not a speech, or whose paragraph can't be found, keeps the rows
        // stored above but adds no character.
        if (!paragraph || !isDialoguePartType(paragraph->partType())) {
            continue;
        }
        // The cue's extension ("(V.O.)", "(CONT'D)") is not part of the character's name, and an
        // import names a character with straight quotation marks where the cue may have
        // typographic ones.
        const QString name = characterOnly(*paragraph);
        // The name as the cue writes it is tried first. The second lookup runs only when
        // straightening changes the name, so a cue without typographic marks costs one lookup.
        auto character = characterForNameInScene(production, scene, name);
        if (!character && straightenedQuotes(name) != name) {
            character = characterForNameInScene(production, scene, straightenedQuotes(name));
        }
        // A speaker who matches no character of the scene is passed over and does not fail the
        // strip.
        if (character &&
            !addStripCharacter(strip.stripUUID(), character->characterUUID(), onStrip, work)) {
            return false;
        }
    }
    return true;
}

// Whether one of the scene's links is the character's.
bool inScene(const RecordList<CharacterInScene>& links, const QString& characterUUID) {
    return std::any_of(links.begin(), links.end(),
                       [&](const auto& link) { return link->characterUUID() == characterUUID; });
}

}  // namespace

// Links the scenes to the strip and extends its title by one entry for each. A strip titled "12"
// that gets scene 14, which has no strip yet, becomes "12, 14"; if scene 14 already had one strip,
// it becomes "12, 14 pt2".
bool addScenesToStrip(Production& production, const StripPtr& strip,
                      const RecordList<Scene>& scenes, UnitOfWork& work) {
    work.touch(strip);
    QString title = strip->title();
    {
        RetainedRecords<StripScene> own(production);
        retainStripScenesForStripUUID(production, own.list(), strip->stripUUID());
        // Only a strip without scenes takes its interior/exterior, set and day/night values from
        // the first scene. One that already has a scene keeps its own. The second test keeps
        // front() off an empty list.
        if (own.list().empty() && !scenes.empty()) {
            const auto& first = *scenes.front();
            strip->setIntExtUUID(first.intExtUUID());
            strip->setSceneLocationUUID(first.sceneLocationUUID());
            strip->setDayNightUUID(first.dayNightUUID());
        }
    }
    for (const auto& scene : scenes) {
        // The inserts and saves in the loop only decide whether a change is announced, so a
        // failure in one pass is caught here at the start of the next.
        if (!work.ok()) {
            return false;
        }
        const QString sceneUUID = scene->sceneUUID();
        // Both numbers are read before this scene's link is inserted, so they describe the scene
        // without it. A highest sort order of 2 gives the new link 3.
        const qint64 part = maxStripSortOrderForSceneUUID(production, sceneUUID) + 1;
        const qint64 mainStrips = totalStripsForSceneUUID(production, sceneUUID);
        if (!title.isEmpty()) {
            title += QStringLiteral(", ");
        }
        // The count does not include the new link, hence the + 1: with two strips already there,
        // the entry for scene 12 reads "12 pt3".
        if (mainStrips == 0) {
            title += scene->sceneNumber();
        } else {
            title += QStringLiteral("%1 pt%2").arg(scene->sceneNumber()).arg(mainStrips + 1);
        }
        if (mainStrips == 1) {
            // The scene is going from one strip to two, so the earlier one becomes part 1. This
            // holds only while its title is exactly the scene number; a title such as "12, 14" or
            // one typed by hand is left as it is.
            const auto other = onlyOtherMainStrip(production, sceneUUID, strip->stripUUID());
            if (other && other->title() == scene->sceneNumber()) {
                other->setTitle(QStringLiteral("%1 pt1").arg(scene->sceneNumber()));
                if (work.save(other)) {
                    work.emitAfterCommit(&StripChanges::stripChanged, other->stripUUID());
                }
            }
        }
        auto link = std::make_shared<StripScene>();
        link->setStripUUID(strip->stripUUID());
        link->setSceneUUID(sceneUUID);
        link->setSceneSortOrder(part);
        if (work.insert(link)) {
            work.emitAfterCommit(&StripChanges::stripAddedForScene, sceneUUID);
        }
    }
    // The title is gathered in a local string and set once, so the strip is saved a single time
    // however many scenes were added.
    strip->setTitle(title);
    if (!work.save(strip)) {
        return false;
    }
    work.emitAfterCommit(&StripChanges::stripTitleChanged, strip->stripUUID());
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

// Title "12" with scene "14" gives "12, 14", and with the part pattern "12, 14 pt". No part number
// is added after "pt".
QString titleLinkedToScene(const QString& title, const QString& sceneNumber, bool partPattern) {
    return partPattern ? QStringLiteral("%1, %2 pt").arg(title, sceneNumber)
                       : QStringLiteral("%1, %2").arg(title, sceneNumber);
}

// Unlike addScenesToStrip, this neither counts the scene's other strips nor renames them, and it
// leaves the strip's set and day/night values alone.
bool linkStripToScenes(Production& production, const StripPtr& strip,
                       const RecordList<Scene>& scenes, UnitOfWork& work) {
    // Decided once from the title the strip came with, so all the scenes added in one call follow
    // the same form. "12 pt1" with scenes 14 and 15 becomes "12 pt1, 14 pt, 15 pt".
    const bool partPattern = strip->title().contains(QLatin1String("pt"));
    work.touch(strip);
    for (const auto& scene : scenes) {
        auto link = std::make_shared<StripScene>();
        link->setStripUUID(strip->stripUUID());
        link->setSceneUUID(scene->sceneUUID());
        link->setSceneSortOrder(maxStripSortOrderForSceneUUID(production, scene->sceneUUID()) + 1);
        // Each pass builds on the title set by the pass before, so the scenes appear in the order
        // of the list.
        strip->setTitle(titleLinkedToScene(strip->title(), scene->sceneNumber(), partPattern));
        if (!work.insert(link) || !work.save(strip)) {
            return false;
        }
    }
    work.emitAfterCommit(&StripChanges::stripTitleChanged, strip->stripUUID());
    return true;
}

// Only the links are deleted. The strip's title still names the removed scenes, and its set and
// day/night values stay.
bool removeScenesFromStrip(Production& production, const StripPtr& strip,
                           const QStringList& sceneUUIDs, UnitOfWork& work) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), strip->stripUUID());
    for (const auto& link : links.list()) {
        // A key in sceneUUIDs that the strip has no link for is ignored, as the walk goes over the
        // strip's links and not over the keys.
        if (!sceneUUIDs.contains(link->sceneUUID())) {
            continue;
        }
        if (!work.softDelete(link)) {
            return false;
        }
        work.emitAfterCommit(&StripChanges::stripRemovedForScene, link->sceneUUID());
    }
    return work.ok();
}

bool changeStripPhase(Production& production, const StripPtr& strip, const QString& phaseUUID,
                      UnitOfWork& work) {
    work.touch(strip);
    strip->setPhaseUUID(phaseUUID);
    // The strip's places on board days are deleted together with the phase change. The delete is
    // called outside the unit's own methods, so its result goes through work.check; if it fails,
    // the strip is not saved.
    if (!work.check(
            deleteStripBoardDayStripsForStripUUID(production, strip->stripUUID(), QString())) ||
        !work.save(strip)) {
        return false;
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

// Fits the strip's departments and crew to another department group. Going from departments A and
// B to B and C deletes A, keeps B with its bookings cleared, adds C, and then books crew for B and
// C on each of the strip's active boards.
bool changeStripType(Production& production, const StripPtr& strip,
                     const QString& departmentGroupUUID, const Participant* user,
                     UnitOfWork& work) {
    RetainedRecords<DepartmentGroupDepartment> groupDepartments(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, groupDepartments.list(),
                                                           departmentGroupUUID);
    // Copied out of the retained list so that it can be sorted. The later loop inserts departments
    // and bookings in this order.
    std::vector<DepartmentGroupDepartmentPtr> ordered(groupDepartments.list().begin(),
                                                      groupDepartments.list().end());
    mergeSort(ordered, [](const auto& later, const auto& earlier) {
        return later->sortOrder() < earlier->sortOrder();
    });
    // Holds the same departments as `ordered`, for the lookup while the present departments are
    // sorted into kept and deleted.
    std::set<QString> wanted;
    for (const auto& link : ordered) {
        wanted.insert(link->departmentUUID());
    }
    RetainedRecords<DepartmentGroupRole> roles(production);
    retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(), departmentGroupUUID);
    RetainedRecords<StripBoard> boards(production);
    retainActiveStripBoardsForStripUUID(production, boards.list(), strip->stripUUID());
    std::vector<StripBoardPtr> boardOrder(boards.list().begin(), boards.list().end());
    mergeSort(boardOrder, [&production](const auto& later, const auto& earlier) {
        return sortByUnitThenPhase(production, *later, *earlier) < 0;
    });
    RetainedRecords<StripDepartment> current(production);
    retainStripDepartmentsForStripUUID(production, current.list(), strip->stripUUID());

    std::map<QString, QString> kept;  // department → strip department
    for (const auto& stripDepartment : current.list()) {
        if (wanted.count(stripDepartment->departmentUUID()) != 0) {
            kept[stripDepartment->departmentUUID()] = stripDepartment->stripDepartmentUUID();
            // The kept row keeps its key, so whatever refers to it stays valid, but its bookings
            // go, because the new type may ask for other roles. The loop over `ordered` books the
            // crew afresh.
            if (!work.check(deleteStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
                    production, stripDepartment->stripDepartmentUUID()))) {
                return false;
            }
        } else if (!work.check(deleteStripDepartmentforUUIDWithDeleteGroupUUID(
                       production, stripDepartment->stripDepartmentUUID(), QString()))) {
            return false;
        }
    }
    // Decides whether a unit member is booked. A group without roles takes everyone; otherwise the
    // member must hold at least one of the group's role types.
    const auto taken = [&](const UnitParticipant& member) {
        if (roles.list().empty()) {
            return true;
        }
        RetainedRecords<UnitParticipantRole> held(production);
        retainUnitParticipantRolesForUnitParticipantUUID(production, held.list(),
                                                         member.unitParticipantUUID());
        for (const auto& role : roles.list()) {
            // The file owner counts as department head without holding that role in the unit. This
            // applies only when a user is given and the member is that same participant.
            if (role->roleType() == kUnitRoleDepartmentHead && user && user->fileOwnerFlag() == 1 &&
                member.participantUUID() == user->participantUUID()) {
                return true;
            }
            for (const auto& mine : held.list()) {
                if (mine->unitRoleType() == role->roleType()) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const auto& link : ordered) {
        // For a department the strip did not have, operator[] puts an empty string into the map
        // and returns it, which the next test takes as the sign to insert a row.
        QString stripDepartmentUUID = kept[link->departmentUUID()];
        if (stripDepartmentUUID.isEmpty()) {
            auto added = std::make_shared<StripDepartment>();
            added->setStripUUID(strip->stripUUID());
            added->setDepartmentUUID(link->departmentUUID());
            added->setSortOrder(link->sortOrder());
            if (!work.insert(added)) {
                return false;
            }
            // The bookings below need the key of this row, whether it was kept or has just been
            // added.
            stripDepartmentUUID = added->stripDepartmentUUID();
        }
        // Members are looked up by the board's unit and the department, so a strip on boards of
        // two units gets the crew of each unit on its own board only.
        for (const auto& board : boardOrder) {
            RetainedRecords<UnitParticipant> members(production);
            retainUnitParticipantsForUnitUUIDForDepartmentUUID(
                production, members.list(), board->unitUUID(), link->departmentUUID());
            for (const auto& member : members.list()) {
                if (!taken(*member)) {
                    continue;
                }
                RetainedRecords<StripBoardStripDepartmentParticipant> existing(production);
                retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
                    production, existing.list(), stripDepartmentUUID, board->stripBoardUUID(),
                    member->participantUUID());
                // A participant who already has a booking for this department on this board is
                // passed over, so nobody is booked twice.
                if (!existing.list().empty()) {
                    continue;
                }
                auto booking = std::make_shared<StripBoardStripDepartmentParticipant>();
                booking->setStripBoardUUID(board->stripBoardUUID());
                booking->setStripDepartmentUUID(stripDepartmentUUID);
                booking->setParticipantUUID(member->participantUUID());
                if (!work.insert(booking)) {
                    return false;
                }
            }
        }
    }
    strip->setDepartmentGroupUUID(departmentGroupUUID);
    if (!work.save(strip)) {
        return false;
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

// Puts the characters on the strip together with the elements that belong to them, as far as the
// strip has the departments for these.
bool addCharactersToStrip(Production& production, const StripPtr& strip,
                          const RecordList<Character>& characters, const Participant& user,
                          UnitOfWork& work) {
    for (const auto& character : characters) {
        // The strip's present cast is not looked at, so the caller must pass only characters who
        // are not on it yet.
        auto row = std::make_shared<StripCharacter>();
        row->setStripUUID(strip->stripUUID());
        row->setCharacterUUID(character->characterUUID());
        if (!work.insert(row)) {
            return false;
        }
        RetainedRecords<CharacterElementDepartment> standing(production);
        retainCharacterElementDepartmentsForCharacterUUID(production, standing.list(),
                                                          character->characterUUID());
        for (const auto& element : standing.list()) {
            // A department the strip does not have gets no element row.
            const auto stripDepartment = getStripDepartmentForStripUUIDForDepartmentUUID(
                production, strip->stripUUID(), element->departmentUUID());
            // An element that is already there for this character is left as it is, with its
            // notes. The lookup includes the character, so the same element can still be added for
            // another one.
            if (!stripDepartment ||
                getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                    production, stripDepartment->stripDepartmentUUID(), element->elementUUID(),
                    character->characterUUID())) {
                continue;
            }
            auto booked = std::make_shared<StripDepartmentElement>();
            booked->setStripDepartmentUUID(stripDepartment->stripDepartmentUUID());
            booked->setElementUUID(element->elementUUID());
            booked->setNotes(element->notes());
            booked->setCharacterUUID(character->characterUUID());
            booked->setStripDepartmentElementOwnerUUID(user.participantUUID());
            // A user who is not the file owner marks the row with their own department; a row made
            // by the file owner is left without one.
            if (user.fileOwnerFlag() == 0) {
                booked->setDepartmentUUID(user.permissionsDepartmentUUID());
            }
            if (!work.insert(booked)) {
                return false;
            }
            // Queued once for each element added, so a character whose elements were all passed
            // over does not announce an element change.
            work.emitAfterCommit(&BreakdownChanges::stripCharacterElementsChanged,
                                 character->characterUUID());
        }
        work.emitAfterCommit(&StripChanges::characterStripsChanged, character->characterUUID());
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

// Writes nothing and stops at the first gap, so a caller can ask before calling
// addCharactersToScenes. False when either list is empty.
bool charactersMissingFromScenes(Production& production, const RecordList<Scene>& scenes,
                                 const RecordList<Character>& characters) {
    for (const auto& scene : scenes) {
        RetainedRecords<CharacterInScene> links(production);
        retainCharacterInScenesForSceneUUID(production, links.list(), scene->sceneUUID());
        for (const auto& character : characters) {
            if (!inScene(links.list(), character->characterUUID())) {
                return true;
            }
        }
    }
    return false;
}

bool addCharactersToScenes(Production& production, const RecordList<Scene>& scenes,
                           const RecordList<Character>& characters, UnitOfWork& work) {
    for (const auto& scene : scenes) {
        // Read once for each scene and not extended by the inserts below, so a character listed
        // twice in `characters` would get two links. The list must not contain duplicates.
        RetainedRecords<CharacterInScene> links(production);
        retainCharacterInScenesForSceneUUID(production, links.list(), scene->sceneUUID());
        for (const auto& character : characters) {
            // An existing link keeps its type, so a character who already speaks in the scene is
            // not turned into a non-speaking one.
            if (inScene(links.list(), character->characterUUID())) {
                continue;
            }
            auto link = std::make_shared<CharacterInScene>();
            link->setSceneUUID(scene->sceneUUID());
            link->setCharacterUUID(character->characterUUID());
            link->setCharacterInSceneType(kNonSpeaking);
            if (!work.insert(link)) {
                return false;
            }
            work.emitAfterCommit(&CastChanges::charactersAddedToScene, scene->sceneUUID());
        }
    }
    return work.ok();
}

bool copyStripExtraToStrips(Production& production, const StripExtra& extra,
                            const RecordList<Strip>& strips, UnitOfWork& work) {
    Q_UNUSED(production);
    // Every strip in the list gets a new row, whether or not it already has an extra of this type.
    // The strip that `extra` belongs to must be left out of the list if it is not to get a second
    // one.
    for (const auto& strip : strips) {
        auto copy = std::make_shared<StripExtra>();
        copy->setStripUUID(strip->stripUUID());
        copy->setExtraTypeUUID(extra.extraTypeUUID());
        copy->setQuantityRequired(extra.quantityRequired());
        copy->setPrepMinutes(extra.prepMinutes());
        copy->setNotes(extra.notes());
        if (!work.insert(copy)) {
            return false;
        }
    }
    return work.ok();
}

// Replaces the strip's stored highlights as a whole. What is not in `parts` is gone afterwards,
// and an empty list clears them all.
bool saveStripHighlights(Production& production, const StripPtr& strip,
                         const RecordList<StripScriptPart>& parts, UnitOfWork& work) {
    // Must come before the inserts, as it deletes by the strip's key and would take the new rows
    // too.
    if (!work.check(deleteStripScriptPartsForStripUUID(production, strip->stripUUID()))) {
        return false;
    }
    for (const auto& part : parts) {
        // New rows: the shown parts stay as they are should the write fail.
        auto stored = std::make_shared<StripScriptPart>();
        stored->setStripUUID(strip->stripUUID());
        stored->setScriptPartUUID(part->scriptPartUUID());
        if (!work.insert(stored)) {
            return false;
        }
        for (const auto& range : part->scriptPartSelections()) {
            auto selection = std::make_shared<StripScriptPartSelection>();
            // The range points at the row just stored, not at the shown part it is copied from,
            // whose own row may have been deleted above.
            selection->setStripScriptPartUUID(stored->stripScriptPartUUID());
            selection->setRangeLocation(range->rangeLocation());
            selection->setRangeLength(range->rangeLength());
            selection->setSelectedText(range->selectedText());
            selection->setFullTextSelected(range->fullTextSelected());
            if (!work.insert(selection)) {
                return false;
            }
        }
    }
    work.emitAfterCommit(&StripChanges::stripHighlightsChanged, strip->stripUUID());
    return true;
}

bool removeStripHighlights(Production& production, const RecordList<StripScriptPart>& shown,
                           UnitOfWork& work) {
    // One group for the whole call, so the parts removed together are marked as one deletion.
    const QString group = stringWithUUID();
    for (const auto& part : shown) {
        // A part with an empty key has no stored row to delete, so it is skipped and does not
        // count as a failure.
        if (!part->stripScriptPartUUID().isEmpty() &&
            !work.check(
                deleteStripScriptPartUUID(production, part->stripScriptPartUUID(), group))) {
            return false;
        }
    }
    return work.ok();
}

StripPtr copyStripOffBoard(Production& production, const Strip& strip, UnitOfWork& work) {
    auto copy = newStripPartedForSceneFromStripUUIDInStripBoardUUID(production, strip.stripUUID(),
                                                                    QString());
    // A missing copy is passed to the unit as a failure, so the caller can't go on to commit as if
    // the strip had been copied.
    if (!work.check(copy != nullptr)) {
        return nullptr;
    }
    // The copy's scene links are read back from the production, because each scene they name has
    // gained a strip and needs its own announcement.
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), copy->stripUUID());
    for (const auto& link : links.list()) {
        work.emitAfterCommit(&StripChanges::stripAddedForScene, link->sceneUUID());
    }
    return copy;
}

namespace {

// Shared by booking and removing crew, so that both announce the same two changes. The second
// carries no key, so its listeners can't tell from it which strip changed.
void postCrewChanged(UnitOfWork& work, const StripPtr& strip) {
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    work.emitAfterCommit(&StripChanges::stripParticipantsChanged);
}

}  // namespace

bool bookStripCrew(Production& production, const StripPtr& strip, const QString& stripBoardUUID,
                   const QString& stripDepartmentUUID, const QStringList& participantUUIDs,
                   UnitOfWork& work) {
    Q_UNUSED(production);
    // Books each participant without looking for an existing booking, unlike changeStripType. The
    // caller passes only people who are not yet booked for this department on this board.
    for (const QString& participantUUID : participantUUIDs) {
        auto booking = std::make_shared<StripBoardStripDepartmentParticipant>();
        booking->setStripBoardUUID(stripBoardUUID);
        booking->setStripDepartmentUUID(stripDepartmentUUID);
        booking->setParticipantUUID(participantUUID);
        if (!work.insert(booking)) {
            return false;
        }
    }
    postCrewChanged(work, strip);
    return true;
}

bool deleteStripCrewBookings(Production& production, const StripPtr& strip,
                             const RecordList<StripBoardStripDepartmentParticipant>& bookings,
                             UnitOfWork& work) {
    Q_UNUSED(production);
    // Stops at the first booking that can't be deleted and announces nothing then. The caller
    // rolls back the ones already done with its unit.
    for (const auto& booking : bookings) {
        if (!work.softDelete(booking)) {
            return false;
        }
    }
    postCrewChanged(work, strip);
    return true;
}

// Creates the strip, its scene link, its cast and its departments in that order, since the later
// rows carry the strip's key. Null means that a step failed and the unit must not be committed.
StripScenePtr addSceneStrip(Production& production, const Scene& scene,
                            const NewStripValues& values,
                            const RecordList<StripScriptPart>& pickedParts, const Participant& user,
                            UnitOfWork& work) {
    constexpr qint64 kFullScene = 1;
    constexpr qint64 kPartialScene = 2;
    const QString sceneUUID = scene.sceneUUID();
    auto strip = std::make_shared<Strip>();
    strip->setProductionUUID(production.productionUUID());
    strip->setStripOwnerUUID(user.participantUUID());
    // The strip gets a department only when the user is neither the file owner nor a schedule
    // owner. The test further down uses this to tell a department's strip from a main one.
    if (user.fileOwnerFlag() == 0 &&
        !participantUUIDIsScheduleOwnerForUnitUUID(production, user.participantUUID(), QString())) {
        strip->setDepartmentUUID(user.permissionsDepartmentUUID());
    }
    strip->setTitle(values.title);
    strip->setPhaseUUID(values.phaseUUID);
    strip->setDepartmentGroupUUID(values.departmentGroupUUID);
    strip->setStripType(kSceneStrip);
    strip->setIntExtUUID(values.intExtUUID);
    strip->setDayNightUUID(values.dayNightUUID);
    strip->setSceneLocationUUID(values.sceneLocationUUID);
    strip->setFullPartialType(values.isPartial ? kPartialScene : kFullScene);
    // A department's strip does not make the scene's main strip a part, so only a strip without a
    // department gets here.
    if (strip->departmentUUID().isEmpty()) {
        // Looked up before the new strip and its link are inserted, so the count covers only what
        // the scene already had.
        const auto first = onlyOtherMainStrip(production, sceneUUID, QString());
        // With scene 12, a sole strip titled "12" becomes "12 pt1", while "12 night" stays. The
        // new strip's title comes from `values` as given and is not numbered here.
        if (first && first->title() == scene.sceneNumber()) {
            work.touch(first);
            first->setTitle(QStringLiteral("%1 pt1").arg(scene.sceneNumber()));
            if (!work.save(first)) {
                return nullptr;
            }
        }
        // The earlier strip is announced even when its title did not change, as it is no longer
        // the scene's only main strip.
        if (first) {
            work.emitAfterCommit(&StripChanges::stripChanged, first->stripUUID());
        }
    }
    strip->setDescription(values.description);
    strip->setNotes(values.notes);
    strip->setEstimatedSetupMinutes(values.estimatedSetupMinutes);
    strip->setDurationMinutes(values.durationMinutes);
    strip->setEstimatedBreakdownMinutes(values.estimatedBreakdownMinutes);
    strip->setStripEighths(values.stripEighths);
    strip->setContinuityDay(values.continuityDay);
    if (!work.insert(strip)) {
        return nullptr;
    }
    auto link = std::make_shared<StripScene>();
    link->setStripUUID(strip->stripUUID());
    link->setSceneUUID(sceneUUID);
    // Puts the strip last among the scene's strips: a highest order of 1 gives 2.
    link->setSceneSortOrder(maxStripSortOrderForSceneUUID(production, sceneUUID) + 1);
    // storeSceneStripCast writes the new strip's key into the caller's own parts. After a rollback
    // that strip does not exist, so the key is emptied again. The hook is set before the first
    // such write, and it holds its own copy of the list, so it does not depend on the caller's
    // reference.
    work.onRollback([pickedParts] {
        for (const auto& part : pickedParts) {
            part->setStripUUID(QString());
        }
    });
    // Evaluated from left to right and stopped at the first failure, so no cast is stored without
    // the link and no departments without the cast.
    if (!work.insert(link) ||
        !storeSceneStripCast(production, scene, *strip, pickedParts, values.isPartial, work) ||
        !work.check(addStripDepartmentsForStrip(production, *strip))) {
        return nullptr;
    }
    // The new strip lies on no day of any board: an open boneyard of a board of its phase learns
    // of it only from this, and would otherwise lack a strip the file has. The scenes window that
    // saved it passes over its own save.
    work.emitAfterCommit(&StripChanges::stripAddedForScene, sceneUUID);
    // Returns the link rather than the strip; it carries the keys of both the strip and the scene.
    return link;
}

}  // namespace kestrin
