// Row heights of wrapped texts.

#include "app/notes_views/text_row_height.h"

#include "kestrin/core/text_measuring.h"

#include <cmath>

namespace tarvo {

int textRowHeight(const QString& text, float width, const QFont& font) {
    const auto height = static_cast<int>(std::trunc(kestrin::heightForWidth(text, width, font)));
    return height < 20 ? 20 : height + 5;
}

}  // namespace tarvo
