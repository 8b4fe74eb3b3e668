// The Tarvo System account window: creates an account (mode 1), or logs in (mode 3) and then
// updates the account's contact information, password, secret question and signature (mode 4).
// The window ends with 1 after a created or updated account, 0 when cancelled or closed.

#pragma once

#include "app/online/account_client.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/popover.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

class AppController;

// Main thread only; made for each use by its opener, deleted when it has ended.
class TarvoSystemUserAccountWindow : public QDialog, public AlertViewControllerDelegate {
    Q_OBJECT

public:
    enum Mode { kModeCreate = 1, kModeLogIn = 3, kModeUpdate = 4 };

    // The form's texts as the checks see them.
    struct Form {
        QString userName, password, newPassword, confirmPassword, secretHint, secretWord, firstName,
            lastName, email, phone;
    };
    // A refused form: the alert's name, title and message, and the field it is about.
    struct ValidationFailure {
        QString name, title, message, field;
    };
    // The checks of `update:` in their order; nothing when the form may be sent.
    static std::optional<ValidationFailure> validate(int mode, const Form& form);
    // The 17 signature fonts.
    static const QStringList& fonts();

    explicit TarvoSystemUserAccountWindow(AppController& app, QWidget* parent = nullptr);
    ~TarvoSystemUserAccountWindow() override;

    int mode() const { return m_mode; }
    // 1 create or 3 log in to update arrange the window; any other value is only stored.
    void setMode(int mode);

    // The Save button's action and Cancel.
    void update();
    void cancel();

    Form form() const;
    // The request values of the form (modes 1 and 4).
    AccountDetails accountDetails() const;
    QLineEdit* field(const QString& objectName) const;
    QPushButton* cmdSave() const { return m_cmdSave; }
    AlertViewController* currentAlert() const { return m_alert; }
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* addField(const QString& objectName, bool secure = false);
    void showAlert(const QString& name, const QString& title, const QString& message,
                   QWidget* anchor);
    void create();
    void logInToUpdate();
    void sendUpdate();
    void fillFromAccount(const AccountInfoResult& info);
    void updateSignaturePreview();
    void loadCountries();

    AppController& m_app;
    int m_mode = 0;
    QString m_editingTarvoSystemUserUUID;
    QList<QPair<QString, QString>> m_countries;  // name, masterCountryUUID

    QLineEdit* m_tfUsername = nullptr;
    QLineEdit* m_tfPassword = nullptr;
    QLabel* m_lblNewPassword = nullptr;
    QLineEdit* m_tfNewPassword = nullptr;
    QLabel* m_lblConfirmPasswordLabel = nullptr;
    QLineEdit* m_tfConfirmPassword = nullptr;
    QLineEdit* m_tfFirstName = nullptr;
    QLineEdit* m_tfLastName = nullptr;
    QLineEdit* m_tfPhone = nullptr;
    QLineEdit* m_tfEmail = nullptr;
    QLineEdit* m_tfAddress1 = nullptr;
    QLineEdit* m_tfAddress2 = nullptr;
    QLineEdit* m_tfAddress3 = nullptr;
    QLineEdit* m_tfCity = nullptr;
    QLineEdit* m_tfState = nullptr;
    QLineEdit* m_tfPostalCode = nullptr;
    QComboBox* m_cmbCountry = nullptr;
    QRadioButton* m_radPaper = nullptr;
    QRadioButton* m_radEmail = nullptr;
    QRadioButton* m_radSchedulingApp = nullptr;
    QButtonGroup* m_bxMethod = nullptr;
    QLineEdit* m_tfSecretHint = nullptr;
    QLineEdit* m_tfSecretWord = nullptr;
    QLineEdit* m_tfNameForSignature = nullptr;
    QLabel* m_lblSignature = nullptr;
    QComboBox* m_cmbFont = nullptr;
    QComboBox* m_cmbSize = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_lblShield = nullptr;
    QLabel* m_lblHeading = nullptr;
    QPointer<Popover> m_popover;
    QPointer<AlertViewController> m_alert;
};

}  // namespace tarvo
