// The search field of the list windows: a line edit with the window's placeholder.

#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace tarvo {

QLineEdit* newSearchField(QWidget* parent, const QString& placeholder);

}  // namespace tarvo
