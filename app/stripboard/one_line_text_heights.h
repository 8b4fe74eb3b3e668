// The heights of a board's strip texts in their field widths, as the text measuring gives them,
// with a short way for the common case: a text that plainly fits on one line gets the font's
// one-line height without being laid out. Everything else is measured once per text, width and
// font (kestrin::TextHeightMemo).

#pragma once

#include "kestrin/core/text_measuring.h"

#include <QFont>
#include <QString>
#include <array>
#include <bitset>
#include <vector>

namespace tarvo {

// Main thread only (fonts); one per board's set of text sources.
class OneLineTextHeights {
public:
    // kestrin::heightForWidth, without laying out a text that plainly fits on one line.
    float heightForWidth(const QString& text, float width, const QFont& font);
    // Whether the text plainly fits on one line in the width: no line breaks, only characters
    // the font draws itself, and an advance, with a margin, inside the width.
    bool plainlyFitsOneLine(const QString& text, float width, const QFont& font);

private:
    // What the short way needs of one font, found once.
    struct FontFacts {
        QFont font;
        float lineHeight = 0.0f;
        std::array<float, 256> advances{};
        std::bitset<256> drawn;  // the font itself draws the character at one advance
    };
    const FontFacts& factsOf(const QFont& font);

    std::vector<FontFacts> m_fonts;
    kestrin::TextHeightMemo m_memo;
};

}  // namespace tarvo
