// The styled note sheet's Save (call-sheet notes): the note's text, font and three colours.

#pragma once

#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

struct StyledNoteValues {
    QString text;
    QString fontName;     // "" for the default font
    qint64 fontSize = 0;  // 0 for the default size
    QString borderColor;  // "r|g|b|a"
    QString backgroundColor;
    QString textColor;
};

// A note not written yet (no key) takes the values in memory, for the list that writes it with
// its call-sheet row; a stored note is saved with them in a unit of work of its own on its file.
// False, the note as the file holds it, when that write failed.
bool storeStyledNote(const NotePtr& note, const StyledNoteValues& values);

}  // namespace kestrin
