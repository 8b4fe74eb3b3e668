// The text of a run of a PDF page in logical (reading) order. A page's glyphs stand in visual
// order, left to right, and fonts map each glyph to its text: right-to-left words come out
// reversed, and in Indic scripts a vowel sign drawn before its consonant comes out before it.

#pragma once

#include <QString>

namespace brannock {

// Right-to-left stretches reversed (a whole run without left-to-right letters, else each
// stretch between them), digits and a base letter's combining marks kept in their order,
// mirrored brackets turned, presentation forms of Arabic letters made plain; Indic vowel signs
// that stand before their consonant cluster moved after it (and a two-part sign joined with its
// second part) when the run shows that it is in visual order: such a sign opening a word or
// following another vowel sign, where reading order never puts one. A run already in reading
// order (as a font's text map or a span's /ActualText gives a shaped cluster) comes back as it
// is, and so does text without these scripts.
QString logicalTextOrder(const QString& visual);

}  // namespace brannock
