/*
 * Shows one strip field as a box with up to two child labels, in one of two roles chosen by
 * m_allowDrag. A palette field starts a drag that carries its type and grab point as text; a
 * placed field is moved and resized by the ViewResponder base and corrected by placeAfterRelease
 * when the mouse is let go. Call setAllowDrag first, then setStripFieldType, then setLocked,
 * because setting the type derives the move and resize permissions from m_allowDrag. Text
 * alignment also comes after the type, which makes new labels.
 */
#include "app/stripboard/strip_field.h"

#include "app/stripboard/strip_field_types.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tarvo {

namespace {

// Large enough to leave a mouse resize without a practical upper limit.
constexpr double kMaximumExtent = 10000;

QFont systemFont(bool bold) {
    QFont font = QApplication::font();
    font.setPointSize(12);
    font.setBold(bold);
    return font;
}

}  // namespace

StripField::StripField(QWidget* parent) : brannock::ViewResponder(parent) {
    // Made without a frame until a renderer gives it one or its type gives the default size.
    setGeometry(0, 0, 0, 0);
    // Looks redundant, but it sets the focus policy that goes with the default.
    setAllowDrag(m_allowDrag);
}

// Changes the flag and the focus policy only. Move and resize permissions follow at the next
// setStripFieldType.
void StripField::setAllowDrag(bool allow) {
    m_allowDrag = allow;
    setFocusPolicy(allow ? Qt::ClickFocus : Qt::NoFocus);
}

void StripField::setStripFieldType(qint64 type) {
    m_stripFieldType = type;
    delete m_label;
    delete m_textField;
    // The pointers are cleared because setGeometry below can run resizeEvent, which uses any label
    // that is not null.
    m_label = nullptr;
    m_textField = nullptr;
    setCanMove(!m_allowDrag);
    setCanResizeHorizontal(!m_allowDrag);
    setCanResizeVertical(false);
    const StripFieldTypeInfo* info = StripFieldTypes::info(type);
    m_canGrowVertically = info && info->canGrowVertically;
    if (!info) {
        update();
        return;
    }
    // A width that is already set is kept, also when the type changes later; only a field without
    // a width takes the default size.
    if (width() == 0) {
        setGeometry(QRect(QPoint(0, 0), info->defaultSize.toSize()));
    }
    // The limits of a resize by the mouse; a renderer's stored width is taken as it is.
    setMinimumResizeSize(info->minimumSize);
    setMaximumResizeSize(QSizeF(kMaximumExtent, kMaximumExtent));
    m_textField = new QLabel(StripFieldTypes::sampleValue(type), this);
    m_textField->setFont(systemFont(type == 1));
    if (type == 1) {
        m_boldFont = true;
    }
    if (StripFieldTypes::hasLabel(type)) {
        m_label = new QLabel(StripFieldTypes::label(type), this);
        m_label->setFont(systemFont(true));
        // The caption takes its natural width and the value gets the rest after a gap of 2: a
        // caption 45 wide in a field 200 wide leaves the value 153, starting at 47. resizeEvent
        // repeats this split.
        const int captionWidth = m_label->sizeHint().width();
        m_label->setGeometry(0, 0, captionWidth, static_cast<int>(StripFieldTypes::kFieldHeight));
        m_textField->setGeometry(captionWidth + 2, 0, width() - captionWidth - 2, height());
        m_label->show();
    } else {
        m_textField->setGeometry(0, 0, width(), height());
    }
    m_textField->show();
    update();
}

void StripField::setLocked(bool locked) {
    m_locked = locked;
    if (locked) {
        setAllowDrag(false);
        setCanMove(false);
        setCanResizeVertical(false);
        setCanResizeHorizontal(false);
    }
}

void StripField::setBoldFont(bool bold) {
    m_boldFont = bold;
    if (m_stripFieldType == 1 && m_textField) {
        m_textField->setFont(systemFont(bold));
    }
}

// Does nothing until a type has built the value label, and is lost when setStripFieldType builds a
// new one.
void StripField::setTextAlignment(Qt::Alignment alignment) {
    if (m_textField) {
        m_textField->setAlignment(alignment);
    }
}

// Type 3 grabbed at (12.5, 4) gives "StripField:3:12.500000:4.000000". The numbers use a decimal
// point in any locale, which the drop side's toFloat expects.
QString StripField::dragString(const QPointF& grabPoint) const {
    return QStringLiteral("StripField:%1:%2:%3")
        .arg(m_stripFieldType)
        .arg(grabPoint.x(), 0, 'f', 6)
        .arg(grabPoint.y(), 0, 'f', 6);
}

QPixmap StripField::draggingImage() const {
    QPixmap image(size());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    // Qt draws a one-pixel outline one pixel beyond the rectangle at the right and bottom, so it
    // is shrunk to stay within the image.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_stripFieldType == 1 && m_textField) {
        painter.setFont(systemFont(true));
        painter.drawText(QRect(2, -1, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         m_textField->text());
    }
    return image;
}

bool StripField::placeAfterRelease() {
    if (!canMove()) {
        return true;
    }
    QRect frame = geometry();
    const int parentWidth = parentWidget() ? parentWidget()->width() : 0;
    const int parentHeight = parentWidget() ? parentWidget()->height() : 0;
    // Outside means past the edge: a field that still touches the border is pulled back instead.
    if (frame.y() + frame.height() < 0 || frame.y() > parentHeight ||
        frame.x() + frame.width() < 0 || frame.x() > parentWidth) {
        // The signal goes out while the field still has its parent. Afterwards nothing owns the
        // field, so a caller that gets false must dispose of it, as mouseReleaseEvent does.
        Q_EMIT stripFieldReleased(m_stripFieldType);
        setParent(nullptr);
        return false;
    }
    if (frame.x() < 1) {
        frame.moveLeft(1);
    }
    // In a parent 300 wide, a field 200 wide at x 150 is moved to 300 - 2 - 200 = 98. One wider
    // than 298 is placed at 1 and cut to 298.
    if (frame.x() + frame.width() - 1 > parentWidth - 2) {
        if (frame.width() > parentWidth - 2) {
            frame = QRect(1, frame.y(), parentWidth - 2, frame.height());
        } else {
            frame.moveLeft(parentWidth - 2 - frame.width());
        }
    }
    if (frame.y() < 1) {
        frame.moveTop(1);
    }
    if (frame.y() + frame.height() - 1 > parentHeight - 2) {
        if (frame.height() > parentHeight - 2) {
            frame = QRect(frame.x(), 1, frame.width(), parentHeight - 2);
        } else {
            frame.moveTop(parentHeight - 1 - frame.height());
        }
    }
    setGeometry(frame);
    return true;
}

void StripField::resizeEvent(QResizeEvent* event) {
    brannock::ViewResponder::resizeEvent(event);
    if (m_textField) {
        const int left = m_label ? m_label->width() + 2 : 0;
        m_textField->setGeometry(left, 0, width() - left, height());
    }
}

// The result is never 0; two fields of the same type give 1.
int StripField::sortByStripFieldType(const StripField& receiver, const StripField& other) {
    return receiver.m_stripFieldType < other.m_stripFieldType ? -1 : 1;
}

void StripField::paintEvent(QPaintEvent*) {
    if (!m_drawBorder) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(QColor(211, 211, 211), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StripField::mousePressEvent(QMouseEvent* event) {
    // The box's own press first: a move or a resize of a placed field begins.
    brannock::ViewResponder::mousePressEvent(event);
    // Kept in the field's own coordinates; it serves as the start of the drag distance, the grab
    // point in the drag text and the hot spot of the picture.
    m_mouseDownPoint = event->position();
    if (!m_allowDrag && !canMove() && !canResizeHorizontal()) {
        // A locked field leaves the press to the view it lies in.
        event->ignore();
    }
}

void StripField::mouseMoveEvent(QMouseEvent* event) {
    if (!m_allowDrag || !(event->buttons() & Qt::LeftButton)) {
        brannock::ViewResponder::mouseMoveEvent(event);
        return;
    }
    // Small movements during a click must not start a drag.
    if ((event->position() - m_mouseDownPoint).manhattanLength() <
        QApplication::startDragDistance()) {
        return;
    }
    auto* mime = new QMimeData;
    mime->setText(dragString(m_mouseDownPoint));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data. The outcome of exec is not read, so the palette
    // field stays where it is whatever happens to the drop.
    drag->setMimeData(mime);
    drag->setPixmap(draggingImage());
    drag->setHotSpot(m_mouseDownPoint.toPoint());
    drag->exec(Qt::MoveAction);
}

void StripField::mouseReleaseEvent(QMouseEvent* event) {
    brannock::ViewResponder::mouseReleaseEvent(event);
    if (canMove() && !placeAfterRelease()) {
        // Deletion is deferred because the field is still inside its own event handler.
        deleteLater();
    }
}

}  // namespace tarvo
