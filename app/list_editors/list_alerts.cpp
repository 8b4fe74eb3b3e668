// The list editors' alerts.

#include "app/list_editors/list_alerts.h"

#include "app/list_editors/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QListView>
#include <QPointer>

namespace tarvo {

using list_editors::Tr;

Popover* showListMessage(QWidget* owner, const QString& name, const QString& title,
                         const QString& message, QWidget* anchor, bool focusAnchor) {
    auto* alert = new AlertViewController(name, title, message, Tr::tr("Ok"), QString(), QString(),
                                          1, 0, owner);
    // Ok puts the cursor back where the correction goes.
    alert->setAnswer(
        [alert, field = QPointer<QWidget>(focusAnchor ? anchor : nullptr)](AlertAnswer) {
            alert->dismiss();
            if (field) {
                field->setFocus();
            }
        });
    return alert->showInPopover(anchor);
}

// "No" is the first button here and "Yes" the second, so only Second runs onYes.
Popover* askListDelete(QWidget* owner, QListView* table, int row, const QString& name,
                       const QString& title, const QString& message, std::function<void()> onYes) {
    auto* alert = new AlertViewController(name, title, message, Tr::tr("No"), Tr::tr("Yes"),
                                          QString(), 1, 1, owner);
    alert->setAnswer(answerWhileAlive(owner, [alert, onYes = std::move(onYes)](AlertAnswer button) {
        // The alert goes first, because onYes may put up a message of its own.
        alert->dismiss();
        if (button == AlertAnswer::Second) {
            onYes();
        }
    }));
    // The popover points at a line one pixel high, halfway down the row: a cell at y 40 with
    // height 20 gives y 50. visualRect answers in viewport coordinates, hence the viewport as the
    // reference widget.
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    return alert->showInPopoverRelativeToRect(
        QRect(cell.x(), cell.y() + cell.height() / 2, cell.width(), 1), table->viewport());
}

// The buttons are the other way round from askListDelete: "Yes" is first, so First runs onYes.
Popover* askListQuestion(QWidget* owner, QWidget* anchor, const QString& name, const QString& title,
                         const QString& message, std::function<void()> onYes) {
    auto* alert = new AlertViewController(name, title, message, Tr::tr("Yes"), Tr::tr("No"),
                                          QString(), 1, 2, owner);
    alert->setAnswer(answerWhileAlive(owner, [alert, onYes = std::move(onYes)](AlertAnswer button) {
        alert->dismiss();
        if (button == AlertAnswer::First) {
            onYes();
        }
    }));
    return alert->showInPopover(anchor);
}

}  // namespace tarvo
