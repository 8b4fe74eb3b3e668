// The focus policy is the combo box's only difference from Qt's.

#include "brannock/views/combo_box.h"

namespace brannock {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace brannock
