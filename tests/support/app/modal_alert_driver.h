// Answers the application-modal alerts of a test as they appear, recording what they said.

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace tarvo {
class AlertViewController;
}

namespace tarvo::test {

// The visible alert of a modal run, or null.
tarvo::AlertViewController* visibleModalAlert();

// Answers every application-modal alert that appears with `button` (0: closes its window without
// a click), recording its messages.
class ModalAlertDriver : public QObject {
public:
    explicit ModalAlertDriver(qint64 button = 1);
    // Answers with `buttons` in turn (the last one for every further alert).
    explicit ModalAlertDriver(QList<qint64> buttons);
    const QStringList& messages() const { return m_messages; }
    const QStringList& titles() const { return m_titles; }
    const QStringList& names() const { return m_names; }
    // The caption of each alert's first button.
    const QStringList& firstButtons() const { return m_firstButtons; }
    // The default button of each alert answered.
    const QList<qint64>& defaultButtons() const { return m_defaultButtons; }
    // The no-click action of each alert answered, read before the answer resets it.
    const QList<qint64>& noClickActions() const { return m_noClickActions; }
    // Runs while each alert is still shown, before it is answered: what stands at that moment.
    void whileShown(std::function<void()> look) { m_whileShown = std::move(look); }

private:
    void poll();
    QTimer m_timer;
    QList<qint64> m_buttons;
    QStringList m_messages;
    QStringList m_titles;
    QStringList m_names;
    QStringList m_firstButtons;
    QList<qint64> m_defaultButtons;
    QList<qint64> m_noClickActions;
    std::function<void()> m_whileShown;
};

}  // namespace tarvo::test
