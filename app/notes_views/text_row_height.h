// The height of a list row that shows a text wrapped in a label: the text's height at the label's
// width in its font, cut to whole points; 20 below 20 points, else that height plus 5.

#pragma once

#include <QFont>
#include <QString>

namespace tarvo {

int textRowHeight(const QString& text, float width, const QFont& font);

// The height of the text wrapped at words in the width, as a row paints it with that font on the
// screen (in the screen's units, not the printed page's points). 0 for "".
float paintedTextHeight(const QString& text, float width, const QFont& font);

}  // namespace tarvo
