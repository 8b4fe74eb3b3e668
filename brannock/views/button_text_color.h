// Colours the title of any button (push button, check box, radio button), leaving its font and
// alignment as they are.

#pragma once

class QAbstractButton;
class QColor;

namespace brannock {

// The title takes `color` in the button's active and inactive states (a disabled button keeps
// its greyed look); an invalid colour gives the button back the title colour it inherits. Qt's
// buttons take no coloured title text, so the colour goes into the button's palette: a title set
// later is coloured too, and nothing reads the colour back.
void setButtonTextColor(QAbstractButton& button, const QColor& color);

}  // namespace brannock
