/*
 * Tells whether live rows still name a character, deletes it with its dependent rows, and counts
 * what such a delete would reach. deleteCharacterUUID does the database work in a transaction of
 * its own and passes one group key to each group of rows it removes. deleteCharacter wraps it for
 * a caller's UnitOfWork: it collects the affected strips first, runs the delete, then queues the
 * change signals for after the commit. The two counting functions only read, and they treat a
 * failed count differently: one as an obstacle, the other as zero.
 */
#include "kestrin/cast/character_deletion.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_character_repository.h"

namespace kestrin {

namespace {

// The rows that keep a character from being deleted, in the order they are asked.
const FinderText kLinksToScenes(
    "SELECT COUNT(CharacterInSceneUUID) FROM tblCharacterInScene "
    "WHERE CharacterUUID = ? AND DeletedFlag = 0");
const FinderText kStripRows(
    "SELECT COUNT(StripCharacterUUID) FROM tblStripCharacter WHERE "
    "CharacterUUID = ? AND DeletedFlag = 0");
const FinderText kOwnElements(
    "SELECT COUNT(CharacterElementDepartmentUUID) FROM tblCharacterElementDepartment WHERE "
    "CharacterUUID = ? AND DeletedFlag = 0");
// These rows block here although the delete would keep them and only clear their character.
const FinderText kBreakdownRows(
    "SELECT COUNT(StripDepartmentElementUUID) FROM tblStripDepartmentElement WHERE "
    "CharacterUUID = ? AND DeletedFlag = 0");

// The live strips that carry the character, and those of them placed on a live day of a live board.
const FinderText kStripsOfCharacter(
    "SELECT COUNT(DISTINCT s.StripUUID) FROM tblStripCharacter c "
    "JOIN tblStrip s ON s.StripUUID = c.StripUUID AND s.DeletedFlag = 0 "
    "WHERE c.CharacterUUID = ? AND c.DeletedFlag = 0");
// A strip placed on days of two boards gives two joined rows, and DISTINCT still counts it once.
// The extra joins only narrow the rows of the query above, so on the same data this count is never
// the larger one.
const FinderText kScheduledStripsOfCharacter(
    "SELECT COUNT(DISTINCT s.StripUUID) FROM tblStripCharacter c "
    "JOIN tblStrip s ON s.StripUUID = c.StripUUID AND s.DeletedFlag = 0 "
    "JOIN tblStripBoardDayStrip p ON p.StripUUID = s.StripUUID AND p.DeletedFlag = 0 "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID AND d.DeletedFlag = 0 "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID AND b.DeletedFlag = 0 "
    "WHERE c.CharacterUUID = ? AND c.DeletedFlag = 0");

}  // namespace

// Stops at the first count that fails or finds a row, so a later query runs only when the earlier
// ones all gave zero.
bool characterCanBeDeletedForCharacterUUID(Production& production, const QString& characterUUID) {
    for (const FinderText* count : {&kLinksToScenes, &kStripRows, &kOwnElements, &kBreakdownRows}) {
        const std::optional<qint64> rows = integerForQuery(production, *count, {characterUUID});
        if (!rows || *rows > 0) {
            return false;
        }
    }
    return true;
}

bool deleteCharacterUUID(Production& production, const QString& characterUUID) {
    // "" names nothing: the finders below would otherwise take every note, attachment and strip
    // row that names no record. A key of no live character still takes what names it.
    if (characterUUID.isEmpty()) {
        return false;
    }
    RetainedRecords<Character> character(production,
                                         queryForKey(Character::tableDef(), characterUUID));
    // Each return before commit() leaves this transaction uncommitted, which is what keeps a
    // half-done delete from being written.
    Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        return false;
    }
    // One fresh key for the whole delete, so that rows of different tables can be recognised as
    // removed together. The cleared bookings do not get it, as they are not deleted.
    const QString deleteGroup = stringWithUUID();

    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForCharacterUUID(production, links.list(), characterUUID);
    RetainedRecords<StripCharacter> stripLinks(production);
    retainStripCharactersForCharacterUUID(production, stripLinks.list(), characterUUID);
    RetainedRecords<CharacterElementDepartment> ownElements(production);
    retainCharacterElementDepartmentsForCharacterUUID(production, ownElements.list(),
                                                      characterUUID);
    // The chain stops at the first list that fails. No booking has been changed yet, so this exit
    // needs no release(true), unlike the ones further down.
    if (!deleteRecordsWithGroupUUID(links, deleteGroup) ||
        !deleteRecordsWithGroupUUID(stripLinks, deleteGroup) ||
        !deleteRecordsWithGroupUUID(ownElements, deleteGroup)) {
        return false;
    }

    // Elements booked for the character in breakdowns stay booked, for nobody.
    RetainedRecords<StripDepartmentElement> bookings(production);
    retainStripDepartmentElementsForCharacterUUID(production, bookings.list(), characterUUID);
    for (const auto& booking : bookings) {
        booking->setCharacterUUID(QString());
        if (!booking->save()) {
            // By now bookings have been changed in memory, the failing one included. Each failing
            // exit from here on calls release(true) on them before it leaves.
            bookings.release(true);
            return false;
        }
    }

    RetainedRecords<Attachment> attachments(production);
    retainAttachmentsForEntityUUID(production, attachments.list(), characterUUID);
    RetainedRecords<Note> notes(production);
    retainNotesForEntityUUID(production, notes.list(), characterUUID);
    // The character goes last, after the rows that name it.
    if (!deleteRecordsWithGroupUUID(attachments, deleteGroup) ||
        !deleteRecordsWithGroupUUID(notes, deleteGroup) ||
        !deleteRecordsWithGroupUUID(character, deleteGroup)) {
        bookings.release(true);
        return false;
    }
    if (!transaction.commit()) {
        bookings.release(true);
        return false;
    }
    return true;
}

CharacterDeletionReach characterDeletionReach(Production& production,
                                              const QString& characterUUID) {
    CharacterDeletionReach reach;
    // An empty key gives zeros without a query, so takesAnything() is false for it.
    if (characterUUID.isEmpty()) {
        return reach;
    }
    reach.scenes = totalScenesForCharacterUUID(production, characterUUID);
    reach.strips = integerForQuery(production, kStripsOfCharacter, {characterUUID}).value_or(0);
    reach.scheduledStrips =
        integerForQuery(production, kScheduledStripsOfCharacter, {characterUUID}).value_or(0);
    return reach;
}

bool deleteCharacter(Production& production, const QString& characterUUID, UnitOfWork& work) {
    // The strips that lose the character, read before their rows go.
    QStringList stripUUIDs;
    {
        // The scope ends this list before the delete reads the same rows into a list of its own.
        RetainedRecords<StripCharacter> stripLinks(production);
        retainStripCharactersForCharacterUUID(production, stripLinks.list(), characterUUID);
        for (const auto& link : stripLinks) {
            // Two rows can name the same strip; rows for S1, S1 and S2 give two keys, and so two
            // signals below.
            if (!stripUUIDs.contains(link->stripUUID())) {
                stripUUIDs.append(link->stripUUID());
            }
        }
    }
    const auto character = getRecordForUUID<Character>(production, characterUUID);
    std::vector<RecordPtr> touched;
    if (character) {
        touched.push_back(character);
    }
    // The delete runs first, as the argument, and check() gets its outcome with the touched
    // record. A failed delete, an empty key included, leaves before a signal is queued.
    if (!work.check(deleteCharacterUUID(production, characterUUID), touched)) {
        return false;
    }
    work.emitAfterCommit(&CastChanges::charactersChanged);
    work.emitAfterCommit(&CastChanges::characterInSceneChanged, characterUUID);
    work.emitAfterCommit(&StripChanges::characterStripsChanged, characterUUID);
    // Needs the keys gathered at the top, since the rows that led to these strips are deleted by
    // now.
    for (const QString& stripUUID : stripUUIDs) {
        work.emitAfterCommit(&CastChanges::stripCharactersChanged, stripUUID);
    }
    return true;
}

}  // namespace kestrin
