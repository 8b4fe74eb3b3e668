#include "app/online/online_window_look.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvo {

QVBoxLayout* layOutWhitePage(QWidget& window, int spacing) {
    window.setAutoFillBackground(true);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, Qt::white);
    window.setPalette(background);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* makeHeading(const QString& text, double scale, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    heading->setFont(font);
    heading->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    return heading;
}

}  // namespace tarvo
