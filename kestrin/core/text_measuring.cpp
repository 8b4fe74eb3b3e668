// Text measuring with QTextLayout on a 72-dpi reference image, so that every length is in points
// whatever the screen (a size between whole points laid out larger, as point_device.h says). Line
// wrapping follows word boundaries and breaks a word that is wider than the line between
// characters, as the report layouts expect.

#include "kestrin/core/text_measuring.h"

#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/point_device.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace kestrin {

namespace {

// QTextLayout keeps lengths in 26.6 fixed point, which overflows near 3.3e7; "unlimited" widths
// are held just below that.
constexpr qreal kLayoutLimit = 1.0e7;

qreal boundedLength(qreal length) {
    if (!(length > 0.0)) {  // also NaN
        return 0.0;
    }
    return std::min(length, kLayoutLimit);
}

QSizeF layOut(const QString& text, const QFont& givenFont, qreal width, bool withLeading) {
    if (text.isEmpty()) {
        return {0.0, 0.0};
    }
    // A size between whole points is laid out larger (point_device.h), its lengths taken back.
    const qreal scale = layoutScaleOf(givenFont);
    const QFont font = scaledForLayout(givenFont, scale);
    const qreal lineWidth = boundedLength(width * scale);
    QString normalized = text;
    normalized.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normalized.replace(QChar('\r'), QChar('\n'));
    normalized.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal usedWidth = 0.0;
    qreal usedHeight = 0.0;
    const QStringList paragraphs = normalized.split(QChar('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font, pointDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) {
                break;
            }
            line.setLeadingIncluded(withLeading);
            line.setLineWidth(lineWidth);
            usedWidth = std::max(usedWidth, line.naturalTextWidth());
            usedHeight += line.height();
            // A line that takes no text would be followed by the same line for ever.
            if (line.textLength() <= 0) {
                break;
            }
        }
        layout.endLayout();
    }
    return {usedWidth / scale, usedHeight / scale};
}

qreal pointSizeOf(const QFont& font) {
    // A font sized in pixels has the same size in points on the 72-dpi reference device.
    const qreal size = font.pointSizeF() > 0.0 ? font.pointSizeF() : qreal(font.pixelSize());
    return std::clamp(size, 0.0, qreal(kLargestFittedFontSize));
}

QFont withPointSize(const QFont& font, int size) {
    QFont sized(font);
    sized.setPointSize(size);
    return sized;
}

// The largest size from start down to the smallest fitted size that fits; the smallest size when
// none does.
template <typename Fits>
int largestFittingSize(int start, Fits fits) {
    for (int size = std::min(start, kLargestFittedFontSize); size > kSmallestFittedFontSize;
         --size) {
        if (fits(size)) {
            return size;
        }
    }
    return kSmallestFittedFontSize;
}

bool fitsWidth(const QString& text, const QFont& font, int width) {
    return std::trunc(layOut(text, font, kLayoutLimit, false).width()) <= width;
}

bool isKeptBreak(QChar character) {
    static const QString kKeptBreaks = QStringLiteral(" ;,:?.!");
    return kKeptBreaks.contains(character);
}

bool isDroppedBreak(QChar character) {
    return character == u'(' || character == u'\n';
}

// The font setSystemFont gave; none until then.
struct GeneralFontSetting {
    std::mutex mutex;
    std::optional<QFont> font;
};

GeneralFontSetting& generalFontSetting() {
    static GeneralFontSetting setting;
    return setting;
}

}  // namespace

QFont systemFont(qreal pointSize, bool bold) {
    QFont font = [] {
        GeneralFontSetting& setting = generalFontSetting();
        const std::lock_guard<std::mutex> lock(setting.mutex);
        return setting.font ? *setting.font : BundledFonts::generalFont(QFont().pointSizeF());
    }();
    if (pointSize > 0.0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    return font;
}

void setSystemFont(const QFont& font) {
    GeneralFontSetting& setting = generalFontSetting();
    const std::lock_guard<std::mutex> lock(setting.mutex);
    setting.font = font;
}

float heightForWidth(const QString& text, float width, const QFont& font) {
    return float(layOut(text, font, width, true).height());
}

float TextHeightMemo::heightForWidth(const QString& text, float width, const QFont& font) {
    if (auto found = m_heights.find(text); found != m_heights.end()) {
        for (const Measured& earlier : found.value()) {
            if (earlier.width == width && earlier.font == font) {
                return earlier.height;
            }
        }
    } else if (m_heights.size() >= m_mostTexts) {
        m_heights.clear();
    }
    std::vector<Measured>& measured = m_heights[text];
    measured.push_back(Measured{width, font, kestrin::heightForWidth(text, width, font)});
    return measured.back().height;
}

float heightInWidth(const QString& text, float width, const QFont& font) {
    return float(layOut(text, font, width, true).height());
}

QSizeF oneLineSize(const QString& text, const QFont& font) {
    return layOut(text, font, kLayoutLimit, false);
}

std::optional<QFont> fitFontSizeForTextFieldWithFont(const QString& text, const QFont& font,
                                                     int width) {
    if (width >= kUnlimitedFieldLength) {
        return std::nullopt;
    }
    const int start = int(std::trunc(pointSizeOf(font) + 1.0)) - 1;
    const int size = largestFittingSize(
        start, [&](int trial) { return fitsWidth(text, withPointSize(font, trial), width); });
    return withPointSize(font, size);
}

std::optional<QFont> fitFontSizeForTextFieldWithFont(const QString& text, const QFont& font,
                                                     int width, int height) {
    if (width >= kUnlimitedFieldLength && height >= kUnlimitedFieldLength) {
        return std::nullopt;
    }
    const int start = int(std::trunc(pointSizeOf(font) + 1.0)) - 1;
    const int size = largestFittingSize(start, [&](int trial) {
        const QSizeF used = layOut(text, withPointSize(font, trial), kLayoutLimit, false);
        return std::trunc(used.width()) <= width && std::trunc(used.height()) <= height;
    });
    return withPointSize(font, size);
}

int fitFontSizeStartingWithFontSize(const QString& text, int startSize, int width, bool useBold) {
    if (width >= kUnlimitedFieldLength) {
        return startSize < std::numeric_limits<int>::max() ? startSize + 1 : startSize;
    }
    return largestFittingSize(
        startSize, [&](int trial) { return fitsWidth(text, systemFont(trial, useBold), width); });
}

int FontSizeFitMemo::fitFontSizeStartingWithFontSize(const QString& text, int startSize, int width,
                                                     bool useBold) {
    if (auto found = m_sizes.find(text); found != m_sizes.end()) {
        for (const Fitted& earlier : found.value()) {
            if (earlier.startSize == startSize && earlier.width == width &&
                earlier.useBold == useBold) {
                return earlier.size;
            }
        }
    } else if (m_sizes.size() >= m_mostTexts) {
        m_sizes.clear();
    }
    const int size = kestrin::fitFontSizeStartingWithFontSize(text, startSize, width, useBold);
    m_sizes[text].push_back(Fitted{startSize, width, useBold, size});
    return size;
}

TextRange splitText(const QString& text, float fitHeight, float width, const QFont& font) {
    const qsizetype total = text.size();
    const double limit = fitHeight > 0.0f ? double(fitHeight) : 0.0;  // NaN counts as 0
    const auto heightOf = [&](qsizetype length) {
        return std::trunc(layOut(text.left(length), font, width, true).height());
    };
    const double fullHeight = heightOf(total);
    if (fullHeight <= limit) {
        return {0, total};
    }

    // fullHeight > limit >= 0 here, so the estimate divides by a positive height and stays
    // below the whole length.
    qsizetype length = std::min(total, qsizetype(double(total) * (limit / fullHeight)) + 1);
    while (length < total && heightOf(length) <= limit) {
        ++length;
    }
    const qsizetype firstTaller = length;

    // Cut back to a break until the piece fits; every pass drops at least one character.
    while (length > 0) {
        while (length > 0) {
            const QChar last = text.at(length - 1);
            if (isDroppedBreak(last)) {
                --length;
                break;
            }
            if (isKeptBreak(last)) {
                break;
            }
            --length;
        }
        if (length == 0) {
            break;
        }
        if (heightOf(length) <= limit) {
            return {0, length};
        }
        --length;
    }

    // No piece ending at a break fits (one long word, say): take what fits, never splitting a
    // surrogate pair, so that a caller that goes on with the rest always moves forward.
    for (length = firstTaller - 1; length > 0; --length) {
        if (text.at(length - 1).isHighSurrogate()) {
            continue;
        }
        if (heightOf(length) <= limit) {
            return {0, length};
        }
    }
    return {0, 0};
}

}  // namespace kestrin
