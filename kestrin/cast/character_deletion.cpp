#include "kestrin/cast/character_deletion.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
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
const FinderText kBreakdownRows(
    "SELECT COUNT(StripDepartmentElementUUID) FROM tblStripDepartmentElement WHERE "
    "CharacterUUID = ? AND DeletedFlag = 0");

}  // namespace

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
    Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        return false;
    }
    const QString deleteGroup = stringWithUUID();

    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForCharacterUUID(production, links.list(), characterUUID);
    RetainedRecords<StripCharacter> stripLinks(production);
    retainStripCharactersForCharacterUUID(production, stripLinks.list(), characterUUID);
    RetainedRecords<CharacterElementDepartment> ownElements(production);
    retainCharacterElementDepartmentsForCharacterUUID(production, ownElements.list(),
                                                      characterUUID);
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
            bookings.release(true);
            return false;
        }
    }

    RetainedRecords<Attachment> attachments(production);
    retainAttachmentsForEntityUUID(production, attachments.list(), characterUUID);
    RetainedRecords<Note> notes(production);
    retainNotesForEntityUUID(production, notes.list(), characterUUID);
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

}  // namespace kestrin
