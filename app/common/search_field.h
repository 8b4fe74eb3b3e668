// The search field of the list windows: a line edit that holds at most as many characters as a
// search looks for (kestrin::kSearchTextMaxLength), so that a longer text typed or pasted neither
// searches again at every further key nor holds the window.

#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace tarvo {

QLineEdit* newSearchField(QWidget* parent, const QString& placeholder);

}  // namespace tarvo
