// The 72-dpi reference device that text is measured on, so that every length is in points
// whatever the screen: a 12-point font is 12 units high on it. One per thread, as fonts and
// paint devices belong to the thread that uses them.
//
// The device sets a font at whole pixels, which are whole points there: text of 4.55 points would
// be laid out, measured and printed at 5. Text in a font of a size between whole points is laid
// out in that font kFineLayoutScale times as large, its lengths (and its glyphs, when drawn)
// taken back by as much.

#pragma once

#include <QFont>

class QPaintDevice;

namespace kestrin {

// How much larger text of a size between whole points is laid out: sizes to a hundredth of a
// point are laid out as they are.
inline constexpr qreal kFineLayoutScale = 100.0;

// The calling thread's reference device (a 1x1 image at 72 dots per inch).
const QPaintDevice* pointDevice();

// How many times larger text in the font is laid out on the reference device: 1 for a font of
// whole points (or one sized in pixels), kFineLayoutScale for any other.
qreal layoutScaleOf(const QFont& font);

// The font at `scale` times its point size (the font itself for a scale of 1).
QFont scaledForLayout(const QFont& font, qreal scale);

}  // namespace kestrin
