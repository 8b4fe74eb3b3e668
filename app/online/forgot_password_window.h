// The forgotten-password view of the log-in window: shows the login's secret question and sends
// the answer; for the right one the service sends a temporary password by e-mail. It stores
// nothing. The messages it leaves with are handed to its opener, since the view is gone by then.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class ApplicationServices;

// Main thread only; made by the log-in window for each use.
class TarvoSystemForgotPasswordWindow : public QDialog {
    Q_OBJECT

public:
    TarvoSystemForgotPasswordWindow(ApplicationServices& services, const QString& username,
                                    QWidget* parent = nullptr);
    ~TarvoSystemForgotPasswordWindow() override;

    QString username() const { return m_username; }
    QLabel* lblSecretHint() const { return m_lblSecretHint; }
    QLineEdit* tfSecretAnswer() const { return m_tfSecretAnswer; }
    QPushButton* cmdProceed() const { return m_cmdProceed; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

    // Asks for the secret question. False when the service has none for the login: the view has
    // then left with its message and is not to be shown.
    bool loadQuestion();
    // The actions of the Proceed and Cancel buttons.
    void proceed();
    void cancel();

Q_SIGNALS:
    // The view left with a message for its opener to show.
    void leftWithMessage(const QString& name, const QString& title, const QString& message);

private:
    void showAlert(const QString& name, const QString& title, const QString& message);

    ApplicationServices& m_services;
    QString m_username;
    QLabel* m_lblSecretHint = nullptr;
    QLineEdit* m_tfSecretAnswer = nullptr;
    QPushButton* m_cmdProceed = nullptr;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
