/*
 * Shows an editor's alert in a popover, anchored to a control or to a list row. Both entry points
 * build the alert through one helper, which closes the popover still open and wires the answer,
 * and then store the new popover in the caller's pointer. That pointer is the shared state: the
 * next alert and the click handler both find the open popover through it.
 */
#include "app/actors/editor_alert.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"

#include <QListView>

namespace tarvo {

namespace {

// A new alert whose click closes `popover` first, then answers while `owner` lives; the earlier
// popover is closed.
AlertViewController* newEditorAlert(QPointer<Popover>& popover, QWidget* owner, const QString& name,
                                    const QString& title, const QString& message,
                                    const QString& button1, const QString& button2,
                                    std::function<void(AlertAnswer button)> answered) {
    if (popover) {
        popover->close();
    }
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          button2.isEmpty() ? 0 : 1);
    // `popover` is captured by reference, so the caller's pointer must live as long as `owner`,
    // typically as its member.
    alert->setAnswer(
        answerWhileAlive(owner, [&popover, answered = std::move(answered)](AlertAnswer button) {
            // Closing comes before answering, since `answered` may show a further alert through
            // the same pointer, which a later close would take down.
            if (popover) {
                popover->close();
            }
            if (answered) {
                answered(button);
            }
        }));
    return alert;
}

}  // namespace

void showEditorAlert(QPointer<Popover>& popover, QWidget* owner, QWidget* at, const QString& name,
                     const QString& title, const QString& message, const QString& button1,
                     const QString& button2, std::function<void(AlertAnswer button)> answered) {
    popover =
        newEditorAlert(popover, owner, name, title, message, button1, button2, std::move(answered))
            ->showInPopover(at);
}

void showEditorAlertAtRow(QPointer<Popover>& popover, QWidget* owner, QListView* list, int row,
                          const QString& name, const QString& title, const QString& message,
                          const QString& button1, const QString& button2,
                          std::function<void(AlertAnswer button)> answered) {
    // visualRect gives viewport coordinates, hence the viewport as the anchor widget below.
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    popover =
        newEditorAlert(popover, owner, name, title, message, button1, button2, std::move(answered))
            ->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), list->viewport());
}

}  // namespace tarvo
