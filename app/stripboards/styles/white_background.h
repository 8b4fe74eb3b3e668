// The looks the stripboards views share: their white window and row background, and a colour
// written for a style sheet.

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace tarvo {

inline void giveWhiteBackground(QWidget& widget) {
    widget.setAutoFillBackground(true);
    QPalette white = widget.palette();
    white.setColor(QPalette::Window, Qt::white);
    widget.setPalette(white);
}

// "rgba(r, g, b, a)" with the 0 to 255 components.
inline QString styleSheetColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace tarvo
