// Positions are in points from the top left of the page; a row's y is its baseline.

#include "screenplay_pdf_writer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include "kestrin/core/bundled_fonts.h"

namespace brannock::test {

namespace {

constexpr qreal kPaperWidth = 612;
constexpr qreal kPaperHeight = 792;
constexpr qreal kFirstBaseline = 84;
constexpr qreal kLabelBaseline = 48;
constexpr qreal kRightMargin = 540;

qreal columnOf(ScreenplayRow::Kind kind) {
    switch (kind) {
        case ScreenplayRow::Kind::Cue:
        case ScreenplayRow::Kind::More:
            return 3.7 * 72;
        case ScreenplayRow::Kind::Parenthetical:
            return 3.1 * 72;
        case ScreenplayRow::Kind::Dialogue:
            return 2.5 * 72;
        case ScreenplayRow::Kind::Transition:
            return 6.0 * 72;
        case ScreenplayRow::Kind::Left:
            return 72;
        default:
            return 1.5 * 72;
    }
}

void paintRow(QPainter& painter, const QFontMetricsF& metrics, const ScreenplayPrint& print,
              const ScreenplayRow& row) {
    const qreal y = kFirstBaseline + print.lineHeight * row.line;
    const QString text =
        row.kind == ScreenplayRow::Kind::More ? QStringLiteral("(MORE)") : row.text;
    qreal x = columnOf(row.kind);
    if (row.kind == ScreenplayRow::Kind::Centred) {
        x = (kPaperWidth - metrics.horizontalAdvance(text)) / 2;
    }
    painter.drawText(QPointF(x, y), text);
    if (row.kind == ScreenplayRow::Kind::Heading && !row.number.isEmpty()) {
        painter.drawText(QPointF(print.leftNumberColumn, y), row.number);
        if (!row.numberLeftOnly) {
            painter.drawText(QPointF(7.3 * 72, y), row.number);
        }
    }
}

void paintUprightStamp(QPainter& painter, const QString& text) {
    const QFont font = kestrin::BundledFonts::generalFont(40, true);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    painter.setFont(font);
    painter.drawText(QPointF((kPaperWidth - width) / 2, kPaperHeight / 2), text);
}

void paintWatermarks(QPainter& painter, const ScreenplayPrint& print, const QString& stamp) {
    painter.save();
    painter.setPen(QColor(220, 220, 220));
    if (!print.turnedWatermark.isEmpty()) {
        const QFont font = kestrin::BundledFonts::generalFont(90, true);
        const qreal width = QFontMetricsF(font).horizontalAdvance(print.turnedWatermark);
        painter.save();
        painter.setFont(font);
        painter.translate(kPaperWidth / 2, kPaperHeight / 2);
        painter.rotate(qRadiansToDegrees(std::atan(kPaperHeight / kPaperWidth)));
        painter.drawText(QPointF(-width / 2, 30), print.turnedWatermark);
        painter.restore();
    }
    if (!print.uprightWatermark.isEmpty()) {
        paintUprightStamp(painter, print.uprightWatermark);
    }
    if (!stamp.isEmpty()) {
        paintUprightStamp(painter, stamp);
    }
    painter.restore();
}

}  // namespace

ScreenplayRow row(int line, ScreenplayRow::Kind kind, const QString& text, const QString& number) {
    return ScreenplayRow{kind, text, number, line};
}

bool writeScreenplayPDF(const QString& path, const ScreenplayPrint& print) {
    kestrin::BundledFonts::load();
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QFont font = print.proportional ? kestrin::BundledFonts::generalFont(12)
                                          : kestrin::BundledFonts::scriptFont(12);
    const QFontMetricsF metrics(font);
    for (std::size_t index = 0; index < print.pages.size(); ++index) {
        if (index > 0 && !writer.newPage()) {
            return false;
        }
        const ScreenplayPage& page = print.pages[index];
        paintWatermarks(painter, print, index == print.stampedPage ? print.stamp : QString());
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (!page.label.isEmpty()) {
            painter.drawText(
                QPointF(kRightMargin - metrics.horizontalAdvance(page.label), kLabelBaseline),
                page.label);
        }
        for (const ScreenplayRow& row : page.rows) {
            paintRow(painter, metrics, print, row);
        }
    }
    return painter.end();
}

}  // namespace brannock::test
