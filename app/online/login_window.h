// The Tarvo System log-in window: the login and password, checked with the service. A full
// log-in stores who the user is; verify-only mode only checks the password of the known user.
// The window ends with 1 (accepted), 0 (cancelled or closed) or 100 (create an account). Every
// answer but an accepted log-in is told in an alert beside the Log In button. The window also
// shows which Tarvo System it talks to, the built-in one or a server, and lets the user choose.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/login_window_interface.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class ApplicationServices;
class TarvoSystemForgotPasswordWindow;

// Main thread only; made for each use by its opener (through the window registry), which reads
// the entered login and password after code 1 and then deletes the window.
class TarvoSystemLoginWindow : public QDialog, public LoginWindowInterface {
    Q_OBJECT

public:
    explicit TarvoSystemLoginWindow(ApplicationServices& services, QWidget* parent = nullptr);
    ~TarvoSystemLoginWindow() override;

    QLineEdit* tfLogin() const { return m_tfLogin; }
    QLineEdit* tfPassword() const { return m_tfPassword; }
    QPushButton* cmdLogin() const { return m_cmdLogin; }
    QPushButton* cmdCreateNewAccount() const { return m_cmdCreateNewAccount; }
    // The Tarvo System to talk to: "Built-in" or "Server", with the server's address.
    QComboBox* cbService() const { return m_cbService; }
    QLineEdit* tfServiceAddress() const { return m_tfServiceAddress; }
    QLabel* lblService() const { return m_lblService; }

    bool verifyOnly() const { return m_verifyOnly; }
    void setVerifyOnly(bool verifyOnly) override;
    QString enteredLogin() const override;
    QString enteredPassword() const override;

    // The actions of the window's buttons.
    void login();
    void cancel();
    void createNewAccount();
    void help();
    void forgotPassword();

    // The alert currently shown beside the Log In button, or null.
    AlertViewController* currentAlert() const;
    // The forgotten-password view while it is open, or null.
    TarvoSystemForgotPasswordWindow* forgotPasswordWindow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void controlTextDidChange();
    // Shows the stored choice of service.
    void showServiceChoice();
    // The note under the choice: the built-in service, the server the typed address names, or
    // that an address is wanted.
    void showServiceNote();
    void serviceChoiceChanged();
    // Makes the chosen service the one the run talks to; false (told beside the address) when
    // the address is no server address. Verify-only mode keeps the service of the known user.
    bool applyServiceChoice();
    void showAlert(const QString& name, const QString& title, const QString& message,
                   QWidget* anchor);

    ApplicationServices& m_services;
    bool m_verifyOnly = false;
    QLineEdit* m_tfLogin = nullptr;
    QLineEdit* m_tfPassword = nullptr;
    QPushButton* m_cmdLogin = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdCreateNewAccount = nullptr;
    QLabel* m_lblCreateNewAccount = nullptr;
    QPushButton* m_cmdForgotPassword = nullptr;
    QLabel* m_lblForgotPassword = nullptr;
    QComboBox* m_cbService = nullptr;
    QLineEdit* m_tfServiceAddress = nullptr;
    QLabel* m_lblService = nullptr;
    ShownAlert m_shownAlert;
    QPointer<TarvoSystemForgotPasswordWindow> m_forgotPassword;
};

}  // namespace tarvo
