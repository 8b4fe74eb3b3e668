/*
 * Shows one date of a month grid and turns drag events into questions and orders for the month
 * object. A press sends the cell's index out as drag text. When a drag enters, its text is judged
 * once, and the kept answer serves the move events that follow. A drop hands the text to the
 * month; the cell changes no record itself.
 */
#include "app/calendar_views/dragging_custom_view.h"

#include "app/calendar_views/calendar_day_pane_view.h"
#include "app/calendar_views/calendar_drag_item.h"
#include "app/calendar_views/stripboard_calendar.h"
#include "app/shell/application_defaults.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>

namespace tarvo {

DraggingCustomView::DraggingCustomView(StripboardCalendar& month, int index, QWidget* parent)
    : brannock::CustomView(parent), m_month(month), m_index(index) {
    setBackgroundColor(Qt::white);
    setBorderColor(QColor(211, 211, 211));
    setBorderWidth(1);
    setAcceptDrops(true);
    m_dateLabel = new QLabel(this);
    m_dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel->setGeometry(4, 2, width() - 8, 16);
}

// Setting the pane already shown must return early, or the code below would detach and delete the
// very view it is about to keep.
void DraggingCustomView::setPaneView(CalendarDayPaneView* view) {
    if (m_paneView == view) {
        return;
    }
    if (m_paneView) {
        // The list may be running its own drag: it goes when that is over, and lets go of its
        // pane at once, which the month may delete before then.
        m_paneView->detach();
        // deleteLater() acts only once control is back in an event loop, so the old pane is hidden
        // now to keep it from showing beside the new one.
        m_paneView->hide();
        m_paneView->deleteLater();
    }
    m_paneView = view;
    if (view) {
        view->setParent(this);
        layoutPane();
        // setParent() hides a widget, so the pane has to be shown again explicitly.
        view->show();
    }
}

void DraggingCustomView::layoutPane() {
    m_dateLabel->setGeometry(4, 2, width() - 8, 16);
    if (m_paneView) {
        // bottom() is the label's last pixel row, 2 + 16 - 1 = 17, so the pane starts at 19. In a
        // cell 100 high it gets 100 - 19 - 1 = 80 rows, ending at 98 and leaving row 99 to the
        // border.
        const int top = m_dateLabel->geometry().bottom() + 2;
        m_paneView->setGeometry(1, top, width() - 2, height() - top - 1);
    }
}

void DraggingCustomView::resizeEvent(QResizeEvent* event) {
    brannock::CustomView::resizeEvent(event);
    layoutPane();
}

void DraggingCustomView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!m_month.hasStripboardDays(m_index)) {
        return;
    }
    auto* drag = new QDrag(this);
    auto* payload = new QMimeData;
    payload->setText(CalendarDragItem::dayText(m_index));
    drag->setMimeData(payload);
    drag->setPixmap(grab());
    drag->exec(Qt::MoveAction);
}

void DraggingCustomView::dragEnterEvent(QDragEnterEvent* event) {
    // The answer holds until the drag leaves the cell.
    const QString text = event->mimeData()->hasText() ? event->mimeData()->text() : QString();
    m_dropAllowed = event->mimeData()->hasText() && m_month.cellAcceptsDrop(m_index, text);
    m_dayFromElsewhereAllowed = false;
    // One acceptable item is enough, and once found the month is not asked again. A day dragged
    // over its own cell fails the index test, so it never counts.
    for (const CalendarDragItem& item : CalendarDragItem::itemsOf(text)) {
        m_dayFromElsewhereAllowed =
            m_dayFromElsewhereAllowed ||
            (item.kind() == CalendarDragItem::Kind::Day && item.cellIndex() != m_index &&
             m_month.draggingCustomViewCanMoveDayAtIndex(item.cellIndex(), m_index));
    }
    if (m_dropAllowed) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DraggingCustomView::dragMoveEvent(QDragMoveEvent* event) {
    if (m_dropAllowed) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DraggingCustomView::dragLeaveEvent(QDragLeaveEvent* event) {
    // Nothing on screen changes.
    if (m_dayFromElsewhereAllowed) {
        qCDebug(lcTarvo).noquote() << QStringLiteral("DraggingCustomView Exited %1").arg(m_index);
    }
    m_dayFromElsewhereAllowed = false;
    brannock::CustomView::dragLeaveEvent(event);
}

// Neither drag flag is cleared here; the next dragEnterEvent computes both anew.
void DraggingCustomView::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_month.dropOnCell(m_index, text);
}

}  // namespace tarvo
