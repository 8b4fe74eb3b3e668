// Row heights of wrapped texts.

#include "app/notes_views/text_row_height.h"

#include <QFontMetricsF>
#include <cmath>

namespace tarvo {

int textRowHeight(const QString& text, float width, const QFont& font) {
    // Measured as the row paints it: wrapped at words in the width, in the screen's units.
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, static_cast<qreal>(width), 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    const auto height = static_cast<int>(std::trunc(bounds.height()));
    return text.isEmpty() || height < 20 ? 20 : height + 5;
}

}  // namespace tarvo
