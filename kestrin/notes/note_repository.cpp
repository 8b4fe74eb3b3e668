#include "kestrin/notes/note_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kNotesForEntity("SELECT NoteUUID FROM tblNote WHERE EntityUUID = ?");
const FinderText kNotesForEntityAndOwner(
    "SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND (PrivateFlag = 0 OR (PrivateFlag = 1 "
    "AND NoteOwnerUUID = ?))");
const FinderText kMaxNoteSortOrderForEntity(
    "SELECT MAX(SortOrder) FROM tblNote WHERE EntityUUID = ?");
const FinderText kDeletedNotesForEntity(
    "SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 1");
const FinderText kCountNotesForEntity(
    "SELECT COUNT(NoteUUID) FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0");

}  // namespace

int sortByCreatedDateNote(const Note& first, const Note& second) {
    const auto a = dateFromString(first.createdDate());
    const auto b = dateFromString(second.createdDate());
    if (a.has_value() != b.has_value()) {
        return a ? 1 : -1;
    }
    if (a && a->date() != b->date()) {
        return a->date() < b->date() ? -1 : 1;
    }
    return compareSign(QString::compare(first.note(), second.note(), Qt::CaseInsensitive));
}

int sortBySortOrder(const Note& first, const Note& second) {
    if (first.sortOrder() != second.sortOrder()) {
        return first.sortOrder() < second.sortOrder() ? -1 : 1;
    }
    return sortByCreatedDateNote(first, second);
}

void copyFromNote(Note& target, const Note& source) {
    target.setEntityUUID(source.entityUUID());
    target.setNoteOwnerUUID(source.noteOwnerUUID());
    target.setCreatedDate(source.createdDate());
    target.setNote(source.note());
    target.setPrivateFlag(source.privateFlag());
    target.setSortOrder(source.sortOrder());
    target.setNoteColorCodeUUID(source.noteColorCodeUUID());
    target.setFontName(source.fontName());
    target.setFontSize(source.fontSize());
    target.setBorderColor(source.borderColor());
    target.setBackgroundColor(source.backgroundColor());
    target.setTextColor(source.textColor());
    target.setCopiedFromNoteUUID(source.noteUUID());
}

void retainNotesForEntityUUID(Production& production, RecordList<Note>& list,
                              const QString& entityUUID) {
    retainRecords(production, list, Query(kNotesForEntity, {entityUUID}));
}

void retainNotesForEntityUUIDNoteOwnerUUID(Production& production, RecordList<Note>& list,
                                           const QString& entityUUID,
                                           const QString& noteOwnerUUID) {
    retainRecordsFromRows(production, list, kNotesForEntityAndOwner, {entityUUID, noteOwnerUUID});
}

bool anyNotesForEntityUUID(Production& production, const QString& entityUUID) {
    return integerForQuery(production, kCountNotesForEntity, {entityUUID}).value_or(0) > 0;
}

qint64 maxNoteSortOrderForEntityUUID(Production& production, const QString& entityUUID) {
    return std::max<qint64>(
        0, integerForQuery(production, kMaxNoteSortOrderForEntity, {entityUUID}).value_or(0));
}

void retainDeletedNotesForEntityUUID(Production& production, RecordList<Note>& list,
                                     const QString& entityUUID) {
    retainDeletedRecords(production, list, Query(kDeletedNotesForEntity, {entityUUID}));
}

}  // namespace kestrin
