// The short way is taken only where it cannot differ from a layout: the characters are the
// font's own (no fallback font with other line metrics), nothing breaks a line, and the summed
// advances leave room for kerning before the width is reached. Lengths are points, as measured on
// the same 72-dpi reference the text measuring uses.

#include "app/stripboard/one_line_text_heights.h"

#include "kestrin/core/point_device.h"

#include <QFontMetricsF>

namespace tarvo {

namespace {

// Room left for kerning and shaping: a share of the advance and a few points.
constexpr float kAdvanceShare = 1.05f;
constexpr float kAdvanceMargin = 2.0f;

// Printable Latin-1 that starts no line and joins no neighbour: no controls, no soft hyphen.
bool isPlainCharacter(char16_t unit) {
    return (unit >= 0x20 && unit <= 0x7E) || (unit >= 0xA0 && unit <= 0xFF && unit != 0xAD);
}

}  // namespace

const OneLineTextHeights::FontFacts& OneLineTextHeights::factsOf(const QFont& font) {
    for (const FontFacts& facts : m_fonts) {
        if (facts.font == font) {
            return facts;
        }
    }
    FontFacts facts;
    facts.font = font;
    // At the scale the text measuring lays the font out at.
    const qreal scale = kestrin::layoutScaleOf(font);
    const QFontMetricsF metrics(kestrin::scaledForLayout(font, scale),
                                const_cast<QPaintDevice*>(kestrin::pointDevice()));
    if (metrics.inFont(QChar(u'X'))) {
        facts.lineHeight = kestrin::heightForWidth(QStringLiteral("X"), 1.0e6f, font);
        for (char16_t unit = 0; unit < 256; ++unit) {
            if (isPlainCharacter(unit) && metrics.inFont(QChar(unit))) {
                facts.drawn.set(unit);
                facts.advances[unit] =
                    static_cast<float>(metrics.horizontalAdvance(QChar(unit)) / scale);
            }
        }
    }
    m_fonts.push_back(std::move(facts));
    return m_fonts.back();
}

bool OneLineTextHeights::plainlyFitsOneLine(const QString& text, float width, const QFont& font) {
    const FontFacts& facts = factsOf(font);
    float advance = 0.0f;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit > 0xFF || !facts.drawn.test(unit)) {
            return false;
        }
        advance += facts.advances[unit];
    }
    return advance * kAdvanceShare + kAdvanceMargin <= width;
}

float OneLineTextHeights::heightForWidth(const QString& text, float width, const QFont& font) {
    if (text.isEmpty()) {
        return 0.0f;
    }
    if (plainlyFitsOneLine(text, width, font)) {
        return factsOf(font).lineHeight;
    }
    return m_memo.heightForWidth(text, width, font);
}

}  // namespace tarvo
