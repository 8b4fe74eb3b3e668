// The strip editor's multi-record writes, each one transaction.

#include "app/strip_editor/strip_editor_writes.h"

#include "kestrin/breakdown/breakdown_notifications.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_element_repository.h"
#include "kestrin/breakdown/strip_department_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/stripboards/strip_board_day_strip_deletion.h"
#include "kestrin/stripboards/strip_board_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_editor_notifications.h"
#include "kestrin/strips/strip_notifications.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <functional>
#include <set>
#include <vector>

namespace tarvo {

namespace {

// Stored as the type of a character that addCharactersToScenes puts into a scene.
constexpr qint64 kNonSpeaking = 3;

void post(const char* name, const void* sender, const QVariantMap& userInfo = {}) {
    kestrin::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), sender, userInfo);
}

// The sender is null here, so an observer learns which scene is meant from the scene UUID in the
// user info.
void postForScene(const char* name, const QString& sceneUUID) {
    post(name, nullptr, {{QString::fromLatin1(kestrin::kSceneUUIDKey), sceneUUID}});
}

// Ends a unit of work: commits, or rolls back and reloads the cached records it changed, so that
// memory matches the file again.
bool finish(kestrin::Transaction& transaction, bool written,
            const std::vector<std::reference_wrapper<kestrin::Record>>& touched,
            kestrin::Production& production) {
    // Both the writes and the commit have to succeed. When the transaction is not open there is
    // nothing to commit, and successful writes alone give true.
    if (written && (!transaction.isOpen() || transaction.commit())) {
        return true;
    }
    // The rollback has to come before the reloads: within the open transaction a read would still
    // see the rows just written, and the records would keep the abandoned values.
    transaction.rollback();
    // The vector holds references and owns nothing, so callers must keep every touched record
    // alive until finish returns. Records created during the transaction need not be listed, since
    // no caller shows them.
    for (kestrin::Record& record : touched) {
        record.loadFromPrimaryKey(record.key(), production);
    }
    return false;
}

// The scene's one main strip other than this one, when the scene has exactly one.
kestrin::StripPtr onlyOtherMainStrip(kestrin::Production& production, const QString& sceneUUID,
                                     const QString& exceptStripUUID) {
    // The empty department UUID selects the links of main strips.
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(production, links.list(), sceneUUID,
                                                            QString());
    kestrin::StripPtr found;
    int count = 0;
    for (const auto& link : links.list()) {
        // The strip being edited may already hold the scene. Skipping its own link keeps it from
        // being taken for the other strip and renamed.
        if (link->stripUUID() == exceptStripUUID) {
            continue;
        }
        ++count;
        found = kestrin::getRecordForUUID<kestrin::Strip>(production, link->stripUUID());
    }
    // With two or more others the last one found is dropped and the result is null. It can also be
    // null when the link's strip does not load, so callers have to test it.
    return count == 1 ? found : nullptr;
}

}  // namespace

// Example: a strip titled "5" gets scene "12", which already has one main strip titled "12". The
// other strip becomes "12 pt1", this one "5, 12 pt2". Had scene "12" been on no strip, the title
// would be "5, 12".
bool addScenesToStrip(kestrin::Production& production, kestrin::Strip& strip,
                      const kestrin::RecordList<kestrin::Scene>& scenes) {
    kestrin::Transaction transaction(production.database());
    // The strip is listed from the start because its heading and title are changed in memory
    // before it is saved; a failure at any later step must undo those setters too.
    std::vector<std::reference_wrapper<kestrin::Record>> touched{strip};
    // Owns the renamed strips. The references in touched point at the same records, so this vector
    // keeps them valid for the reload in finish, and it serves for the notifications after the
    // commit.
    std::vector<kestrin::StripPtr> renamed;
    bool written = true;
    // The title grows in a local copy, and the strip receives it once after the loop.
    QString title = strip.title();
    {
        // This check has to run before the loop inserts links, as afterwards the strip would no
        // longer count as having no scenes. The test for an empty scene list guards the call to
        // front().
        kestrin::RetainedRecords<kestrin::StripScene> own(production);
        kestrin::retainStripScenesForStripUUID(production, own.list(), strip.stripUUID());
        if (own.list().empty() && !scenes.empty()) {
            const auto& first = *scenes.front();
            strip.setIntExtUUID(first.intExtUUID());
            strip.setSceneLocationUUID(first.sceneLocationUUID());
            strip.setDayNightUUID(first.dayNightUUID());
        }
    }
    for (const auto& scene : scenes) {
        if (!written) {
            break;
        }
        const QString sceneUUID = scene->sceneUUID();
        // The link's part follows the highest stored sort order, while the title's part counts
        // main strips, so the two can differ. If the highest order is 4 and there are two main
        // strips, the link gets 5 and the title says pt3. Both are read before this scene's link
        // is inserted, which would raise them.
        const qint64 part = kestrin::maxStripSortOrderForSceneUUID(production, sceneUUID) + 1;
        const qint64 mainStrips = kestrin::totalStripsForSceneUUID(production, sceneUUID);
        if (!title.isEmpty()) {
            title += QStringLiteral(", ");
        }
        if (mainStrips == 0) {
            title += scene->sceneNumber();
        } else {
            title += QStringLiteral("%1 pt%2").arg(scene->sceneNumber()).arg(mainStrips + 1);
        }
        // One existing main strip is the moment when a bare scene number stops being unique. With
        // more strips than that, no other title is touched.
        if (mainStrips == 1) {
            const auto other = onlyOtherMainStrip(production, sceneUUID, strip.stripUUID());
            // The exact comparison leaves alone a title that covers several scenes, such as "12,
            // 13", or one that already carries a part or other wording.
            if (other && other->title() == scene->sceneNumber()) {
                other->setTitle(QStringLiteral("%1 pt1").arg(scene->sceneNumber()));
                touched.emplace_back(*other);
                renamed.push_back(other);
                // Plain assignment loses no earlier failure, because the loop only gets this far
                // while written is still true. A failed save here then blocks the link insert
                // below.
                written = other->save();
            }
        }
        kestrin::StripScene link;
        link.setStripUUID(strip.stripUUID());
        link.setSceneUUID(sceneUUID);
        link.setSceneSortOrder(part);
        written = written && link.insertIntoDatabase(production, true);
    }
    // Set even after a failed write; finish then reloads the strip and the stored title comes
    // back.
    strip.setTitle(title);
    written = written && strip.save();
    if (!finish(transaction, written, touched, production)) {
        return false;
    }
    // From here on the data is committed, so observers that read the database in response find the
    // new rows and titles.
    for (const auto& other : renamed) {
        post(kestrin::TRStripChangedNotification, other.get());
    }
    for (const auto& scene : scenes) {
        postForScene(kestrin::TRStripAddedForSceneNotification, scene->sceneUUID());
    }
    post(kestrin::TRStripTitleChangedNotification, &strip,
         {{QString::fromLatin1(kestrin::kStripUUIDKey), strip.stripUUID()}});
    post(kestrin::TRStripChangedNotification, &strip);
    return true;
}

bool removeScenesFromStrip(kestrin::Production& production, kestrin::Strip& strip,
                           const QStringList& sceneUUIDs) {
    // Declared ahead of the touched vector and kept to the end of the function, since touched
    // refers to these link records.
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    kestrin::Transaction transaction(production.database());
    std::vector<std::reference_wrapper<kestrin::Record>> touched;
    QStringList removed;
    bool written = true;
    for (const auto& link : links.list()) {
        // Working from the stored links means that a UUID in sceneUUIDs that is not on the strip
        // is ignored. If none match, nothing is deleted, no notification goes out and the result
        // is still true.
        if (written && sceneUUIDs.contains(link->sceneUUID())) {
            touched.emplace_back(*link);
            // Collects what was really linked, so that the notifications name just the scenes
            // taken off.
            removed.append(link->sceneUUID());
            written = link->deleteFromDatabaseWithGroupUUID(QString());
        }
    }
    if (!finish(transaction, written, touched, production)) {
        return false;
    }
    for (const QString& sceneUUID : removed) {
        postForScene(kestrin::TRStripRemovedForSceneNotification, sceneUUID);
    }
    return true;
}

bool changeStripPhase(kestrin::Production& production, kestrin::Strip& strip,
                      const QString& phaseUUID) {
    kestrin::Transaction transaction(production.database());
    strip.setPhaseUUID(phaseUUID);
    // The day strips, which place the strip on boards, go first, and && skips the save when that
    // deletion fails. Sharing one transaction keeps the strip from ending up in the new phase
    // while still standing on boards, or off its boards in the old phase.
    const bool written =
        kestrin::deleteStripBoardDayStripsForStripUUID(production, strip.stripUUID(), QString()) &&
        strip.save();
    // Listing the strip matters because the phase was already set in memory; after a failure the
    // reload restores the old one.
    if (!finish(transaction, written, {strip}, production)) {
        return false;
    }
    post(kestrin::TRStripChangedNotification, &strip);
    return true;
}

bool changeStripType(kestrin::Production& production, kestrin::Strip& strip,
                     const QString& departmentGroupUUID, const kestrin::Participant* user) {
    kestrin::RetainedRecords<kestrin::DepartmentGroupDepartment> groupDepartments(production);
    kestrin::retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
        production, groupDepartments.list(), departmentGroupUUID);
    // Sorted in a copy, which leaves the retained list as it was loaded. This order is the one in
    // which missing departments are inserted and crew is booked.
    std::vector<kestrin::DepartmentGroupDepartmentPtr> ordered(groupDepartments.list().begin(),
                                                               groupDepartments.list().end());
    // The comparison is strict, so for equal sort orders it is false whichever way round the two
    // are passed.
    kestrin::mergeSort(ordered, [](const auto& later, const auto& earlier) {
        return later->sortOrder() < earlier->sortOrder();
    });
    // Holds the group's department UUIDs, for a quick test of which current departments stay.
    std::set<QString> wanted;
    for (const auto& link : ordered) {
        wanted.insert(link->departmentUUID());
    }
    kestrin::RetainedRecords<kestrin::DepartmentGroupRole> roles(production);
    kestrin::retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(),
                                                              departmentGroupUUID);
    kestrin::RetainedRecords<kestrin::StripBoard> boards(production);
    kestrin::retainActiveStripBoardsForStripUUID(production, boards.list(), strip.stripUUID());
    // Boards are booked in order of unit, then phase, so the booking rows of each department are
    // inserted in that sequence.
    std::vector<kestrin::StripBoardPtr> boardOrder(boards.list().begin(), boards.list().end());
    kestrin::mergeSort(boardOrder, [&production](const auto& later, const auto& earlier) {
        return kestrin::sortByUnitThenPhase(production, *later, *earlier) < 0;
    });
    kestrin::RetainedRecords<kestrin::StripDepartment> current(production);
    kestrin::retainStripDepartmentsForStripUUID(production, current.list(), strip.stripUUID());

    // Everything read above was loaded before the first write. The current departments in
    // particular must be listed before any are deleted or added.
    kestrin::Transaction transaction(production.database());
    bool written = true;
    // Filled by the first loop and read by the booking loop, which thereby reuses the existing
    // strip department and its elements instead of adding a second one.
    std::map<QString, QString> kept;  // department → strip department
    for (const auto& stripDepartment : current.list()) {
        if (!written) {
            break;
        }
        // Example: the strip has departments A and B and the new group has B and C. A is deleted,
        // B stays but loses its crew, and C is added below. B's crew is cleared because the new
        // group's roles may admit other members; those who qualify are booked again.
        if (wanted.count(stripDepartment->departmentUUID()) != 0) {
            kept[stripDepartment->departmentUUID()] = stripDepartment->stripDepartmentUUID();
            written = kestrin::deleteStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
                production, stripDepartment->stripDepartmentUUID());
        } else {
            written = kestrin::deleteStripDepartmentforUUIDWithDeleteGroupUUID(
                production, stripDepartment->stripDepartmentUUID(), QString());
        }
    }
    // Decides whether a unit member is booked. A group without roles takes every member; otherwise
    // one matching role is enough.
    const auto taken = [&](const kestrin::UnitParticipant& member) {
        if (roles.list().empty()) {
            return true;
        }
        kestrin::RetainedRecords<kestrin::UnitParticipantRole> held(production);
        kestrin::retainUnitParticipantRolesForUnitParticipantUUID(production, held.list(),
                                                                  member.unitParticipantUUID());
        for (const auto& role : roles.list()) {
            // The file owner passes as department head without holding that role, but must still
            // be a member of the unit's department, as taken is asked only about such members. The
            // user pointer may be null, in which case this exception does not apply.
            if (role->roleType() == kestrin::kUnitRoleDepartmentHead && user &&
                user->fileOwnerFlag() == 1 && member.participantUUID() == user->participantUUID()) {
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
        if (!written) {
            break;
        }
        // Looking up a department that is not in the map yields an empty string, and that is the
        // sign that the strip still lacks it.
        QString stripDepartmentUUID = kept[link->departmentUUID()];
        if (stripDepartmentUUID.isEmpty()) {
            kestrin::StripDepartment added;
            added.setStripUUID(strip.stripUUID());
            added.setDepartmentUUID(link->departmentUUID());
            added.setSortOrder(link->sortOrder());
            written = added.insertIntoDatabase(production, true);
            // Read after the insert, so that the bookings below refer to the strip department just
            // written.
            stripDepartmentUUID = added.stripDepartmentUUID();
        }
        // A strip on no active board gets its departments but no bookings, as there is no unit to
        // take members from.
        for (const auto& board : boardOrder) {
            kestrin::RetainedRecords<kestrin::UnitParticipant> members(production);
            kestrin::retainUnitParticipantsForUnitUUIDForDepartmentUUID(
                production, members.list(), board->unitUUID(), link->departmentUUID());
            for (const auto& member : members.list()) {
                // Once a write has failed, the remaining members are passed over without looking
                // up their roles.
                if (!written || !taken(*member)) {
                    continue;
                }
                kestrin::RetainedRecords<kestrin::StripBoardStripDepartmentParticipant> existing(
                    production);
                kestrin::
                    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
                        production, existing.list(), stripDepartmentUUID, board->stripBoardUUID(),
                        member->participantUUID());
                // Kept departments had their crew cleared above and added ones start with none, so
                // a row found here was booked during this same call. A participant who appears
                // twice among the members is thus booked once per board and strip department.
                if (!existing.list().empty()) {
                    continue;
                }
                kestrin::StripBoardStripDepartmentParticipant booking;
                booking.setStripBoardUUID(board->stripBoardUUID());
                booking.setStripDepartmentUUID(stripDepartmentUUID);
                booking.setParticipantUUID(member->participantUUID());
                written = booking.insertIntoDatabase(production, true);
            }
        }
    }
    // The group is set last, after the departments and crew that follow from it. On failure finish
    // brings back the old group in memory.
    strip.setDepartmentGroupUUID(departmentGroupUUID);
    written = written && strip.save();
    if (!finish(transaction, written, {strip}, production)) {
        return false;
    }
    post(kestrin::TRStripChangedNotification, &strip);
    return true;
}

// Inserts a row for each character, then goes through that character's standing elements and books
// those the strip can take. All characters share one transaction, so a failure on the third also
// undoes the first two.
bool addCharactersToStrip(kestrin::Production& production, const kestrin::Strip& strip,
                          const kestrin::RecordList<kestrin::Character>& characters,
                          const kestrin::Participant& user) {
    kestrin::Transaction transaction(production.database());
    bool written = true;
    // Characters that gained at least one element row; they get an extra notification after the
    // commit.
    QStringList withElements;
    for (const auto& character : characters) {
        if (!written) {
            break;
        }
        kestrin::StripCharacter row;
        row.setStripUUID(strip.stripUUID());
        row.setCharacterUUID(character->characterUUID());
        written = row.insertIntoDatabase(production, true);
        kestrin::RetainedRecords<kestrin::CharacterElementDepartment> standing(production);
        kestrin::retainCharacterElementDepartmentsForCharacterUUID(production, standing.list(),
                                                                   character->characterUUID());
        for (const auto& element : standing.list()) {
            if (!written) {
                break;
            }
            // A department the strip does not have gets no element row.
            const auto stripDepartment = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
                production, strip.stripUUID(), element->departmentUUID());
            // The lookup includes the character, so two characters with the same standing element
            // each get a row of their own. The null test must come first, because the second
            // lookup uses the strip department's UUID.
            if (!stripDepartment ||
                kestrin::getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                    production, stripDepartment->stripDepartmentUUID(), element->elementUUID(),
                    character->characterUUID())) {
                continue;
            }
            kestrin::StripDepartmentElement booked;
            booked.setStripDepartmentUUID(stripDepartment->stripDepartmentUUID());
            booked.setElementUUID(element->elementUUID());
            booked.setNotes(element->notes());
            booked.setCharacterUUID(character->characterUUID());
            booked.setStripDepartmentElementOwnerUUID(user.participantUUID());
            // For a user who is not the file owner the row also carries the department of that
            // user's permissions. Otherwise the field is left unset.
            if (user.fileOwnerFlag() == 0) {
                booked.setDepartmentUUID(user.permissionsDepartmentUUID());
            }
            written = booked.insertIntoDatabase(production, true);
            // Several elements of one character are recorded once here, which keeps the list free
            // of repeats. It is read only after a successful commit, so an entry made for a failed
            // insert has no effect.
            if (!withElements.contains(character->characterUUID())) {
                withElements.append(character->characterUUID());
            }
        }
    }
    // There is nothing to reload: the rows written are local records, and neither the strip nor
    // the characters were changed in memory.
    if (!finish(transaction, written, {}, production)) {
        return false;
    }
    for (const auto& character : characters) {
        const QVariantMap info{
            {QString::fromLatin1(kestrin::kCharacterUUIDKey), character->characterUUID()}};
        if (withElements.contains(character->characterUUID())) {
            post(kestrin::TRStripCharacterElementsChangedNotification, nullptr, info);
        }
        post(kestrin::TRCharacterStripsChangedNotification, nullptr, info);
    }
    post(kestrin::TRStripChangedNotification, &strip);
    return true;
}

// Stops at the first missing pair. With characters X and Y and a scene that links only X, the
// answer is true. Without scenes or without characters it is false. It writes nothing, so it can
// be asked before addCharactersToScenes.
bool charactersMissingFromScenes(kestrin::Production& production,
                                 const kestrin::RecordList<kestrin::Scene>& scenes,
                                 const kestrin::RecordList<kestrin::Character>& characters) {
    for (const auto& scene : scenes) {
        kestrin::RetainedRecords<kestrin::CharacterInScene> links(production);
        kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene->sceneUUID());
        for (const auto& character : characters) {
            bool found = false;
            for (const auto& link : links.list()) {
                found = found || link->characterUUID() == character->characterUUID();
            }
            if (!found) {
                return true;
            }
        }
    }
    return false;
}

bool addCharactersToScenes(kestrin::Production& production,
                           const kestrin::RecordList<kestrin::Scene>& scenes,
                           const kestrin::RecordList<kestrin::Character>& characters) {
    kestrin::Transaction transaction(production.database());
    bool written = true;
    // Gets one entry per inserted row, and a scene where nobody was missing does not appear at
    // all.
    QStringList changedScenes;
    for (const auto& scene : scenes) {
        kestrin::RetainedRecords<kestrin::CharacterInScene> links(production);
        kestrin::retainCharacterInScenesForSceneUUID(production, links.list(), scene->sceneUUID());
        for (const auto& character : characters) {
            bool found = false;
            for (const auto& link : links.list()) {
                found = found || link->characterUUID() == character->characterUUID();
            }
            // Characters already in the scene keep their row and its type; they are not turned
            // into non-speaking ones. After a failure the loops run on without writing.
            if (found || !written) {
                continue;
            }
            kestrin::CharacterInScene link;
            link.setSceneUUID(scene->sceneUUID());
            link.setCharacterUUID(character->characterUUID());
            link.setCharacterInSceneType(kNonSpeaking);
            written = link.insertIntoDatabase(production, true);
            changedScenes.append(scene->sceneUUID());
        }
    }
    if (!finish(transaction, written, {}, production)) {
        return false;
    }
    for (const QString& sceneUUID : changedScenes) {
        postForScene(kestrin::TRCharactersAddedToSceneNotification, sceneUUID);
    }
    return true;
}

// An empty list of strips gives true with nothing written. No notification is posted here, so a
// caller that shows the extras has to refresh them itself.
bool copyStripExtraToStrips(kestrin::Production& production, const kestrin::StripExtra& extra,
                            const kestrin::RecordList<kestrin::Strip>& strips) {
    kestrin::Transaction transaction(production.database());
    bool written = true;
    for (const auto& strip : strips) {
        kestrin::StripExtra copy;
        copy.setStripUUID(strip->stripUUID());
        copy.setExtraTypeUUID(extra.extraTypeUUID());
        copy.setQuantityRequired(extra.quantityRequired());
        copy.setPrepMinutes(extra.prepMinutes());
        copy.setNotes(extra.notes());
        // The test of written comes first, so no further insert is tried after one has failed.
        written = written && copy.insertIntoDatabase(production, true);
    }
    return finish(transaction, written, {}, production);
}

bool saveStripHighlights(kestrin::Production& production, const kestrin::Strip& strip,
                         const kestrin::RecordList<kestrin::StripScriptPart>& parts) {
    kestrin::Transaction transaction(production.database());
    // Deleting first keeps old and new highlights from mixing, and the shared transaction brings
    // the old ones back if a later insert fails. An empty list of parts therefore clears the
    // strip's highlights.
    bool written = kestrin::deleteStripScriptPartsForStripUUID(production, strip.stripUUID());
    for (const auto& part : parts) {
        if (!written) {
            break;
        }
        // New rows: the shown parts stay as they are should the write fail.
        kestrin::StripScriptPart stored;
        stored.setStripUUID(strip.stripUUID());
        stored.setScriptPartUUID(part->scriptPartUUID());
        written = stored.insertIntoDatabase(production, true);
        // The ranges hang on the new row's UUID, not on that of the part passed in, so the parent
        // row has to be inserted first. If that insert failed, && skips every range.
        for (const auto& range : part->scriptPartSelections()) {
            kestrin::StripScriptPartSelection selection;
            selection.setStripScriptPartUUID(stored.stripScriptPartUUID());
            selection.setRangeLocation(range->rangeLocation());
            selection.setRangeLength(range->rangeLength());
            selection.setSelectedText(range->selectedText());
            selection.setFullTextSelected(range->fullTextSelected());
            written = written && selection.insertIntoDatabase(production, true);
        }
    }
    if (!finish(transaction, written, {}, production)) {
        return false;
    }
    post(kestrin::TRStripHighlightsChangedNotification, &strip);
    return true;
}

// The empty board UUID is what keeps the copy off any board. A null result is passed on before any
// notification is posted.
kestrin::StripPtr copyStripOffBoard(kestrin::Production& production, const kestrin::Strip& strip) {
    auto copy = kestrin::newStripPartedForSceneFromStripUUIDInStripBoardUUID(
        production, strip.stripUUID(), QString());
    if (!copy) {
        return nullptr;
    }
    // Reads the links of the copy, not of the source strip, so that each notification matches a
    // scene the new strip really has.
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), copy->stripUUID());
    for (const auto& link : links.list()) {
        postForScene(kestrin::TRStripAddedForSceneNotification, link->sceneUUID());
    }
    return copy;
}

bool moveStripToBoneyard(kestrin::Production& production, const QString& stripUUID,
                         const QString& stripBoardUUID) {
    if (!kestrin::moveStripToUnscheduledFromStripBoardUUID(production, stripUUID, stripBoardUUID)) {
        return false;
    }
    // Posted without a sender or scene UUID, so an observer cannot tell from it which scene is
    // concerned and must not rely on the key being there.
    post(kestrin::TRStripAddedForSceneNotification, nullptr);
    return true;
}

}  // namespace tarvo
