/*
 * Keeps the window's alert in a QPointer, which turns null by itself once the alert is deleted,
 * and dismisses the previous alert before another is kept.
 */
#include "app/shell/dialogs/shown_alert.h"

#include "app/shell/dialogs/alert_view_controller.h"

#include <memory>

namespace tarvo {

AlertViewController* ShownAlert::replace(AlertViewController* alert) {
    // The same alert passed again stays open.
    if (m_alert && m_alert != alert) {
        m_alert->dismiss();
    }
    m_alert = alert;
    return alert;
}

AlertViewController* ShownAlert::showMessage(const QString& name, const QString& title,
                                             const QString& message,
                                             std::function<void(AlertAnswer answer)> answer,
                                             QWidget* control, const QString& buttonTitle) {
    dismiss();
    // Its button takes this alert away first, then the answer acts.
    auto shown = std::make_shared<QPointer<AlertViewController>>();
    // The handler is built before the alert exists, so it holds a shared slot that is filled in
    // after the call. A click therefore dismisses its own alert, not a later one held by m_alert.
    m_alert = AlertViewController::showMessageInPopover(
        name, title, message,
        [shown, answer = std::move(answer)](AlertAnswer clicked) {
            if (*shown) {
                (*shown)->dismiss();
            }
            if (answer) {
                answer(clicked);
            }
        },
        control, buttonTitle);
    *shown = m_alert;
    return m_alert;
}

void ShownAlert::dismiss() {
    if (m_alert) {
        m_alert->dismiss();
    }
}

}  // namespace tarvo
