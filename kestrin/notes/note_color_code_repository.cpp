/*
 * Copies a master colour code into a production's code, tells whether a note still names a code,
 * and orders colour codes and scratch pads. The comparisons return a negative or positive number
 * for before or after; the one by topic can also return 0.
 */
#include "kestrin/notes/note_color_code_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kNotesOfColorCode(
    "SELECT COUNT(NoteUUID) FROM tblNote WHERE NoteColorCodeUUID = ?");

// Never returns 0: 2 and 5 give -1, 5 and 2 give 1, and 4 and 4 give 1 whichever is passed first.
// A caller can't use the result to test for equality.
int laterOfOneOrder(qint64 first, qint64 second) {
    return first < second ? -1 : 1;
}

}  // namespace

void copyFromMasterNoteColorCode(NoteColorCode& target, const MasterNoteColorCode& source) {
    // The production's code gets the master's key, so two copies of one master code carry the same
    // key.
    target.setNoteColorCodeUUID(source.masterNoteColorCodeUUID());
    target.setTitle(source.title());
    target.setRed(source.red());
    target.setGreen(source.green());
    target.setBlue(source.blue());
    target.setAlpha(source.alpha());
    target.setSortOrder(source.sortOrder());
}

int sortBySortOrder(const NoteColorCode& first, const NoteColorCode& second) {
    return laterOfOneOrder(first.sortOrder(), second.sortOrder());
}

int sortBySortOrder(const MasterNoteColorCode& first, const MasterNoteColorCode& second) {
    return laterOfOneOrder(first.sortOrder(), second.sortOrder());
}

bool noteColorCodeInUseForNoteColorCodeUUID(Production& production,
                                            const QString& noteColorCodeUUID) {
    return countIsPositive(production, kNotesOfColorCode, {noteColorCodeUUID});
}

int sortByTopic(const ScratchPad& first, const ScratchPad& second) {
    const int order = QString::compare(first.topic(), second.topic(), Qt::CaseInsensitive);
    // Brings the result down to -1, 0 or 1, as QString::compare promises no more than its sign.
    // "Props" and "props" give 0.
    return order == 0 ? 0 : (order < 0 ? -1 : 1);
}

}  // namespace kestrin
