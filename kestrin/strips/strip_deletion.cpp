/*
 * Soft-deletes a strip together with the rows that depend on it, or takes it off a single board,
 * marking the rows of one operation with a shared group UUID inside a transaction. Both of these
 * functions carry a written flag from step to step and choose between commit and rollback at the
 * end. The other two build on deleteStrip and report its result through the caller's unit of work.
 */
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/core/repository.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/strip_board_copy.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_board_day_strip_deletion.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

namespace kestrin {

bool deleteStrip(Production& production, Strip& strip, bool deleteStripBoardIfEmpty) {
    const QString group = stringWithUUID();
    const QString stripUUID = strip.stripUUID();
    Transaction transaction(production.database());
    bool written = transaction.isOpen();

    RetainedRecords<StripCharacter> characters(production);
    retainStripCharactersForStripUUID(production, characters.list(), stripUUID);
    // The delete stands left of && so that it runs even when an earlier step failed; written keeps
    // the failure, and the rollback at the end undoes whatever did succeed.
    written = deleteRecordsWithGroupUUID(characters, group) && written;

    RetainedRecords<StripExtra> extras(production);
    retainStripExtrasForStripUUID(production, extras.list(), stripUUID);
    written = deleteRecordsWithGroupUUID(extras, group) && written;

    RetainedRecords<StripScriptPart> parts(production);
    retainStripScriptPartsForStripUUID(production, parts.list(), stripUUID);
    for (const auto& part : parts) {
        written = deleteStripScriptPartUUID(production, part->key(), group) && written;
    }
    parts.release(true);

    RetainedRecords<StripDepartment> sections(production);
    retainStripDepartmentsForStripUUID(production, sections.list(), stripUUID);
    for (const auto& section : sections) {
        written =
            deleteStripDepartmentforUUIDWithDeleteGroupUUID(production, section->key(), group) &&
            written;
    }
    sections.release(true);

    // The boards are noted before the placements are deleted, because the check for empty boards
    // further down still needs them. Placements on days of boards A, A and B give the list A, B.
    QStringList boards;
    {
        RetainedRecords<StripBoardDayStrip> placements(production);
        retainStripBoardDayStripsForStripUUID(production, placements.list(), stripUUID);
        for (const auto& placement : placements) {
            const auto day = getStripBoardDayForUUID(production, placement->stripBoardDayUUID());
            if (day && !boards.contains(day->stripBoardUUID())) {
                boards.append(day->stripBoardUUID());
            }
        }
    }
    written = deleteStripBoardDayStripsForStripUUID(production, stripUUID, group) && written;
    // The strip's cover-set rows stay, so that recovering the strip brings them back; the days
    // leave them out of their lists while the strip is deleted.

    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), stripUUID);
    written = deleteRecordsWithGroupUUID(links, group) && written;

    // Here written stands first, unlike above: the strip itself is not touched once a step before
    // it has failed.
    written = written && strip.deleteFromDatabaseWithGroupUUID(group);

    // Asked after the placements and the strip are deleted, so that this strip does not keep its
    // own board alive.
    if (written && deleteStripBoardIfEmpty) {
        for (const QString& board : boards) {
            if (!anyStripsInStripBoardUUID(production, board)) {
                written = deleteStripBoardWithStripBoardUUID(production, board, group) && written;
            }
        }
    }
    // A transaction that did not open ends here too, since written then started as false.
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool deleteStrips(Production& production, const RecordList<Strip>& strips, UnitOfWork& work) {
    for (const auto& strip : strips) {
        // Passing false keeps the boards, even those left without strips. The first failure ends
        // the loop, and the strips after it are not tried.
        if (!work.check(deleteStrip(production, *strip, false), {strip})) {
            return false;
        }
    }
    return true;
}

bool deleteSceneStrip(Production& production, const StripPtr& strip, const QString& sceneUUID,
                      UnitOfWork& work) {
    // A strip without a department counts as a main strip; this is read before the strip is
    // deleted.
    const bool mainStrip = strip->departmentUUID().isEmpty();
    if (!deleteStrips(production, {strip}, work)) {
        return false;
    }
    // The count is taken after the deletion. Once a main strip is gone, a count of 2 or 0 gives
    // true with no title changed, while a count of 1 makes the result that of the title reset.
    return !mainStrip || totalStripsForSceneUUID(production, sceneUUID) != 1 ||
           resetTitleForFirstStripForSceneUUIDAsPart(production, sceneUUID, false, work);
}

bool moveStripToUnscheduledFromStripBoardUUID(Production& production, const QString& stripUUID,
                                              const QString& stripBoardUUID) {
    const QString group = stringWithUUID();
    Transaction transaction(production.database());
    bool written = transaction.isOpen();

    RetainedRecords<StripBoardDayStrip> placements(production);
    {
        RetainedRecords<StripBoardDayStrip> all(production);
        retainStripBoardDayStripsForStripUUID(production, all.list(), stripUUID);
        // The finder gives the strip's placements on all boards, so the board is checked through
        // each placement's day; a placement whose day is not found is left alone.
        for (const auto& placement : all) {
            const auto day = getStripBoardDayForUUID(production, placement->stripBoardDayUUID());
            if (day && day->stripBoardUUID() == stripBoardUUID) {
                // Taken again by key, so that the outer list has its own hold on the row after the
                // inner list goes out of scope.
                placements.retain(queryForKey(StripBoardDayStrip::tableDef(), placement->key()));
            }
        }
    }
    written = deleteRecordsWithGroupUUID(placements, group) && written;

    RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
    {
        RetainedRecords<StripDepartment> sections(production);
        retainStripDepartmentsForStripUUID(production, sections.list(), stripUUID);
        for (const auto& section : sections) {
            // The crew of all the sections gathers in one list. The sections themselves stay,
            // because they belong to the strip and other boards may have crew in them.
            retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
                production, crew.list(), section->key(), stripBoardUUID);
        }
    }
    written = deleteRecordsWithGroupUUID(crew, group) && written;

    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

}  // namespace kestrin
