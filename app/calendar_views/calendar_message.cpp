#include "app/calendar_views/calendar_message.h"

#include "app/calendar_views/write_failure.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QPointer>
#include <QWidget>

namespace tarvo {

AlertViewController* showCalendarMessage(const QString& name, const QString& title,
                                         const QString& message, QWidget* control,
                                         QWidget* focusAfter) {
    AlertViewController* alert =
        AlertViewController::showMessageInPopover(name, title, message, nullptr, control);
    alert->setAnswer([alert, focus = QPointer<QWidget>(focusAfter)](AlertAnswer) {
        alert->dismiss();
        if (focus) {
            focus->setFocus(Qt::OtherFocusReason);
        }
    });
    return alert;
}

AlertViewController* showWriteFailure(QWidget* control) {
    return showCalendarMessage(AlertViewController::kMessageOnly, writeFailureTitle(),
                               writeFailureMessage(), control);
}

}  // namespace tarvo
