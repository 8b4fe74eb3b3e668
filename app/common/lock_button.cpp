// The padlock button.

#include "app/common/lock_button.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tarvo {

QIcon lockIcon(bool locked, const QPalette& palette) {
    QIcon icon;
    // Two sizes, so that a display with doubled pixels gets a sharp pixmap of its own.
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on a 16-unit grid; the 32-pixel pixmap draws them at twice the
        // size.
        painter.scale(side / 16.0, side / 16.0);
        const QColor ink = palette.color(QPalette::ButtonText);
        // The body, and the shackle: both legs in the body when locked; open, its right leg
        // lifted out of it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(QRectF(2.5, 7.0, 11.0, 8.0), 1.5, 1.5);
        QPainterPath shackle;
        shackle.moveTo(5.0, 7.0);
        shackle.lineTo(5.0, 4.5);
        // Starts at the left end, (5, 4.5), and sweeps clockwise over the top to (11, 4.5), where
        // the right leg begins.
        shackle.arcTo(QRectF(5.0, 1.5, 6.0, 6.0), 180.0, -180.0);
        shackle.lineTo(11.0, locked ? 7.0 : 4.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(shackle);
        // Painting must be over before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

LockButton::LockButton(QWidget* parent) : QPushButton(parent) {
    setIconSize(QSize(16, 16));
    // Closed, to agree with the initial value of m_unlocked.
    setIcon(lockIcon(true, palette()));
}

void LockButton::setUnlocked(bool unlocked) {
    m_unlocked = unlocked;
    setIcon(lockIcon(!unlocked, palette()));
}

void LockButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // The ink colour is fixed in the pixmaps when they are drawn, so a new palette shows only
        // after drawing them again.
        setIcon(lockIcon(!m_unlocked, palette()));
    }
    QPushButton::changeEvent(event);
}

}  // namespace tarvo
