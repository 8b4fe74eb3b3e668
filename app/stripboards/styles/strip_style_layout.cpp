#include "app/stripboards/styles/strip_style_layout.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

double StripStyleLayout::snapTop(double y) {
    // A field grabbed low and let go at the top would land above the template.
    return std::max(kMargin, std::floor(y / kRowPitch) * kRowPitch + kMargin);
}

std::vector<qint64> StripStyleLayout::offeredTypes(qint64 stripStyleType) {
    std::vector<qint64> types;
    if (stripStyleType == 1) {
        for (qint64 type = 1; type <= 45; ++type) {
            types.push_back(type);
        }
    } else if (stripStyleType == 2) {
        types = {1, 3, 4, 7, 8};
        for (qint64 type = 19; type <= 40; ++type) {
            types.push_back(type);
        }
        for (qint64 type = 42; type <= 45; ++type) {
            types.push_back(type);
        }
    }
    return types;
}

StripStyleLayout::Palette StripStyleLayout::paletteFrames(const std::vector<QSizeF>& sizes,
                                                          double width, double height) {
    Palette palette;
    palette.documentWidth = width;
    // Single precision, as the cursors are kept.
    float x = static_cast<float>(kMargin);
    float y = static_cast<float>(kMargin);
    float nextColumn = static_cast<float>(kMargin);
    for (const QSizeF& size : sizes) {
        const auto w = static_cast<float>(size.width());
        const auto h = static_cast<float>(size.height());
        const bool wraps = y + h + kMargin > height;
        if (wraps) {
            x = nextColumn;
        }
        if (x + w + kMargin > palette.documentWidth) {
            palette.documentWidth = x + w + kMargin;
        }
        const float top = wraps ? static_cast<float>(kMargin) : y;
        palette.frames.emplace_back(x, top, w, h);
        y = top + h + static_cast<float>(kMargin);
        nextColumn = std::max(nextColumn, x + w + static_cast<float>(kMargin));
    }
    return palette;
}

QSize StripStyleLayout::wantedWindowSize(qint64 styleWidth, const std::vector<Placed>& fields,
                                         const QSizeF& templateSize) {
    double wantedWidth = styleWidth == 0 ? kDefaultStyleWidth : static_cast<double>(styleWidth);
    double wantedHeight = 36;
    for (const Placed& field : fields) {
        wantedHeight = std::max(wantedHeight, field.top + 21);
        wantedWidth = std::max(wantedWidth, field.left + field.width + 8);
    }
    if (wantedHeight > templateSize.height() || wantedWidth > templateSize.width()) {
        return QSize(static_cast<int>(wantedWidth) + 40, static_cast<int>(wantedHeight) + 588);
    }
    return QSize();
}

Qt::Alignment StripStyleLayout::alignmentForCode(qint64 code) {
    switch (code) {
        case 1:
            return Qt::AlignRight;
        case 2:
            return Qt::AlignHCenter;
        case 3:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace tarvo
