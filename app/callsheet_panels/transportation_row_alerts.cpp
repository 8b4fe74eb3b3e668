// The questions of a transportation row's host.

#include "app/callsheet_panels/transportation_row_alerts.h"

#include "app/callsheet_panels/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <memory>

namespace tarvo {

namespace {

using callsheet_panels::Tr;

AlertViewController* ask(AlertViewController* alert, QWidget* host, QWidget* view,
                         const QRect& anchor, std::function<void(bool yes)> answer) {
    // The answer runs once: for the clicked button, or as "No" when the popover closes without
    // a click.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    const auto answerOnce = [pending, guard = QPointer<QWidget>(host)](bool yes) {
        const std::function<void(bool)> run = std::move(*pending);
        *pending = nullptr;
        if (run && guard) {
            run(yes);
        }
    };
    // The answer comes before the close, whose "No" then finds nothing to do.
    alert->setAnswer([alert, answerOnce](qint64 button) {
        answerOnce(button == 1);
        alert->dismiss();
    });
    Popover* popover = alert->showInPopoverRelativeToRect(anchor, view);
    QObject::connect(popover, &Popover::closed, popover, [answerOnce] { answerOnce(false); });
    return alert;
}

}  // namespace

AlertViewController* offerTransportationType(QWidget* host, QWidget* view, const QRect& cell,
                                             std::function<void(bool yes)> answer) {
    auto* alert = new AlertViewController(
        QStringLiteral("newType"), Tr::tr("Type"),
        Tr::tr("The transportation type you entered is not in the list.\n\nDo you want to add it?"),
        Tr::tr("Yes"), Tr::tr("No"), QString(), 1, 2, host);
    return ask(alert, host, view, cell, std::move(answer));
}

AlertViewController* confirmTransportationDelete(QWidget* host, QWidget* view, const QRect& cell,
                                                 std::function<void()> onYes) {
    auto* alert = new AlertViewController(
        QStringLiteral("deleteScheduledTransportation"), Tr::tr("Delete Transportation"),
        Tr::tr("Are you sure you want to delete this transportation?"), Tr::tr("Yes"), Tr::tr("No"),
        QString(), 1, 0, host);
    // Along the bottom edge of the row.
    return ask(alert, host, view, QRect(cell.left(), cell.bottom(), cell.width(), 1),
               [onYes = std::move(onYes)](bool yes) {
                   if (yes) {
                       onYes();
                   }
               });
}

}  // namespace tarvo
