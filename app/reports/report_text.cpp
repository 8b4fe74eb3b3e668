// Text layout with QTextLayout on a 72-dpi image, so that a font of n points is n units high on
// every device (a size between whole points laid out larger, kestrin/core/point_device.h); the
// lines' glyph runs are painted through the painter's transformation. Paragraphs
// split at line feeds and lines include the font's leading, as kestrin's measuring does.

#include "app/reports/report_text.h"

#include "app/reports/report_layout.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/text_measuring.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace tarvo {

namespace {

constexpr qreal kLayoutLimit = 1.0e7;
constexpr int kLargestWatermarkSize = 299;
constexpr qreal kWatermarkRoom = 72.0;

QStringList paragraphsOf(const QString& text) {
    QString normalized = text;
    normalized.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normalized.replace(QChar('\r'), QChar('\n'));
    normalized.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    normalized.replace(QChar(QChar::LineSeparator), QChar('\n'));
    return normalized.split(QChar('\n'));
}

// Lays the text out line by line; `visit` gets each line (with its layout still open), the top
// of the line in a layout whose lines follow one another from 0, and the scale the line was laid
// out at (point_device.h: its lengths are that many times the points), and answers whether to go
// on.
void forEachLine(const QString& text, const QFont& givenFont, qreal width, Qt::Alignment alignment,
                 const std::function<bool(QTextLine& line, qreal top, qreal scale)>& visit) {
    if (text.isEmpty()) {
        return;
    }
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal scale = kestrin::layoutScaleOf(givenFont);
    const QFont font = kestrin::scaledForLayout(givenFont, scale);
    const qreal lineWidth = std::clamp(width * scale, 0.0, kLayoutLimit);
    qreal top = 0.0;
    for (const QString& paragraph : paragraphsOf(text)) {
        QTextLayout layout(paragraph, font, kestrin::pointDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        bool goOn = true;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) {
                break;
            }
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0.0, 0.0));
            goOn = visit(line, top, scale);
            top += line.height() / scale;
            // A line that takes no text would be followed by the same line for ever.
            if (!goOn || line.textLength() <= 0) {
                break;
            }
        }
        layout.endLayout();
        if (!goOn) {
            return;
        }
    }
}

// Where line `index` of an item stands: its top from the box's top and its height; none when the
// line is left out, as it would end below the box (the first line is always drawn).
std::optional<std::pair<qreal, qreal>> drawnLine(const ReportItem& item, const ReportTextLine& line,
                                                 std::size_t index) {
    const qreal top = item.lineHeight > 0.0 ? item.lineHeight * qreal(index) : line.top;
    const qreal height = item.lineHeight > 0.0 ? item.lineHeight : line.height;
    if (index > 0 && top + height > item.rect.height() + 0.01) {
        return std::nullopt;
    }
    return std::make_pair(top, height);
}

// Text is drawn in the pen's colour alone: the pen keeps its width, cap and join (a line's or a
// box's before it), so that a page of text between rules changes the painter's pen only where
// the colour changes (each change is a graphics state written to a PDF page).
void usePenColor(QPainter& painter, const QColor& color) {
    QPen pen = painter.pen();
    if (pen.style() != Qt::SolidLine || pen.color() != color) {
        pen.setStyle(Qt::SolidLine);
        pen.setColor(color);
        painter.setPen(pen);
    }
}

}  // namespace

std::shared_ptr<const ReportTextLines> ReportText::layOut(const QString& text, qreal width,
                                                          const QFont& font,
                                                          Qt::Alignment alignment) {
    auto lines = std::make_shared<ReportTextLines>();
    forEachLine(text, font, width, alignment, [&lines](QTextLine& line, qreal top, qreal scale) {
        lines->push_back(ReportTextLine{top, line.height() / scale, line.glyphRuns(), scale});
        return true;
    });
    return lines;
}

int ReportText::lineCount(const QString& text, qreal width, const QFont& font) {
    int count = 0;
    forEachLine(text, font, width, Qt::AlignLeft, [&count](QTextLine&, qreal, qreal) {
        ++count;
        return true;
    });
    return count;
}

qreal ReportText::drawnHeight(const ReportItem& item) {
    const std::shared_ptr<const ReportTextLines> lines =
        item.lines ? item.lines : layOut(item.text, item.rect.width(), item.font, item.alignment);
    qreal height = 0.0;
    for (std::size_t index = 0; index < lines->size(); ++index) {
        const auto placed = drawnLine(item, (*lines)[index], index);
        if (!placed) {
            break;
        }
        height = placed->first + placed->second;
    }
    return height;
}

void ReportText::draw(QPainter& painter, const ReportItem& item) {
    if (item.angle != 0.0) {
        // Laid out upright about the origin, then turned into place.
        ReportItem upright = item;
        upright.angle = 0.0;
        upright.rect.moveCenter(QPointF(0.0, 0.0));
        painter.save();
        painter.translate(item.rect.center());
        painter.rotate(item.angle);
        draw(painter, upright);
        painter.restore();
        return;
    }
    const std::shared_ptr<const ReportTextLines> lines =
        item.lines ? item.lines : layOut(item.text, item.rect.width(), item.font, item.alignment);
    const QRectF& box = item.rect;
    usePenColor(painter, item.color);
    for (std::size_t index = 0; index < lines->size(); ++index) {
        const ReportTextLine& line = (*lines)[index];
        const auto placed = drawnLine(item, line, index);
        if (!placed) {
            return;
        }
        // A fixed line height keeps the glyphs' own ascent above the baseline: the line is moved,
        // not stretched.
        const QPointF origin(box.left(), box.top() + placed->first);
        if (line.scale == 1.0) {
            for (const QGlyphRun& run : line.glyphRuns) {
                painter.drawGlyphRun(origin, run);
            }
            continue;
        }
        // Glyphs laid out larger are drawn in the larger font, the painter shrunk by as much: the
        // page shows the size between whole points itself.
        painter.save();
        painter.translate(origin);
        painter.scale(1.0 / line.scale, 1.0 / line.scale);
        for (const QGlyphRun& run : line.glyphRuns) {
            painter.drawGlyphRun(QPointF(0.0, 0.0), run);
        }
        painter.restore();
    }
}

int ReportText::watermarkFontSize(const QString& text, qreal paperWidth, qreal paperHeight) {
    for (int size = kLargestWatermarkSize; size >= 1; --size) {
        const QSizeF used =
            kestrin::oneLineSize(text, kestrin::BundledFonts::generalFont(size, true));
        if (used.width() <= paperWidth && used.height() <= paperHeight - kWatermarkRoom) {
            return size;
        }
    }
    return 1;
}

void ReportText::drawWatermark(QPainter& painter, const ReportItem& item) {
    const QRectF& page = item.rect;
    if (item.text.isEmpty() || page.width() <= 0.0 || page.height() <= 0.0) {
        return;
    }
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(item.text, item.font, kestrin::pointDevice());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kLayoutLimit);
    line.setPosition(QPointF(0.0, 0.0));
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    const qreal height = line.height();

    painter.save();
    painter.translate(page.center());
    painter.rotate(qRadiansToDegrees(std::atan(page.height() / page.width())));
    usePenColor(painter, item.color);
    for (const QGlyphRun& run : line.glyphRuns()) {
        painter.drawGlyphRun(QPointF(-width / 2.0, -height / 2.0), run);
    }
    painter.restore();
}

}  // namespace tarvo
