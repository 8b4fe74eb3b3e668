/*
 * Breaks a text layout into lines of one width, adding up their heights to place each next line
 * and to give the total.
 */
#include "app/common/stacked_text_lines.h"

#include <QPointF>
#include <QTextLayout>

namespace tarvo {

qreal stackTextLines(QTextLayout& layout, qreal width) {
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    return top;
}

}  // namespace tarvo
