#include "app/stripboard/drop_button.h"

#include "app/stripboard/stripboard_pasteboard.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <algorithm>

namespace tarvo {

DropButton::DropButton(QWidget* parent) : QPushButton(parent) {
    setAcceptDrops(true);
    setFixedSize(kRestingSize, kRestingSize);
}

bool DropButton::onlyScheduledItems(const QStringList& items) {
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem::Kind kind = StripboardItem::parse(text).kind();
        if (kind != StripboardItem::Kind::ScheduledStrip &&
            kind != StripboardItem::Kind::ScheduledBanner) {
            return false;
        }
    }
    return true;
}

namespace {

bool holdsAnItem(const QStringList& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const QString& text) { return StripboardItem::isItem(text); });
}

}  // namespace

void DropButton::grow(bool growing) {
    if (growing == m_grown) {
        return;
    }
    m_grown = growing;
    // Grows about its centre: the origin moves by 9 points each way.
    const int shift = growing ? -9 : 9;
    move(pos() + QPoint(shift, shift));
    setFixedSize(growing ? kDragSize : kRestingSize, growing ? kDragSize : kRestingSize);
}

void DropButton::dragEnterEvent(QDragEnterEvent* event) {
    // Grown whatever the drag holds, and the drag taken in so that its leaving shrinks the button
    // again; a drag it refuses gets no drop action, here and on every move.
    grow(true);
    event->setDropAction(acceptsDrag(*event) ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
}

void DropButton::dragMoveEvent(QDragMoveEvent* event) {
    acceptOrRefuse(*event);
}

void DropButton::acceptOrRefuse(QDragMoveEvent& event) {
    if (acceptsDrag(event)) {
        event.setDropAction(Qt::MoveAction);
        event.accept();
    } else {
        event.ignore();
    }
}

bool DropButton::acceptsDrag(const QDropEvent& event) const {
    if (!event.mimeData() || !event.mimeData()->hasText() ||
        !event.possibleActions().testFlag(Qt::MoveAction)) {
        return false;
    }
    const QStringList items = StripboardPasteboard::strings(event.mimeData());
    if (!onlyScheduledItems(items)) {
        return false;
    }
    // A drag of texts alone holds nothing to take off the board: it is let in, and its drop does
    // nothing.
    if (!holdsAnItem(items)) {
        return true;
    }
    const bool fromSchedule = m_source && event.source() == m_source;
    return !m_validator || m_validator(items, fromSchedule);
}

void DropButton::dragLeaveEvent(QDragLeaveEvent* event) {
    grow(false);
    event->accept();
}

void DropButton::dropEvent(QDropEvent* event) {
    grow(false);
    if (!acceptsDrag(*event)) {
        event->ignore();
        return;
    }
    const QStringList items = StripboardPasteboard::strings(event->mimeData());
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (holdsAnItem(items)) {
        Q_EMIT itemsDropped(items);
    }
}

}  // namespace tarvo
