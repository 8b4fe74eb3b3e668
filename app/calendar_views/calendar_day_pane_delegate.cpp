#include "app/calendar_views/calendar_day_pane_delegate.h"

#include "app/common/stacked_text_lines.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTransform>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvo {

namespace {

// So many layouts at most are kept; then the next starts the cache afresh.
constexpr qsizetype kPlainRowsKept = 1024;

// A plain row's text of a row of `size` at the origin, laid out as the style lays it out: the text
// wrapped to the row's width, vertically centred, its last visible line elided; none when the
// style is left to draw it.
std::optional<CalendarDayPaneDelegate::PlainRowText> layOutPlainRow(
    const QString& text, const QFont& font, int margin, const QSize& size,
    bool showDecorationSelected, Qt::TextElideMode elideMode, Qt::Alignment alignment) {
    const QRect rect(QPoint(0, 0), size);
    const int wrapWidth = rect.width() - 2 * margin;
    // The text laid out once at the row's width; the narrower width the style wraps it at when
    // it draws breaks it into the same lines, since each of them fits that width too.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::WordWrap);
    textOption.setTextDirection(Qt::LeftToRight);
    textOption.setAlignment(QStyle::visualAlignment(Qt::LeftToRight, alignment));
    // Kept whole, shaping included, for the drawings that follow.
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    layout->setTextOption(textOption);
    const qreal total = stackTextLines(*layout, wrapWidth);
    std::vector<qreal> heights;
    qreal widest = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        heights.push_back(line.height());
        widest = std::max(widest, line.naturalTextWidth());
    }
    const int lines = static_cast<int>(heights.size());
    if (lines == 0) {
        return std::nullopt;
    }

    // Where the text goes: its size within the row, then without the side margins.
    const QSize textSize(static_cast<int>(std::ceil(widest)) + 2 * margin,
                         static_cast<int>(std::ceil(total)));
    const QRect textRect = showDecorationSelected
                               ? rect
                               : QStyle::alignedRect(Qt::LeftToRight, alignment,
                                                     textSize.boundedTo(rect.size()), rect);
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    const int width = area.width();
    if (width <= 0) {
        return std::nullopt;
    }

    // The lines that fit the area's height: after the last of them the style lays out one more.
    int lastVisible = -1;
    int counted = lines;
    qreal shownHeight = 0;
    for (int i = 0; i < lines; ++i) {
        shownHeight += heights[static_cast<size_t>(i)];
        if (area.height() > 0 && shownHeight + heights[static_cast<size_t>(i)] > area.height()) {
            if (i + 1 < lines) {
                lastVisible = i;
                counted = i + 2;
            }
            break;
        }
    }
    const qreal boundingHeight = lastVisible >= 0 ? shownHeight : total;
    const int layoutTop = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment,
                                              QSize(0, qRound(boundingHeight)), area)
                              .top();

    // The text shown: lines above the area left out, a line too wide or the last visible one
    // elided, lines below the area left out.
    QPointF position(area.x(), layoutTop);
    QString shown;
    bool changed = false;
    const QFontMetrics metrics(font);
    qreal height = 0;
    for (int i = 0; i < counted && i < lines; ++i) {
        const QTextLine line = layout->lineAt(i);
        height += line.height();
        if (height + layoutTop <= area.top()) {
            position.ry() += line.height();
            changed = true;
            continue;
        }
        const bool tooWide = line.naturalTextWidth() > width;
        bool elideLast = lastVisible == i;
        if (!tooWide && i + 1 < counted && i + 1 < lines) {
            const int nextHeight = static_cast<int>(height + layout->lineAt(i + 1).height() / 2);
            if (nextHeight + layoutTop > area.height() + area.top()) {
                elideLast = true;
            }
        }
        QString part = text.mid(line.textStart(), line.textLength());
        if (tooWide || elideLast) {
            if (elideLast) {
                if (part.endsWith(QChar::LineSeparator)) {
                    part.chop(1);
                }
                part += QChar(0x2026);
            }
            shown += metrics.elidedText(part, elideMode, width);
            if (i < counted - 1 && !shown.endsWith(QChar::LineSeparator)) {
                shown += QChar::LineSeparator;
            }
            changed = true;
        } else {
            shown += part;
        }
        if (height + layoutTop >= area.bottom() || lastVisible == i) {
            changed = changed || i < lines - 1;
            break;
        }
    }

    if (!changed) {
        return CalendarDayPaneDelegate::PlainRowText{std::move(layout), position};
    }
    auto elided = std::make_shared<QTextLayout>(shown, font);
    elided->setCacheEnabled(true);
    elided->setTextOption(textOption);
    stackTextLines(*elided, width);
    return CalendarDayPaneDelegate::PlainRowText{std::move(elided), position};
}

}  // namespace

void CalendarDayPaneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (!paintPlainRow(painter, option, index)) {
        QStyledItemDelegate::paint(painter, option, index);
    }
    const QVariant border = index.data(kBorderColorRole);
    if (!border.isValid()) {
        return;
    }
    // An opaque border drawn aliased in whole device pixels: the pixels of its one-pixel outline
    // filled straight, which are the pixels the pen draws.
    const QColor color = border.value<QColor>();
    const QRect& rect = option.rect;
    const QTransform& device = painter->deviceTransform();
    if (color.alpha() == 255 && rect.width() >= 2 && rect.height() >= 2 &&
        painter->opacity() == 1.0 && !(painter->renderHints() & QPainter::Antialiasing) &&
        device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
        device.dy() == std::floor(device.dy())) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
        painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), color);
        painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), color);
        return;
    }
    painter->save();
    painter->setPen(QPen(border.value<QColor>(), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

size_t qHash(const CalendarDayPaneDelegate::PlainRowKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.size.width(), key.size.height(), key.margin,
                      key.showDecorationSelected, static_cast<int>(key.elideMode));
}

bool CalendarDayPaneDelegate::paintPlainRow(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    constexpr QStyle::State kOtherStates = QStyle::State_Selected | QStyle::State_HasFocus |
                                           QStyle::State_Editing | QStyle::State_MouseOver;
    if ((option.state & kOtherStates) || option.direction != Qt::LeftToRight ||
        option.decorationPosition != QStyleOptionViewItem::Left ||
        option.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) ||
        !(option.features & QStyleOptionViewItem::WrapText) ||
        (option.features & QStyleOptionViewItem::HasCheckIndicator) ||
        index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid()) {
        return false;
    }
    QString text = index.data(Qt::DisplayRole).toString();
    // An empty text, or one holding the marker of a text's length variants, is left to the style.
    if (text.isEmpty() || text.contains(QChar(0x9c))) {
        return false;
    }
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QVariant fontValue = index.data(Qt::FontRole);
    const QFont font =
        fontValue.isValid() ? fontValue.value<QFont>().resolve(option.font) : option.font;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const QRect& rect = option.rect;
    if (rect.width() - 2 * margin <= 0 || rect.height() <= 0) {
        return false;
    }

    const PlainRowKey key{
        text, font, rect.size(), margin, option.showDecorationSelected, option.textElideMode};
    auto laid = m_plainRows.constFind(key);
    if (laid == m_plainRows.cend()) {
        std::optional<PlainRowText> made =
            layOutPlainRow(text, font, margin, rect.size(), option.showDecorationSelected,
                           option.textElideMode, option.displayAlignment);
        if (!made) {
            return false;
        }
        if (m_plainRows.size() >= kPlainRowsKept) {
            m_plainRows.clear();
        }
        laid = m_plainRows.insert(key, std::move(*made));
    }

    painter->save();
    painter->setClipRect(rect);
    const QVariant background = index.data(Qt::BackgroundRole);
    const QBrush fill = background.isValid() ? background.value<QBrush>() : option.backgroundBrush;
    if (fill.style() != Qt::NoBrush) {
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(rect.topLeft());
        painter->fillRect(rect, fill);
        painter->setBrushOrigin(origin);
    }
    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.isValid() ? foreground.value<QBrush>().color()
                                         : option.palette.color(group, QPalette::Text));
    laid->layout->draw(painter, QPointF(rect.topLeft()) + laid->position);
    painter->restore();
    return true;
}

}  // namespace tarvo
