// The call-sheet time choice both department sheets show: a radio button per code with the
// minutes field under them.

#pragma once

#include <QString>
#include <utility>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvo {

// A box titled "Call sheet time" holding a button per (code, caption) in `group` (the code as
// the button's id), then the minutes label and field.
QGroupBox* makeCallTimeBox(QWidget* parent, const std::vector<std::pair<qint64, QString>>& choices,
                           QButtonGroup* group, QLabel* minutesLabel, QLineEdit* minutes);

}  // namespace tarvo
