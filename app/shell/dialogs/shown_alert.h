// The one alert a window shows at a time: showing another first takes the last one away, and the
// window can take it away itself (on an answer, or when it closes).

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tarvo {

class ShownAlert {
public:
    // Takes the shown alert away and keeps `alert`, already shown by its caller.
    AlertViewController* replace(AlertViewController* alert);
    // A one-button alert in a popover beside `control`, in place of the shown one; its click
    // takes it away, then goes to `answer` (may be empty). The button reads `buttonTitle`, "OK"
    // when it is empty.
    AlertViewController* showMessage(const QString& name, const QString& title,
                                     const QString& message,
                                     std::function<void(AlertAnswer answer)> answer,
                                     QWidget* control, const QString& buttonTitle = QString());
    // Closes the shown alert, if any; it stays valid until control returns to the event loop.
    void dismiss();
    AlertViewController* alert() const { return m_alert; }

private:
    QPointer<AlertViewController> m_alert;
};

}  // namespace tarvo
