#include "app/actors/editor_alert.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"

namespace tarvo {

void showEditorAlert(QPointer<Popover>& popover, QWidget* owner, QWidget* at, const QString& name,
                     const QString& title, const QString& message, const QString& button1,
                     const QString& button2, std::function<void(AlertAnswer button)> answered) {
    if (popover) {
        popover->close();
    }
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          button2.isEmpty() ? 0 : 1);
    alert->setAnswer(
        answerWhileAlive(owner, [&popover, answered = std::move(answered)](AlertAnswer button) {
            if (popover) {
                popover->close();
            }
            if (answered) {
                answered(button);
            }
        }));
    popover = alert->showInPopover(at);
}

}  // namespace tarvo
