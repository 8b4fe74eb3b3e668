// Measuring text laid out with a font: heights in a width, one-line sizes, the largest font size
// that fits a field, and the longest beginning of a text that fits a height. Lengths are points:
// text is measured on a 72-dpi reference device, so a 12-point font is 12 units high. The only
// state is the general font the application sets at start; callable from any thread that may use
// fonts (a TextHeightMemo belongs to one thread).

#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace kestrin {

// Fitting never goes below this size, and tries nothing above the largest size.
inline constexpr int kSmallestFittedFontSize = 2;
inline constexpr int kLargestFittedFontSize = 9999;

// Widths and heights from this value on count as having no limit.
inline constexpr int kUnlimitedFieldLength = 10000;

// A range of UTF-16 units of a text.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;
};

// The general font (strip faces, drawn and fitted texts) at the given point size, bold or
// regular; at a size of 0 or less, at the font's own size. It is the font given to
// setSystemFont, else the bundled general font (bundled_fonts.h).
QFont systemFont(qreal pointSize, bool bold);

// Sets the font systemFont sizes: the application gives its platform font once at start, before
// any other thread measures text; tests leave the bundled one.
void setSystemFont(const QFont& font);

// The height the text needs when wrapped (at words, a word too long for a line at characters) in
// the width with no inset at the line ends; each line counts the font's leading. 0 for "".
float heightForWidth(const QString& text, float width, const QFont& font);

// heightForWidth remembered: each text is measured once per width and font. Past `mostTexts`
// texts everything is forgotten and measured again, so a long-lived memo stays bounded. Not
// shared between threads.
class TextHeightMemo {
public:
    explicit TextHeightMemo(qsizetype mostTexts = 4096) : m_mostTexts(mostTexts) {}
    float heightForWidth(const QString& text, float width, const QFont& font);

private:
    struct Measured {
        float width;
        QFont font;
        float height;
    };
    QHash<QString, std::vector<Measured>> m_heights;
    qsizetype m_mostTexts;
};

// The height of the text's bounding rectangle in the size (width, unlimited), laid out from the
// top left and with the font's leading.
float heightInWidth(const QString& text, float width, const QFont& font);

// The size of the text drawn with no width limit: its widest line and the height of its lines
// (without leading). Line feeds still start new lines.
QSizeF oneLineSize(const QString& text, const QFont& font);

// The font at the largest whole size from its own size (rounded down) down to 2 at which the
// text's one-line width, truncated, is at most the width; at 2 points that font is given even
// when the text doesn't fit. None when the width is above 9999.
std::optional<QFont> fitFontSizeForTextFieldWithFont(const QString& text, const QFont& font,
                                                     int width);

// As above, fitting the truncated width and the truncated height; none only when both the width
// and the height are 10000 or more.
std::optional<QFont> fitFontSizeForTextFieldWithFont(const QString& text, const QFont& font,
                                                     int width, int height);

// The largest size from startSize down to 2 at which the text in the general font (bold when
// useBold) fits the width on one line; 2 when it never does; startSize + 1 when the width is
// above 9999.
int fitFontSizeStartingWithFontSize(const QString& text, int startSize, int width, bool useBold);

// fitFontSizeStartingWithFontSize remembered: each text is fitted once per start size, width and
// weight, in the general font as it is while the memo lives. Past `mostTexts` texts everything is
// forgotten and fitted again. Not shared between threads.
class FontSizeFitMemo {
public:
    explicit FontSizeFitMemo(qsizetype mostTexts = 4096) : m_mostTexts(mostTexts) {}
    int fitFontSizeStartingWithFontSize(const QString& text, int startSize, int width,
                                        bool useBold);

private:
    struct Fitted {
        int startSize;
        int width;
        bool useBold;
        int size;
    };
    QHash<QString, std::vector<Fitted>> m_sizes;
    qsizetype m_mostTexts;
};

// The range from 0 of the longest beginning of the text that ends at a break and fits the height
// when wrapped in the width. A piece ends after a space or one of ";,:?.!" and before an opening
// parenthesis or a line feed (which are left out). When the whole text fits, its whole range;
// when no beginning ending at a break fits, the longest beginning that fits at all, cut between
// characters (length 0 when not even one character fits).
TextRange splitText(const QString& text, float fitHeight, float width, const QFont& font);

}  // namespace kestrin
