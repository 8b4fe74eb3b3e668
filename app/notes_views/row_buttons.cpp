// Buttons drawn in list rows and the clicks on them.

#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <algorithm>

namespace tarvo {

// Position 0 is the rightmost button and higher positions go left. In a row from x 0 with width
// 200, right() is 199, so a button 48 wide spans 148 to 195 at position 0 and 96 to 143 at
// position 1, with 4 free between them. A button taller than its row sticks out above and below.
QRect rowButtonRect(const QRect& row, int position, int width, int height) {
    const int gap = 4;
    const int right = row.right() - gap - position * (width + gap);
    return QRect(right - width + 1, row.top() + (row.height() - height) / 2, width, height);
}

// One width for several captions, so that buttons in different rows line up. `least` is the lower
// bound and also the result for an empty list.
int rowButtonWidth(const QStringList& captions, const QFont& font, int least) {
    const QStyle* style = QApplication::style();
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const QFontMetrics metrics(font);
    int width = least;
    for (const QString& caption : captions) {
        width = std::max(width, metrics.horizontalAdvance(caption) + padding);
    }
    return width;
}

void paintRowSelection(QPainter* painter, const QStyleOptionViewItem& option) {
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
        // The pen is left changed, so text the caller draws next comes out in the highlight's text
        // colour. For an unselected row the painter is not touched.
        painter->setPen(option.palette.highlightedText().color());
    }
}

namespace {

void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                 const QString& text, const QPalette& palette) {
    QStyleOptionButton button;
    button.rect = rect;
    button.text = text;
    // The state is fixed: the button is drawn enabled and raised, whatever the state of the row.
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = palette;
    button.fontMetrics = option.fontMetrics;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

}  // namespace

void paintRowButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                    const QString& text) {
    paintButton(painter, option, rect, text, option.palette);
}

void paintRowButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                    const QString& text, const QColor& background) {
    // The palette is a copy, so the changed button colour holds for this one button and not for
    // the rest of the row.
    QPalette palette = option.palette;
    palette.setColor(QPalette::Button, background);
    paintButton(painter, option, rect, text, palette);
}

// Draws with the painter's current pen and brush. The two strokes rise 3 above `topLeft`, so the
// caller has to leave that room over the marker.
void paintPrivateMarker(QPainter* painter, const QPoint& topLeft) {
    const QRect marker(topLeft, QSize(10, 10));
    painter->drawRect(marker);
    painter->drawLine(marker.topLeft() + QPoint(2, 0), marker.topLeft() + QPoint(2, -3));
    painter->drawLine(marker.topRight() + QPoint(-2, 0), marker.topRight() + QPoint(-2, -3));
}

void paintGenericUserImage(QPainter* painter, const QRect& rect,
                           const QStyleOptionViewItem& option) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(option.palette.mid());
    const int head = rect.width() * 2 / 5;
    painter->drawEllipse(rect.center().x() - head / 2, rect.top() + rect.height() / 7, head, head);
    // Angles count in sixteenths of a degree, so 180 * 16 is a half turn and only the upper half
    // of the ellipse shows, as shoulders. Its rectangle is stretched below `rect` by half the
    // height so that this half fills the lower part of the picture.
    painter->drawChord(rect.adjusted(rect.width() / 9, rect.height() * 4 / 7, -rect.width() / 9,
                                     rect.height() / 2),
                       0, 180 * 16);
    painter->restore();
}

RowButtonClicks::RowButtonClicks(QAbstractItemView* view, ButtonAt buttonAt)
    : QObject(view), m_view(view), m_buttonAt(std::move(buttonAt)) {
    // An item view gets its mouse and help events at the viewport, so the filter sits there, and
    // the points in them already fit indexAt() and visualRect().
    view->viewport()->installEventFilter(this);
}

// `index` is written even when no button is hit, and is then possibly invalid; callers should use
// it only with a non-empty result.
QString RowButtonClicks::buttonAtPoint(const QPoint& point, QModelIndex* index) const {
    const QModelIndex found = m_view->indexAt(point);
    if (index) {
        *index = found;
    }
    if (!found.isValid() || !m_buttonAt) {
        return QString();
    }
    return m_buttonAt(found, m_view->visualRect(found), point);
}

QString RowButtonClicks::toolTipAtPoint(const QPoint& point) const {
    QModelIndex index;
    const QString button = buttonAtPoint(point, &index);
    return button.isEmpty() || !m_toolTipOf ? QString() : m_toolTipOf(index, button);
}

bool RowButtonClicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAtPoint(help->pos());
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, m_view->viewport());
            // Taking the event keeps the view from handling the same tool tip. With an empty tip
            // it passes on, and the view may show the item's own.
            return true;
        }
    }
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            QModelIndex index;
            const QString button = buttonAtPoint(mouse->position().toPoint(), &index);
            if (!button.isEmpty()) {
                Q_EMIT clicked(index, button);
                // The release is kept from the view, so a hit on a button does not also raise the
                // view's own clicked signal. The press is not filtered and still selects the row
                // as usual.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo
