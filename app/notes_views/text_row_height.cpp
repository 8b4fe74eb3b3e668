// Row heights of wrapped texts.

#include "app/notes_views/text_row_height.h"

#include <QFontMetricsF>
#include <cmath>

namespace tarvo {

// Lays the text out at the given width with Qt's font metrics and takes the height of the bounds;
// textRowHeight() turns that height into a whole row height.
float paintedTextHeight(const QString& text, float width, const QFont& font) {
    if (text.isEmpty()) {
        return 0.0f;
    }
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, static_cast<qreal>(width), 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    return static_cast<float>(bounds.height());
}

int textRowHeight(const QString& text, float width, const QFont& font) {
    const auto height = static_cast<int>(std::trunc(paintedTextHeight(text, width, font)));
    // 19.9 is cut to 19 and gives 20, while 20.9 is cut to 20 and gives 25.
    return text.isEmpty() || height < 20 ? 20 : height + 5;
}

}  // namespace tarvo
