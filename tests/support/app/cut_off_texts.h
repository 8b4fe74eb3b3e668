// The texts a window shows cut off: a label, button or check box whose text is wider in its own
// font than the room its style leaves it, and a header section narrower than its title. Only what
// the window shows is measured (widgets visible in it, sections not hidden). Also every text a
// widget paints, caught as it is drawn.

#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace tarvo::test {

// Each cut-off text of `window` as "<class> <object name> “<text>”: needs <w>, has <w>"; for the
// rows and sections item views paint, each run of text painted elided or wider than its clip; a
// menu bar too narrow for its menus.
QStringList cutOffTexts(const QWidget& window);

// Each run of text painted when `widget` paints itself (an item view's viewport: its rows as its
// delegate draws them), in the order drawn; blank runs are left out.
QStringList paintedTexts(QWidget& widget);

// Whether the window's frame lies within the available geometry of its screen; on failure, the
// frame and the screen's room.
bool frameWithinScreen(const QWidget& window, QString* why = nullptr);

}  // namespace tarvo::test
