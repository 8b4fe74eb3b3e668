// Whether a painted row button stands on a given background colour: a pixel of its face, a few
// points inside its frame and clear of its caption, has that colour's hue, as the style draws it
// (lighter and softer than given), where a button in the style's own colour has a grey face.

#pragma once

#include "app/notes_views/row_button_delegate.h"

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace tarvo::test {

inline bool rowButtonStandsOn(const QImage& picture, const QRect& button, const QColor& colour) {
    const QColor face = picture.pixelColor(button.left() + 4, button.top() + 4);
    const int apart = std::abs(face.hsvHue() - colour.hsvHue()) % 360;
    return face.hsvSaturation() > 40 && std::min(apart, 360 - apart) < 30;
}

// The same for the button of a shown list's row drawn by a RowButtonDelegate, on the row's fill.
inline bool listRowButtonStandsOnItsFill(QListWidget* list, int row) {
    const QListWidgetItem* item = list->item(row);
    const QImage picture = list->viewport()->grab().toImage();
    return rowButtonStandsOn(picture, RowButtonDelegate::buttonRect(list->visualItemRect(item)),
                             item->background().color());
}

}  // namespace tarvo::test
