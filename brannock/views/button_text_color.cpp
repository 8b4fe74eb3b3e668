// The title colour lives in the button's palette: push buttons draw their text in ButtonText,
// check boxes and radio buttons in WindowText, so both roles are set.

#include "brannock/views/button_text_color.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace brannock {

void setButtonTextColor(QAbstractButton& button, const QColor& color) {
    QPalette palette = button.palette();
    const QPalette inherited =
        button.parentWidget() ? button.parentWidget()->palette() : QApplication::palette(&button);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
            palette.setColor(group, role, color.isValid() ? color : inherited.color(group, role));
        }
    }
    button.setPalette(palette);
}

}  // namespace brannock
