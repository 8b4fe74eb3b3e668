#include "app/shell/dialogs/shown_alert.h"

#include "app/shell/dialogs/alert_view_controller.h"

namespace tarvo {

AlertViewController* ShownAlert::replace(AlertViewController* alert) {
    if (m_alert && m_alert != alert) {
        m_alert->dismiss();
    }
    m_alert = alert;
    return alert;
}

AlertViewController* ShownAlert::showMessage(const QString& name, const QString& title,
                                             const QString& message,
                                             std::function<void(qint64 button)> answer,
                                             QWidget* control) {
    dismiss();
    m_alert =
        AlertViewController::showMessageInPopover(name, title, message, std::move(answer), control);
    return m_alert;
}

void ShownAlert::dismiss() {
    if (m_alert) {
        m_alert->dismiss();
    }
}

}  // namespace tarvo
