// The Tarvo System account window: creates an account (mode 1), or logs in (mode 3) and then
// updates the account's contact information, password, secret question and signature (mode 4).
// The window ends with 1 after a created or updated account, 0 when cancelled or closed. What the
// service can't store is refused in the form, before anything is sent; every answer but a
// success is told in words.

#pragma once

#include "app/service_client/account_client.h"
#include "app/shell/account_window_interface.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

class ApplicationServices;

// Main thread only; made for each use by its opener (through the window registry), deleted when
// it has ended.
class TarvoSystemUserAccountWindow : public QDialog, public AccountWindowInterface {
    Q_OBJECT

public:
    // The form's texts as the checks see them.
    struct Form {
        QString userName, password, newPassword, confirmPassword, secretHint, secretWord, firstName,
            lastName, email, phone, address1, address2, address3, city, state, postalCode,
            nameForSignature;
    };
    // A refused form: the alert's name, title and message, and the field it is about.
    struct ValidationFailure {
        QString name, title, message, field;
    };
    // The checks of the Save button in their order; nothing when the form may be sent. A user
    // name counts without its surrounding spaces, and no text that the service sends back may
    // hold "|", its reply separator.
    static std::optional<ValidationFailure> validate(int mode, const Form& form);
    // The fields the checks of `mode` refuse to leave empty, by object name; the window marks
    // their labels.
    static QStringList requiredFields(int mode);
    // The 17 signature fonts the account may name.
    static const QStringList& fonts();
    // Those of fonts() that one of `installedFamilies` provides, in fonts() order; a font's
    // name matches a family when both read the same without spaces and case ("BrushScriptMT"
    // and "Brush Script MT"), its style suffix after "-" left out ("SnellRoundhand-Bold").
    static QStringList installedFonts(const QStringList& installedFamilies);
    // What the user reads when the service refused to create the account: the two refusals the
    // window knows in its own words, any other as "Error: <code>". `supportAddress` is named for
    // a taken e-mail address when set.
    static QString refusalText(const CreateAccountResult& result, const QString& supportAddress);

    explicit TarvoSystemUserAccountWindow(ApplicationServices& services, QWidget* parent = nullptr);
    ~TarvoSystemUserAccountWindow() override;

    int mode() const { return m_mode; }
    void setMode(int mode) override;

    // The Save button's action (create, log in to update, or update, by mode) and Cancel.
    void save();
    void cancel();

    Form form() const;
    // The request values of the form (modes 1 and 4).
    AccountDetails accountDetails() const;
    QLineEdit* field(const QString& objectName) const;
    QPushButton* cmdSave() const { return m_cmdSave; }
    QComboBox* cmbFont() const { return m_cmbFont; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* addField(const QString& objectName, bool secure = false);
    // Marks the labels of the fields the current mode requires.
    void markRequiredFields();
    // Its button dismisses it, then calls `then` (if set).
    void showAlert(const QString& name, const QString& title, const QString& message,
                   QWidget* anchor, std::function<void()> then = {});
    void create();
    void logInToUpdate();
    void sendUpdate();
    void fillFromAccount(const AccountInfoResult& info);
    void updateSignaturePreview();
    void loadCountries();
    void loadFonts();
    // Selects the stored signature font; one that is not installed is kept as an extra item.
    void selectSignatureFont(const QString& name);

    ApplicationServices& m_services;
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
    // Each text field's label with its caption unmarked.
    QList<QPair<QLabel*, QString>> m_fieldLabels;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
