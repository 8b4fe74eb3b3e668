/*
 * Draws item view rows with a button at the right edge and, through openRowsByButton, makes that
 * button and a double-click open the row. boxInStripColors leaves a row's colours as item data,
 * and paint() reads them back; a valid border colour is what marks a row as boxed. Painting and
 * hit testing both take the button's place from buttonRect(), so the area that reacts is the area
 * drawn.
 */
#include "app/notes_views/row_button_delegate.h"

#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QListWidgetItem>
#include <QPainter>
#include <QStringList>
#include <QStyle>

namespace tarvo {

namespace {

constexpr int kButtonWidth = 48;

}  // namespace

// m_keyRole stays at -1 here, which switches off the key test in paint(): every row shows the
// button.
RowButtonDelegate::RowButtonDelegate(QString caption, QObject* parent)
    : QStyledItemDelegate(parent), m_caption(std::move(caption)) {}

RowButtonDelegate::RowButtonDelegate(QString caption, int keyRole, QObject* parent)
    : QStyledItemDelegate(parent), m_caption(std::move(caption)), m_keyRole(keyRole) {}

void boxInStripColors(QListWidgetItem& item, const ColorScheme& scheme,
                      const QString& ownColourTail) {
    item.setBackground(scheme.fill);
    item.setForeground(scheme.text);
    item.setData(kRowBorderRole, scheme.border);
    // An empty tail is stored as an invalid variant, which also clears one left from an earlier
    // call on the same item.
    item.setData(kRowOwnColourTailRole, ownColourTail.isEmpty() ? QVariant() : ownColourTail);
}

QRect RowButtonDelegate::buttonRect(const QRect& cell) {
    return rowButtonRect(cell, 0, kButtonWidth);
}

void RowButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QVariant border = index.data(kRowBorderRole);
    const QString tail = index.data(kRowOwnColourTailRole).toString();
    const QString text = index.data(Qt::DisplayRole).toString();
    // The tail has to match the end of the text, line break included; otherwise the whole row is
    // drawn in one colour. For "Title\nNote A" with the tail "Note A" the text has 12 characters
    // and the tail 6, so tailStart is 6, the first character after the break.
    if (border.isValid() && !tail.isEmpty() && text.endsWith(QLatin1Char('\n') + tail)) {
        paintInTwoColours(painter, option, index, text.size() - tail.size());
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (border.isValid()) {
        painter->save();
        painter->setPen(QPen(border.value<QColor>(), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-wide pen is centred on the line it draws, so the rectangle is drawn in by 1 on each
        // side to keep the border inside the row. It comes after the row itself, whose background
        // would cover it.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    // A row without a key keeps its border and text but gets no button, matching openRowsByButton,
    // which ignores such rows.
    if (m_keyRole >= 0 && index.data(m_keyRole).toString().isEmpty()) {
        return;
    }
    // A boxed row's button stands on the row's fill.
    if (border.isValid()) {
        paintRowButton(painter, option, buttonRect(option.rect), m_caption,
                       index.data(Qt::BackgroundRole).value<QBrush>().color());
    } else {
        paintRowButton(painter, option, buttonRect(option.rect), m_caption);
    }
}

void RowButtonDelegate::paintInTwoColours(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index, qsizetype tailStart) const {
    QStyleOptionViewItem item = option;
    // This puts the row's own foreground into item.palette while option.palette keeps the view's.
    // The head lines take their colour from the first and the tail lines from the second.
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The text's place as the style lays out the whole text, which the lines then fill as the
    // style would: centred as one block, each line elided to the place.
    QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    place.adjust(margin, 0, -margin, 0);
    const QString text = item.text;
    QStyleOptionViewItem bare = item;
    // The text's place was measured above with the full text, so the text may be cleared only now.
    // The style then draws background, selection and the rest without it.
    bare.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

    const QPalette::ColorGroup group =
        item.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    const QColor headColour =
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor tailColour =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // The character before tailStart is the break, and neither part takes it: with tailStart 6,
    // left(5) gives "Title" and mid(6) gives "Note A".
    const QStringList head = text.left(tailStart - 1).split(QLatin1Char('\n'));
    const QStringList tail = text.mid(tailStart).split(QLatin1Char('\n'));
    const QFontMetrics metrics(item.font);
    const int lines = int(head.size() + tail.size());
    // The last line needs no leading below it: three lines at a line spacing of 16 with a leading
    // of 1 make a block 47 high.
    const QRect block = QStyle::alignedRect(
        item.direction, item.displayAlignment,
        QSize(place.width(), lines * metrics.lineSpacing() - metrics.leading()), place);
    painter->save();
    painter->setFont(item.font);
    // Intersecting keeps the clip the view has already set, and lines that do not fit the place
    // are cut off.
    painter->setClipRect(place, Qt::IntersectClip);
    int top = block.top();
    const auto drawLine = [&](const QString& line, const QColor& colour) {
        painter->setPen(colour);
        painter->drawText(QRect(place.left(), top, place.width(), metrics.height()),
                          int(item.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                          metrics.elidedText(line, item.textElideMode, place.width()));
        top += metrics.lineSpacing();
    };
    for (const QString& line : head) {
        drawLine(line, headColour);
    }
    for (const QString& line : tail) {
        drawLine(line, tailColour);
    }
    painter->restore();
}

QSize RowButtonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // The hint leaves out the text's width: 48 for the button plus 8, the gap of 4 that
    // rowButtonRect keeps at the right and as much at the left. The height is at least 24.
    return QSize(kButtonWidth + 8, std::max(base.height(), 24));
}

void openRowsByButton(QAbstractItemView* view, const QString& caption, int keyRole,
                      std::function<void(const QString& key)> open) {
    // A view does not own its delegate, so the view is passed as parent to have it deleted along.
    view->setItemDelegate(new RowButtonDelegate(caption, keyRole, view));
    auto* clicks =
        new RowButtonClicks(view, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            // The name "open" only has to be non-empty to count as a hit; openRow does not look at
            // it.
            return RowButtonDelegate::buttonRect(row).contains(point) ? QStringLiteral("open")
                                                                      : QString();
        });
    // Captured by value, since the connections outlive this call.
    const auto openRow = [keyRole, open](const QModelIndex& index) {
        const QString key = index.data(keyRole).toString();
        if (!key.isEmpty()) {
            open(key);
        }
    };
    QObject::connect(clicks, &RowButtonClicks::clicked, view, openRow);
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, openRow);
}

}  // namespace tarvo
