// A text layout's lines laid out at one width, each under the one before.

#pragma once

#include <QtGlobal>

class QTextLayout;

namespace tarvo {

// Lays out every line of `layout` (between its beginLayout and endLayout) at `width`, the first at
// the top, each following line under the one before; gives the height they take together.
qreal stackTextLines(QTextLayout& layout, qreal width);

}  // namespace tarvo
