// Entry and exit go to the delegate only; Qt's hover look comes from its own hover events and is
// not affected.

#include "brannock/views/custom_button.h"

namespace brannock {

CustomButton::CustomButton(QWidget* parent) : QPushButton(parent) {}

CustomButton::CustomButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {}

void CustomButton::enterEvent(QEnterEvent*) {
    if (CustomButtonDelegate* delegate = m_delegate.get()) {
        delegate->customButtonMouseEntered(this);
    }
}

void CustomButton::leaveEvent(QEvent*) {
    if (CustomButtonDelegate* delegate = m_delegate.get()) {
        delegate->customButtonMouseExited(this);
    }
}

}  // namespace brannock
