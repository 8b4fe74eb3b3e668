/*
 * Stores the sheet's six values in a note, choosing by the note's key between a change in memory
 * and a written one; both ways share one setter routine.
 */
#include "kestrin/notes/styled_note_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

namespace {

void takeValues(Note& note, const StyledNoteValues& values) {
    note.setNote(values.text);
    note.setFontName(values.fontName);
    note.setFontSize(values.fontSize);
    note.setBorderColor(values.borderColor);
    note.setBackgroundColor(values.backgroundColor);
    note.setTextColor(values.textColor);
}

}  // namespace

bool storeStyledNote(const NotePtr& note, const StyledNoteValues& values) {
    if (!note) {
        return false;
    }
    if (note->noteUUID().isEmpty()) {
        takeValues(*note, values);
        return true;
    }
    // A stored note without an owner has no file to write to: the answer is false and its values
    // stay untouched.
    return note->owner() && writeRecordChangeAlone(*note->owner(), note, [&](Note& record) {
               takeValues(record, values);
           });
}

}  // namespace kestrin
