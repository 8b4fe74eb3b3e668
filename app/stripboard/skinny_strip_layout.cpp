#include "app/stripboard/skinny_strip_layout.h"

#include "app/stripboard/one_line_text_heights.h"
#include "kestrin/core/text_measuring.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The places of the texts: left, top, width and the height of the lines the row is laid out
// for. A wrapping text that needs more makes the row taller by the difference.
struct Slot {
    double left;
    double top;
    double width;
    double lines;
};

constexpr Slot kTitle{4, 2, 60, 17};
// Scene strip.
constexpr Slot kHeading{68, 2, 300, 17};
constexpr Slot kDescription{68, 18, 300, 17};
constexpr Slot kDayNight{372, 2, 80, 17};
constexpr Slot kScriptDay{372, 18, 80, 17};
constexpr Slot kPages{456, 2, 50, 17};
constexpr Slot kCharacters{510, 2, 170, 31};
constexpr Slot kLocation{684, 2, 170, 17};
constexpr Slot kAddress{684, 18, 170, 17};
constexpr Slot kMarkers{858, 2, 100, 17};
// Non-scene strip: the location sits under its markers, or takes both lines without them.
constexpr Slot kNotes{68, 3, 380, 32};
constexpr Slot kStart{452, 2, 100, 17};
constexpr Slot kEnd{452, 18, 100, 17};
constexpr Slot kTaskMarkers{556, 3, 300, 17};
constexpr Slot kTaskLocationUnderMarkers{556, 17, 300, 17};
constexpr Slot kTaskLocationAlone{556, 3, 300, 32};

static_assert(kMarkers.left + kMarkers.width <= SkinnyStripLayout::kFieldsWidth);
static_assert(kTaskMarkers.left + kTaskMarkers.width <= SkinnyStripLayout::kFieldsWidth);

// Most strip texts fit their line: those are not laid out to be measured.
OneLineTextHeights& heights() {
    static OneLineTextHeights measured;
    return measured;
}

// What the text needs beyond the lines of its slot; 0 when it fits.
double extra(const QString& text, const Slot& slot) {
    if (text.isEmpty()) {
        return 0.0;
    }
    const float needed = heights().heightForWidth(text, static_cast<float>(slot.width),
                                                  SkinnyStripLayout::font(false));
    return std::max(0.0, std::trunc(double(needed) - slot.lines));
}

void add(std::vector<SkinnyStripField>& fields, const Slot& slot, const QString& text,
         bool wraps = false, bool bold = false, double grownBy = 0.0, double movedBy = 0.0) {
    if (text.isEmpty()) {
        return;
    }
    fields.push_back(
        SkinnyStripField{QRectF(slot.left, slot.top + movedBy, slot.width, slot.lines + grownBy),
                         text, bold, wraps});
}

const Slot& taskLocationSlot(const SkinnyStripTexts& texts) {
    return texts.markers.isEmpty() ? kTaskLocationAlone : kTaskLocationUnderMarkers;
}

// Where each line starts as the text breaks in `width`.
QList<int> lineStarts(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

}  // namespace

QString SkinnyStripLayout::wholeLines(const QString& text, const QFont& font, const QSizeF& frame) {
    const QString laidOut = QString(text).replace(u'\n', QChar::LineSeparator);
    const QList<int> starts = lineStarts(laidOut, font, frame.width());
    const QFontMetricsF metrics(font);
    qsizetype fit = 0;
    while (fit < starts.size() &&
           fit * metrics.lineSpacing() + metrics.height() <= frame.height()) {
        ++fit;
    }
    const auto line = [&](qsizetype index) {
        const int end = index + 1 < starts.size() ? starts[index + 1] : int(laidOut.size());
        QString shown = laidOut.mid(starts[index], end - starts[index]);
        while (shown.endsWith(QChar::LineSeparator)) {
            shown.chop(1);
        }
        return shown;
    };
    QStringList shown;
    for (qsizetype index = 0; index + 1 < fit; ++index) {
        shown.append(line(index));
    }
    if (fit == starts.size()) {
        if (fit > 0) {
            shown.append(line(fit - 1));
        }
        return shown.join(QChar::LineSeparator);
    }
    if (fit == 0) {
        return QString();
    }
    // The last line that fits says that the text goes on.
    const QString rest =
        laidOut.mid(starts[fit - 1]).replace(QChar::LineSeparator, u' ').simplified();
    QString last = metrics.elidedText(rest, Qt::ElideRight, frame.width());
    if (last == rest) {
        last = metrics.elidedText(line(fit - 1).trimmed() + QChar(0x2026), Qt::ElideRight,
                                  frame.width());
    }
    shown.append(last);
    return shown.join(QChar::LineSeparator);
}

QFont SkinnyStripLayout::font(bool bold) {
    // Sized in pixels, so the measuring device and the screen give the same lines.
    QFont font = kestrin::systemFont(0, bold);
    font.setPixelSize(12);
    return font;
}

int SkinnyStripLayout::height(const SkinnyStripTexts& texts) {
    double most = 0.0;
    if (texts.scene) {
        most =
            std::max({extra(texts.description, kDescription), extra(texts.characters, kCharacters),
                      extra(texts.location, kLocation), extra(texts.markers, kMarkers)});
    } else {
        most = std::max(extra(texts.description, kNotes),
                        extra(texts.location, taskLocationSlot(texts)));
    }
    return kBaseHeight + static_cast<int>(most);
}

std::vector<SkinnyStripField> SkinnyStripLayout::fields(const SkinnyStripTexts& texts, bool grow) {
    const auto more = [grow](const QString& text, const Slot& slot) {
        return grow ? extra(text, slot) : 0.0;
    };
    std::vector<SkinnyStripField> fields;
    add(fields, kTitle, texts.title, false, true);
    if (texts.scene) {
        const double locationExtra = more(texts.location, kLocation);
        add(fields, kHeading, texts.heading);
        add(fields, kDescription, texts.description, true, false,
            more(texts.description, kDescription));
        add(fields, kDayNight, texts.dayNight);
        add(fields, kScriptDay, texts.scriptDay);
        add(fields, kPages, texts.pages);
        add(fields, kCharacters, texts.characters, true, false,
            more(texts.characters, kCharacters));
        add(fields, kLocation, texts.location, true, false, locationExtra);
        // The address follows the location's last line.
        add(fields, kAddress, texts.address, false, false, 0.0, locationExtra);
        add(fields, kMarkers, texts.markers, true, false, more(texts.markers, kMarkers));
        return fields;
    }
    add(fields, kNotes, texts.description, true, false, more(texts.description, kNotes));
    add(fields, kStart, texts.scheduledTime);
    add(fields, kEnd, texts.endTime);
    add(fields, kTaskMarkers, texts.markers);
    const Slot& location = taskLocationSlot(texts);
    add(fields, location, texts.location, true, false, more(texts.location, location));
    return fields;
}

void SkinnyStripLayout::paint(QPainter& painter, const QPointF& origin,
                              const SkinnyStripTexts& texts, const QColor& color, int rowHeight,
                              double right) {
    // A row lower than its texts need (a list that keeps its rows at 36 points) leaves each text
    // in its own place: a wrapping one shows the lines that fit there whole, where a line cut at
    // the row's edge would show as a sliver of glyphs.
    const bool grown = rowHeight >= height(texts);
    painter.save();
    painter.setPen(color);
    for (const SkinnyStripField& field : fields(texts, grown)) {
        painter.setFont(font(field.bold));
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(field.wraps && grown ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                : QTextOption::NoWrap);
        const QRectF frame = field.frame.translated(origin);
        // The part of the frame left of `right`.
        QRectF shownFrame = frame;
        shownFrame.setRight(std::min(frame.right(), origin.x() + right));
        if (shownFrame.width() <= 0) {
            continue;
        }
        QString shown;
        if (!field.wraps) {
            shown = painter.fontMetrics().elidedText(field.text, Qt::ElideRight,
                                                     static_cast<int>(shownFrame.width()));
        } else {
            shown = grown ? field.text : wholeLines(field.text, painter.font(), frame.size());
        }
        painter.save();
        painter.setClipRect(shownFrame);
        painter.drawText(frame, shown, option);
        painter.restore();
    }
    painter.restore();
}

}  // namespace tarvo
