// Items are kept in the order added (a later item paints over an earlier one) and indexed by page
// as they are added, so painting a page of a long report looks only at that page's items.

#include "app/reports/report_layout.h"

#include "app/reports/report_text.h"
#include "kestrin/core/text_measuring.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo {

namespace {

// A layout of this many items (a shooting schedule or printed stripboard of thousands of strips)
// holds hundreds of megabytes. Once freed, that memory lies in pieces through the heap, and the
// reports made after it run up to a third slower on it: it goes back to the system instead, which
// takes about a hundredth of a second.
constexpr std::size_t kItemsOfALargeLayout = 100000;

void giveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ReportLayout::~ReportLayout() {
    const bool large = m_items.size() >= kItemsOfALargeLayout;
    m_items = {};
    m_pages = {};
    m_laidOut = {};
    if (large) {
        giveFreedMemoryBack();
    }
}

QRectF ReportItem::bounds() const {
    if (kind == Kind::Text && angle != 0.0) {
        const QPointF centre = rect.center();
        return QTransform()
            .translate(centre.x(), centre.y())
            .rotate(angle)
            .translate(-centre.x(), -centre.y())
            .mapRect(rect);
    }
    if (kind != Kind::Line) {
        return rect;
    }
    const qreal half = std::max(lineWidth, 1.0) / 2.0;
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half);
}

void ReportLayout::clear(qreal pageHeight) {
    m_pageHeight = pageHeight;
    m_items.clear();
    m_pages.clear();
    m_laidOut.clear();
}

std::shared_ptr<const ReportTextLines> ReportLayout::linesFor(const QString& text, qreal width,
                                                              const QFont& font,
                                                              Qt::Alignment alignment) {
    std::vector<LaidOutText>& earlier = m_laidOut[text];
    for (const LaidOutText& laidOut : earlier) {
        if (laidOut.width == width && laidOut.alignment == alignment && laidOut.font == font) {
            return laidOut.lines;
        }
    }
    earlier.push_back(
        LaidOutText{font, width, alignment, ReportText::layOut(text, width, font, alignment)});
    return earlier.back().lines;
}

qreal ReportLayout::textHeight(const QString& text, qreal width, const QFont& font,
                               Qt::Alignment alignment) {
    if (text.isEmpty()) {
        // No lines are drawn, but an empty text measures one line, as the text measuring has it.
        return kestrin::heightInWidth(text, float(width), font);
    }
    const std::shared_ptr<const ReportTextLines> lines = linesFor(text, width, font, alignment);
    return lines->empty() ? 0.0 : lines->back().top + lines->back().height;
}

void ReportLayout::addMovedCopies(std::size_t from, std::size_t to, const QPointF& by,
                                  const std::function<bool(const ReportItem&)>& keep) {
    m_items.reserve(m_items.size() + (to - from));
    for (std::size_t index = from; index < to; ++index) {
        if (!keep(m_items[index])) {
            continue;
        }
        ReportItem copy = m_items[index];
        copy.rect.translate(by);
        copy.line.translate(by);
        m_items.push_back(std::move(copy));
        placeNewItem();
    }
}

qsizetype ReportLayout::lineCount(const QString& text, qreal width, const QFont& font,
                                  Qt::Alignment alignment) {
    return text.isEmpty() ? 0 : qsizetype(linesFor(text, width, font, alignment)->size());
}

ReportItem& ReportLayout::newItem(ReportItem::Kind kind) {
    ReportItem& item = m_items.emplace_back();
    item.kind = kind;
    return item;
}

void ReportLayout::placeNewItem() {
    ReportItem& item = m_items.back();
    if (item.kind == ReportItem::Kind::Text) {
        item.lines = linesFor(item.text, item.rect.width(), item.font, item.alignment);
    }
    const QRectF bounds = item.bounds();
    const std::size_t index = m_items.size() - 1;
    if (!(m_pageHeight > 0.0) || !std::isfinite(bounds.top()) || !std::isfinite(bounds.bottom())) {
        return;
    }
    // An item on a page edge belongs to both pages only when it reaches into the second.
    const qint64 first = std::max<qint64>(0, qint64(std::floor(bounds.top() / m_pageHeight)));
    const qint64 last =
        std::max<qint64>(first, qint64(std::ceil(bounds.bottom() / m_pageHeight)) - 1);
    if (last >= qint64(m_pages.size())) {
        m_pages.resize(std::size_t(last + 1));
    }
    for (qint64 page = first; page <= last; ++page) {
        m_pages[std::size_t(page)].push_back(index);
    }
}

void ReportLayout::addText(const QRectF& box, const QString& text, const QFont& font,
                           Qt::Alignment alignment, const QColor& color, qreal lineHeight) {
    ReportItem& item = newItem(ReportItem::Kind::Text);
    item.rect = box;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.color = color;
    item.lineHeight = lineHeight;
    placeNewItem();
}

void ReportLayout::addTurnedText(const QPointF& centre, const QString& text, const QFont& font,
                                 qreal angle, const QColor& color) {
    // A point of slack keeps the measured line from wrapping when it is laid out again.
    const QSizeF size = kestrin::oneLineSize(text, font) + QSizeF(1.0, 0.0);
    ReportItem& item = newItem(ReportItem::Kind::Text);
    item.rect = QRectF(centre - QPointF(size.width() / 2.0, size.height() / 2.0), size);
    item.text = text;
    item.font = font;
    item.color = color;
    item.angle = angle;
    placeNewItem();
}

void ReportLayout::addLine(const QPointF& from, const QPointF& to, qreal width,
                           const QColor& color) {
    ReportItem& item = newItem(ReportItem::Kind::Line);
    item.line = QLineF(from, to);
    item.lineWidth = width;
    item.color = color;
    placeNewItem();
}

void ReportLayout::addStrokeBox(const QRectF& box, qreal width, const QColor& color) {
    ReportItem& item = newItem(ReportItem::Kind::StrokeBox);
    item.rect = box;
    item.lineWidth = width;
    item.color = color;
    placeNewItem();
}

void ReportLayout::addFillBox(const QRectF& box, const QColor& color, qreal cornerRadius) {
    ReportItem& item = newItem(ReportItem::Kind::FillBox);
    item.rect = box;
    item.color = color;
    item.cornerRadius = cornerRadius;
    placeNewItem();
}

void ReportLayout::addImage(const QRectF& box, const QImage& image) {
    ReportItem& item = newItem(ReportItem::Kind::Image);
    item.rect = box;
    item.image = image;
    placeNewItem();
}

void ReportLayout::addWatermark(const QRectF& page, const QString& text, const QFont& font,
                                const QColor& color) {
    ReportItem& item = newItem(ReportItem::Kind::Watermark);
    item.rect = page;
    item.text = text;
    item.font = font;
    item.color = color;
    placeNewItem();
}

std::vector<const ReportItem*> ReportLayout::itemsOnPage(qint64 page) const {
    std::vector<const ReportItem*> items;
    if (page < 0 || page >= qint64(m_pages.size())) {
        return items;
    }
    for (const std::size_t index : m_pages[std::size_t(page)]) {
        items.push_back(&m_items[index]);
    }
    return items;
}

QStringList ReportLayout::textsOnPage(qint64 page) const {
    QStringList texts;
    for (const ReportItem* item : itemsOnPage(page)) {
        if (item->kind == ReportItem::Kind::Text && !item->text.isEmpty()) {
            texts.append(item->text);
        }
    }
    return texts;
}

const ReportItem* ReportLayout::findText(const QString& text) const {
    for (const ReportItem& item : m_items) {
        if (item.kind == ReportItem::Kind::Text && item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

std::vector<const ReportItem*> ReportLayout::findTexts(const QString& text) const {
    std::vector<const ReportItem*> found;
    for (const ReportItem& item : m_items) {
        if (item.kind == ReportItem::Kind::Text && item.text == text) {
            found.push_back(&item);
        }
    }
    return found;
}

namespace {

// A line's or a box's pen: flat ends (a line ends where it is drawn to) and mitred corners (a
// box's corners are square), one pen for both, so that rules and boxes of one colour and width
// in a row, and the text between them, keep one pen.
QPen strokePen(const ReportItem& item) {
    return QPen(item.color, item.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

}  // namespace

void ReportLayout::paintPage(QPainter& painter, qint64 page) const {
    painter.save();
    painter.translate(0.0, -m_pageHeight * qreal(page));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const ReportItem* item : itemsOnPage(page)) {
        switch (item->kind) {
            case ReportItem::Kind::Text:
                ReportText::draw(painter, *item);
                break;
            case ReportItem::Kind::Line:
                painter.setPen(strokePen(*item));
                painter.drawLine(item->line);
                break;
            case ReportItem::Kind::StrokeBox:
                painter.setPen(strokePen(*item));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item->rect);
                break;
            case ReportItem::Kind::FillBox:
                if (item->cornerRadius > 0.0) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(item->color);
                    painter.drawRoundedRect(item->rect, item->cornerRadius, item->cornerRadius);
                } else {
                    painter.fillRect(item->rect, item->color);
                }
                break;
            case ReportItem::Kind::Image:
                painter.drawImage(item->rect, item->image);
                break;
            case ReportItem::Kind::Watermark:
                ReportText::drawWatermark(painter, *item);
                break;
        }
    }
    painter.restore();
}

}  // namespace tarvo
