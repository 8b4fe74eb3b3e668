// A push button that reports the pointer entering and leaving it, also while its window is
// inactive. The cursor shown over it is the widget's own (setCursor; unsetCursor leaves Qt's).

#pragma once

#include "brannock/views/custom_button_delegate.h"
#include "brannock/views/delegate_pointer.h"

#include <QPushButton>

namespace brannock {

// Main thread only. The delegate is not owned (see DelegatePointer).
class CustomButton : public QPushButton {
    Q_OBJECT

public:
    explicit CustomButton(QWidget* parent = nullptr);
    explicit CustomButton(const QString& title, QWidget* parent = nullptr);

    CustomButtonDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(CustomButtonDelegate* delegate) { m_delegate = delegate; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    DelegatePointer<CustomButtonDelegate> m_delegate;
};

}  // namespace brannock
