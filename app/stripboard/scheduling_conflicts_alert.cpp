/*
 * Builds a one-button message popover beside the given button and returns the alert to the caller.
 */
#include "app/stripboard/scheduling_conflicts_alert.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/tr.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboard::Tr;

}  // namespace

AlertViewController* showSchedulingConflicts(const QString& cautions, const QRect& button,
                                             QWidget* view) {
    auto* alert =
        new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Scheduling Conflicts"),
                                cautions, Tr::tr("Ok"), QString(), QString(), 1, 0);
    // The alert is its own context object, so the connection ends with it. The answer goes unread
    // because "Ok" is the single button text passed above.
    QObject::connect(alert, &AlertViewController::didClickButton, alert,
                     [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
    alert->showInPopoverRelativeToRect(button, view);
    return alert;
}

}  // namespace tarvo
