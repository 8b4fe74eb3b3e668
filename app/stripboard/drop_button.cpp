#include "app/stripboard/drop_button.h"

#include "app/stripboard/stripboard_pasteboard.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace tarvo {

DropButton::DropButton(QWidget* parent) : QPushButton(parent) {
    setAcceptDrops(true);
    setFixedSize(kRestingSize, kRestingSize);
}

bool DropButton::onlyScheduledItems(const QStringList& items) {
    bool any = false;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem::Kind kind = StripboardItem::parse(text).kind();
        if (kind != StripboardItem::Kind::ScheduledStrip &&
            kind != StripboardItem::Kind::ScheduledBanner) {
            return false;
        }
        any = true;
    }
    return any;
}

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
    const QStringList items = StripboardPasteboard::strings(event->mimeData());
    const bool fromSchedule = m_source && event->source() == m_source;
    if (!m_allowDrop || !onlyScheduledItems(items) ||
        (m_validator && !m_validator(items, fromSchedule))) {
        event->ignore();
        return;
    }
    grow(true);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void DropButton::dragLeaveEvent(QDragLeaveEvent* event) {
    grow(false);
    event->accept();
}

void DropButton::dropEvent(QDropEvent* event) {
    grow(false);
    const QStringList items = StripboardPasteboard::strings(event->mimeData());
    event->setDropAction(Qt::MoveAction);
    event->accept();
    Q_EMIT itemsDropped(items);
}

}  // namespace tarvo
