// Dialogue numbers of the script (every dialogue paragraph of the current scene versions numbered
// from 1 within its scene) and the link word of a note on a script paragraph: the word or the
// selected text that an action note or a dialogue change is tied to.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Numbers the dialogue paragraphs (types 3 and 5) of every current scene in page order, one count
// per scene; other paragraphs and older scene versions are left alone. One unit of work: gives
// whether it was kept (a failed write changes nothing).
[[nodiscard]] bool numberAllDialogue(Production& production);
// Clears the dialogue number of every live paragraph of every scene version. One unit of work, as
// above.
[[nodiscard]] bool eraseAllNumberedDialogue(Production& production);

// Where a link word stands relative to the user's selection.
enum class LinkPosition : int {
    Selection = 1,    // the selected text itself
    WordBefore = 2,   // the word that ends just before the insertion point
    WordAtPoint = 3,  // the word that begins at the insertion point
};

struct ScriptLinkWord {
    QString linkText;
    qsizetype rangeLocation = 0;  // the selection after the dialogue adjustment; UTF-16 units
    qsizetype rangeLength = 0;
    LinkPosition position = LinkPosition::Selection;
};

// The link word of a selection (location, length) in a paragraph's full text as shown. In a
// dialogue paragraph (types 3 and 5) a selection in the cue line becomes the insertion point at
// the start of the speech. A paragraph with no character before the insertion point but
// punctuation and white space gives an empty link word.
ScriptLinkWord parseScriptPartType(qint64 partType, const QString& fullScriptPartText,
                                   qsizetype selectedLocation, qsizetype selectedLength);

}  // namespace kestrin
