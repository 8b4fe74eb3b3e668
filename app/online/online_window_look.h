// The look the online windows share: a white page with even margins, and a blue bold heading.

#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace tarvo {

// Gives `window` a white background and a vertical layout with the windows' margins.
QVBoxLayout* layOutWhitePage(QWidget& window, int spacing);
// A heading `scale` times the window font's size.
QLabel* makeHeading(const QString& text, double scale, QWidget* parent);

}  // namespace tarvo
