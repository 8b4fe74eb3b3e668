// Colours kept as text ("r|g|b|a", as stringFromColor writes them: call-sheet version colours,
// crew colour codes, note colours) read back into colours, and the two hue operations.

#pragma once

#include <QColor>
#include <QString>

namespace brannock {

// The colour of a colour text: each of the first four "|"-separated fields read by its leading
// number (a field without one reads as 0) and divided by 255. The empty text gives white; fields
// after the fourth are ignored, missing ones read as 0. Red, green and blue are not clamped (a
// field above 255 gives an extended-range component); alpha is held within 0 to 1, the only
// range a colour can carry it in.
QColor colorFromColorString(const QString& text);

// The colour with its hue turned by `offset` turns of the colour wheel, its saturation,
// brightness (value) and alpha kept. The hue is wrapped into [0, 1), so a negative sum still
// names a hue; a grey, which has none, counts as hue 0.
QColor withHueOffset(const QColor& color, double offset);

// The colour half a turn round the wheel.
QColor complement(const QColor& color);

}  // namespace brannock
