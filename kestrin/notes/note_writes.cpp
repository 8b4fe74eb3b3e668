#include "kestrin/notes/note_writes.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/note_repository.h"

#include <QDateTime>

namespace kestrin {

NotePtr addNoteForEntityUUID(Production& production, const QString& entityUUID,
                             const QString& noteOwnerUUID, const QString& text, bool isPrivate) {
    auto note = std::make_shared<Note>();
    note->setEntityUUID(entityUUID);
    note->setNoteOwnerUUID(noteOwnerUUID);
    note->setCreatedDate(dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    note->setNote(text);
    note->setPrivateFlag(isPrivate ? 1 : 0);
    note->setSortOrder(maxNoteSortOrderForEntityUUID(production, entityUUID) + 1);
    UnitOfWork work(production);
    if (!work.insert(note) || !work.commit()) {
        return nullptr;
    }
    addInsertedRecord(production, note);
    return note;
}

bool changeNoteText(Production& production, const NotePtr& note, const QString& text,
                    bool isPrivate) {
    if (!note) {
        return false;
    }
    UnitOfWork work(production);
    work.touch(note);
    note->setNote(text);
    note->setPrivateFlag(isPrivate ? 1 : 0);
    return work.save(note) && work.commit();
}

}  // namespace kestrin
