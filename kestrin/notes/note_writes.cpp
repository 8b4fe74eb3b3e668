/*
 * Builds, inserts, edits and renumbers notes, with templates shared by the production database and
 * the master database. A new note is first filled in memory and then handed to insertNote, which
 * writes it in a unit of work of its own and puts it in the owner's cache once the commit has
 * succeeded. Edits change the note object itself, so each one is announced to the unit with touch
 * before a setter runs. The caller learns from a null pointer, false or a NoteOrderEdit value that
 * nothing was stored.
 */
#include "kestrin/notes/note_writes.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/participant.h"

#include <QDateTime>
#include <vector>

namespace kestrin {

namespace {

template <class N>
std::shared_ptr<N> newNoteOfToday(const QString& entityUUID, const QString& text, bool isPrivate) {
    auto note = std::make_shared<N>();
    note->setEntityUUID(entityUUID);
    note->setCreatedDate(dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    note->setNote(text);
    note->setPrivateFlag(isPrivate ? 1 : 0);
    return note;
}

template <class N>
std::shared_ptr<N> insertNote(DatabaseObject& owner, const std::shared_ptr<N>& note) {
    UnitOfWork work(owner);
    if (!work.insert(note) || !work.commit()) {
        return nullptr;
    }
    // Comes after the commit, so a failed write returns above and leaves no unsaved note in the
    // cache.
    addInsertedRecord(owner, note);
    return note;
}

template <class N>
bool changeText(DatabaseObject& owner, const std::shared_ptr<N>& note, const QString& text,
                bool isPrivate) {
    if (!note) {
        return false;
    }
    UnitOfWork work(owner);
    // Must precede the setters: the unit can put back the old text and flag after a failure only
    // if it was told of the note before they changed.
    work.touch(note);
    note->setNote(text);
    note->setPrivateFlag(isPrivate ? 1 : 0);
    return work.save(note) && work.commit();
}

}  // namespace

NotePtr addNoteForEntityUUID(Production& production, const QString& entityUUID,
                             const QString& noteOwnerUUID, const QString& text, bool isPrivate,
                             std::optional<qint64> sortOrder) {
    auto note = newNoteOfToday<Note>(entityUUID, text, isPrivate);
    note->setNoteOwnerUUID(noteOwnerUUID);
    // A highest order of 4 gives 5; a given order is used as it is.
    note->setSortOrder(sortOrder ? *sortOrder
                                 : maxNoteSortOrderForEntityUUID(production, entityUUID) + 1);
    return insertNote(production, note);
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

// Replaces any date and sort order the editor left in the note, which must not be null.
bool insertNewNote(Production& production, const NotePtr& note) {
    note->setCreatedDate(dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    note->setSortOrder(maxNoteSortOrderForEntityUUID(production, note->entityUUID()) + 1);
    return insertNote(production, note) != nullptr;
}

bool changeNoteText(Production& production, const NotePtr& note, const QString& text,
                    bool isPrivate) {
    return changeText(production, note, text, isPrivate);
}

MasterNotePtr addMasterNoteForEntityUUID(MasterData& masterData, const QString& entityUUID,
                                         const QString& text, bool isPrivate) {
    return insertNote(masterData, newNoteOfToday<MasterNote>(entityUUID, text, isPrivate));
}

bool changeMasterNoteText(MasterData& masterData, const MasterNotePtr& note, const QString& text,
                          bool isPrivate) {
    return changeText(masterData, note, text, isPrivate);
}

NoteOrderEdit renumberEntityNotes(Production& production, const QString& entityUUID,
                                  const QStringList& noteUUIDsInOrder) {
    UnitOfWork work(production);
    std::vector<NotePtr> changed;
    qint64 next = 1;
    for (const QString& key : noteUUIDsInOrder) {
        const auto note = getRecordForUUID<Note>(production, key);
        if (!note || note->deletedFlag() != 0 || note->entityUUID() != entityUUID) {
            continue;
        }
        work.touch(note);
        // Counts just the notes that passed the test, so a skipped key leaves no gap: for A, a
        // deleted B and C, A gets 1 and C gets 2.
        note->setSortOrder(next++);
        if (note->isDirty()) {
            changed.push_back(note);
        }
    }
    if (changed.empty()) {
        work.rollback();
        // next is still 1 only when no key passed the test; otherwise each note had its number
        // already.
        return next == 1 ? NoteOrderEdit::NotFound : NoteOrderEdit::Unchanged;
    }
    for (const NotePtr& note : changed) {
        if (!work.save(note)) {
            break;
        }
    }
    return work.commit() ? NoteOrderEdit::Stored : NoteOrderEdit::Failed;
}

}  // namespace kestrin
