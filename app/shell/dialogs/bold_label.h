// A label in the bold form of its parent's font: the heading a sheet or a list opens with, and
// the captions over its parts.

#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tarvo {

QLabel* newBoldLabel(const QString& text, QWidget* parent);

}  // namespace tarvo
