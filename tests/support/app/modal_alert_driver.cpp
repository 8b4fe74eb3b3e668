// Polls for a modal alert every 20 ms while events run (the modal run's own loop included).

#include "support/app/modal_alert_driver.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it

#include <QApplication>
#include <QWidget>

namespace tarvo::test {

tarvo::AlertViewController* visibleModalAlert() {
    // Both checks are needed: the window must be visible and modal, and the alert in it must
    // itself say it is modal.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* alert = window->findChild<tarvo::AlertViewController*>()) {
            if (alert->isModal()) {
                return alert;
            }
        }
    }
    return nullptr;
}

ModalAlertDriver::ModalAlertDriver(qint64 button) : ModalAlertDriver(QList<qint64>{button}) {}

ModalAlertDriver::ModalAlertDriver(QList<qint64> buttons) : m_buttons(std::move(buttons)) {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

// Handles at most one alert per tick. Each one adds an entry to every list, so the same index in
// all of them means the same alert.
void ModalAlertDriver::poll() {
    tarvo::AlertViewController* alert = visibleModalAlert();
    if (!alert) {
        return;
    }
    m_messages.append(alert->message());
    m_titles.append(alert->title());
    m_names.append(alert->alertName());
    m_firstButtons.append(alert->buttonCaption(1));
    m_defaultButtons.append(alert->defaultButton());
    m_noClickActions.append(alert->noButtonClickedAction());
    if (m_whileShown) {
        m_whileShown();
    }
    // Answers are used up until one is left, which then stays: with {2, 0} the first alert gets
    // button 2 and all later ones are closed without a click. An empty list answers 1.
    const qint64 button = m_buttons.size() > 1 ? m_buttons.takeFirst() : m_buttons.value(0, 1);
    if (button == 0) {
        // Closed without a click.
        alert->window()->close();
        return;
    }
    alert->alertPanelButtonClicked(button);
}

}  // namespace tarvo::test
