#include "kestrin/notes/note_writes.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/participant.h"

#include <QDateTime>

namespace kestrin {

NotePtr addNoteForEntityUUID(Production& production, const QString& entityUUID,
                             const QString& noteOwnerUUID, const QString& text, bool isPrivate) {
    auto note = std::make_shared<Note>();
    note->setEntityUUID(entityUUID);
    note->setNoteOwnerUUID(noteOwnerUUID);
    note->setNote(text);
    note->setPrivateFlag(isPrivate ? 1 : 0);
    return insertNewNote(production, note) ? note : nullptr;
}

NotePtr newStyledNote(Production& production, const QString& entityUUID,
                      const QString& borderColor) {
    auto note = std::make_shared<Note>();
    note->setProduction(&production);
    note->setEntityUUID(entityUUID);
    note->setBorderColor(borderColor);
    note->setBackgroundColor(QStringLiteral("255|255|255|255"));
    if (const auto user = production.currentUser()) {
        note->setNoteOwnerUUID(user->participantUUID());
    }
    return note;
}

bool insertNewNote(Production& production, const NotePtr& note) {
    note->setCreatedDate(dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    note->setSortOrder(maxNoteSortOrderForEntityUUID(production, note->entityUUID()) + 1);
    UnitOfWork work(production);
    if (!work.insert(note) || !work.commit()) {
        return false;
    }
    addInsertedRecord(production, note);
    return true;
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
