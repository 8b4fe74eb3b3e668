#include "app/stripboard/drag_drop_image_view.h"

#include "app/stripboard/stripboard_pasteboard.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tarvo {

DragDropImageView::DragDropImageView(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(64, 24);
    setCursor(Qt::OpenHandCursor);
}

QString DragDropImageView::dragString() const {
    return StripboardPasteboard::paletteString(m_objectType, m_stripBoardUUID);
}

void DragDropImageView::mousePressEvent(QMouseEvent* event) {
    m_pressPoint = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void DragDropImageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_allowDrag || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressPoint).manhattanLength() <
            QApplication::startDragDistance()) {
        return;
    }
    newDrag()->exec(Qt::CopyAction);
}

QDrag* DragDropImageView::newDrag() {
    auto* mime = new QMimeData;
    // An unknown type carries the empty string, which every reader passes over.
    mime->setText(dragString());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The image at half opacity.
    const QPixmap image = grab();
    QPixmap faded(image.size());
    faded.setDevicePixelRatio(image.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.5);
    painter.drawPixmap(0, 0, image);
    painter.end();
    drag->setPixmap(faded);
    // The image stands where the view does: the mouse holds it at the point pressed.
    drag->setHotSpot(m_pressPoint);
    return drag;
}

}  // namespace tarvo
