#include "kestrin/cast/character_deletion.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/stripboards/strip_character_repository.h"

namespace kestrin {

bool deleteCharacterUUID(Production& production, const QString& characterUUID) {
    Transaction transaction(production.database());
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
    RetainedRecords<Character> character(production,
                                         queryForKey(Character::tableDef(), characterUUID));
    return deleteRecordsWithGroupUUID(attachments, deleteGroup) &&
           deleteRecordsWithGroupUUID(notes, deleteGroup) &&
           deleteRecordsWithGroupUUID(character, deleteGroup) && transaction.commit();
}

}  // namespace kestrin
