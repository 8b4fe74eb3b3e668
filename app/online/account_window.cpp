// Layout, checks and the three requests of the account window.

#include "app/online/account_window.h"

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/credential_store.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

constexpr char kSupportEmailAddress[] = "support@tarvo.app";

QGroupBox* makeGroup(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #d3d3d3; border-radius: 6px; margin-top: 10px;"
        " padding-top: 8px; font-weight: bold; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QGroupBox QLabel, QGroupBox QRadioButton { font-weight: normal; }"));
    return box;
}

}  // namespace

const QStringList& TarvoSystemUserAccountWindow::fonts() {
    static const QStringList names{"BermudaScript",
                                   "BrushScriptMT",
                                   "Chalkduster",
                                   "Connecticut",
                                   "Germany",
                                   "Herculanum",
                                   "JCfg",
                                   "Kokonor",
                                   "MLingWaiMedium-SC",
                                   "SavoyeLetPlain",
                                   "SignPainter-HouseScript",
                                   "SignPainter-HouseScriptSemibold",
                                   "SnellRoundhand",
                                   "SnellRoundhand-Black",
                                   "SnellRoundhand-Bold",
                                   "Trattatello",
                                   "Zapfino"};
    return names;
}

std::optional<TarvoSystemUserAccountWindow::ValidationFailure>
TarvoSystemUserAccountWindow::validate(int mode, const Form& form) {
    if (form.userName.size() < 4) {
        return ValidationFailure{
            "selectUserName", "Create Account",
            "The Username cannot be blank and must be at least four characters.", "tfUsername"};
    }
    if (form.password.size() < 6) {
        return ValidationFailure{
            "selectPassword", "Create Account",
            "The Password cannot be blank and must be at least six characters.", "tfPassword"};
    }
    const ValidationFailure mismatch{"selectConfirmPassword", "Create Account",
                                     "The Confirmation password doesn't match the password.",
                                     "tfConfirmPassword"};
    if (mode == kModeCreate && form.password != form.confirmPassword) {
        return mismatch;
    }
    if (mode == kModeUpdate && !form.newPassword.isEmpty() &&
        form.newPassword != form.confirmPassword) {
        return mismatch;
    }
    if (mode == kModeLogIn) {
        return std::nullopt;
    }
    if (form.secretHint.isEmpty()) {
        return ValidationFailure{"selectSecretHint", "Add/Edit Account",
                                 "The secret word hint/question cannot be blank.", "tfSecretHint"};
    }
    if (form.secretWord.isEmpty()) {
        return ValidationFailure{"selectSecretWord", "Add/Edit Account",
                                 "The secret word cannot be blank.", "tfSecretWord"};
    }
    if (form.firstName.isEmpty() || form.lastName.isEmpty()) {
        return ValidationFailure{"selectFirstName", "Edit Account",
                                 "Both the first and last names cannot be blank.", "tfFirstName"};
    }
    if (form.email.isEmpty()) {
        return ValidationFailure{"selectEmail", "Edit Account",
                                 "The email address cannot be blank.", "tfEmail"};
    }
    if (form.phone.isEmpty()) {
        return ValidationFailure{"selectPhone", "Edit Account", "The phone number cannot be blank.",
                                 "tfPhone"};
    }
    return std::nullopt;
}

QLineEdit* TarvoSystemUserAccountWindow::addField(const QString& objectName, bool secure) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    if (secure) {
        field->setEchoMode(QLineEdit::Password);
    }
    return field;
}

TarvoSystemUserAccountWindow::TarvoSystemUserAccountWindow(AppController& app, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setObjectName(QStringLiteral("tarvoSystemUserAccountWindow"));
    setWindowTitle(tr("Tarvo System Account"));
    setModal(true);
    setMinimumWidth(780);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(10);
    m_lblHeading = new QLabel(tr("Your Tarvo System Account"), this);
    QFont headingFont = m_lblHeading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    m_lblHeading->setFont(headingFont);
    m_lblHeading->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    layout->addWidget(m_lblHeading);
    m_lblShield = new QLabel(tr("Log in with your current login and password to change your "
                                "account."),
                             this);
    m_lblShield->setStyleSheet(QStringLiteral("color: #666;"));
    m_lblShield->setWordWrap(true);
    layout->addWidget(m_lblShield);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    auto* account = makeGroup(tr("Login"), this);
    auto* accountForm = new QFormLayout(account);
    m_tfUsername = addField(QStringLiteral("tfUsername"));
    m_tfPassword = addField(QStringLiteral("tfPassword"), true);
    m_tfNewPassword = addField(QStringLiteral("tfNewPassword"), true);
    m_tfConfirmPassword = addField(QStringLiteral("tfConfirmPassword"), true);
    m_lblNewPassword = new QLabel(tr("New password:"), account);
    m_lblConfirmPasswordLabel = new QLabel(tr("Confirm password:"), account);
    accountForm->addRow(tr("Username:"), m_tfUsername);
    accountForm->addRow(tr("Password:"), m_tfPassword);
    accountForm->addRow(m_lblNewPassword, m_tfNewPassword);
    accountForm->addRow(m_lblConfirmPasswordLabel, m_tfConfirmPassword);
    left->addWidget(account);

    auto* secret = makeGroup(tr("Secret Question"), this);
    auto* secretForm = new QFormLayout(secret);
    m_tfSecretHint = addField(QStringLiteral("tfSecretHint"));
    m_tfSecretWord = addField(QStringLiteral("tfSecretWord"));
    secretForm->addRow(tr("Hint/question:"), m_tfSecretHint);
    secretForm->addRow(tr("Secret word:"), m_tfSecretWord);
    left->addWidget(secret);

    auto* method = makeGroup(tr("Send Call Sheets By"), this);
    auto* methodLayout = new QHBoxLayout(method);
    m_radPaper = new QRadioButton(tr("Paper"), method);
    m_radEmail = new QRadioButton(tr("E-mail"), method);
    m_radSchedulingApp = new QRadioButton(tr("Scheduling app"), method);
    m_bxMethod = new QButtonGroup(this);
    m_bxMethod->addButton(m_radPaper, 1);
    m_bxMethod->addButton(m_radEmail, 2);
    m_bxMethod->addButton(m_radSchedulingApp, 3);
    methodLayout->addWidget(m_radPaper);
    methodLayout->addWidget(m_radEmail);
    methodLayout->addWidget(m_radSchedulingApp);
    left->addWidget(method);

    auto* signature = makeGroup(tr("Signature"), this);
    auto* signatureForm = new QFormLayout(signature);
    m_tfNameForSignature = addField(QStringLiteral("tfNameForSignature"));
    m_cmbFont = new QComboBox(signature);
    m_cmbFont->addItems(fonts());
    m_cmbFont->setCurrentIndex(-1);
    m_cmbSize = new QComboBox(signature);
    for (const int size : {12, 14, 18, 24, 28, 36, 48}) {
        m_cmbSize->addItem(QString::number(size));
    }
    m_cmbSize->setCurrentIndex(-1);
    m_lblSignature = new QLabel(signature);
    m_lblSignature->setMinimumHeight(36);
    signatureForm->addRow(tr("Name:"), m_tfNameForSignature);
    signatureForm->addRow(tr("Font:"), m_cmbFont);
    signatureForm->addRow(tr("Size:"), m_cmbSize);
    signatureForm->addRow(tr("Preview:"), m_lblSignature);
    left->addWidget(signature);
    left->addStretch(1);

    auto* contact = makeGroup(tr("Contact Information"), this);
    auto* contactForm = new QFormLayout(contact);
    m_tfFirstName = addField(QStringLiteral("tfFirstName"));
    m_tfLastName = addField(QStringLiteral("tfLastName"));
    m_tfPhone = addField(QStringLiteral("tfPhone"));
    m_tfEmail = addField(QStringLiteral("tfEmail"));
    m_tfAddress1 = addField(QStringLiteral("tfAddress1"));
    m_tfAddress2 = addField(QStringLiteral("tfAddress2"));
    m_tfAddress3 = addField(QStringLiteral("tfAddress3"));
    m_tfCity = addField(QStringLiteral("tfCity"));
    m_tfState = addField(QStringLiteral("tfState"));
    m_tfPostalCode = addField(QStringLiteral("tfPostalCode"));
    m_cmbCountry = new QComboBox(contact);
    m_cmbCountry->setObjectName(QStringLiteral("cmbCountry"));
    contactForm->addRow(tr("First name:"), m_tfFirstName);
    contactForm->addRow(tr("Last name:"), m_tfLastName);
    contactForm->addRow(tr("Phone:"), m_tfPhone);
    contactForm->addRow(tr("E-mail:"), m_tfEmail);
    contactForm->addRow(tr("Address:"), m_tfAddress1);
    contactForm->addRow(QString(), m_tfAddress2);
    contactForm->addRow(QString(), m_tfAddress3);
    contactForm->addRow(tr("City:"), m_tfCity);
    contactForm->addRow(tr("State:"), m_tfState);
    contactForm->addRow(tr("Postal code:"), m_tfPostalCode);
    contactForm->addRow(tr("Country:"), m_cmbCountry);
    right->addWidget(contact);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setAutoDefault(false);
    m_cmdSave = new QPushButton(tr("Create"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);

    connect(m_cmdSave, &QPushButton::clicked, this, [this] { update(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_tfNameForSignature, &QLineEdit::textChanged, m_lblSignature, &QLabel::setText);
    connect(m_cmbFont, &QComboBox::currentIndexChanged, this, [this] { updateSignaturePreview(); });
    connect(m_cmbSize, &QComboBox::currentIndexChanged, this, [this] { updateSignaturePreview(); });

    m_tfUsername->setText(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserName)));
    loadCountries();
    m_lblShield->hide();
}

TarvoSystemUserAccountWindow::~TarvoSystemUserAccountWindow() {
    if (m_popover) {
        m_popover->close();
    }
}

void TarvoSystemUserAccountWindow::loadCountries() {
    // The country list lives in an existing master database; a first run has none yet.
    m_cmbCountry->clear();
    m_countries.clear();
    if (!QFile::exists(kestrin::MasterData::masterDatabaseFileLocation())) {
        return;
    }
    kestrin::MasterData* master = m_app.masterData();
    kestrin::Statement query;
    if (master && query.prepare(master->database(),
                                "SELECT CountryName, MasterCountryUUID FROM tblMasterCountry "
                                "WHERE IFNULL(DeletedFlag,0)=0 ORDER BY CountryName")) {
        while (query.step() == SQLITE_ROW) {
            m_countries.append({query.columnText(0), query.columnText(1)});
            m_cmbCountry->addItem(query.columnText(0));
        }
    }
    m_cmbCountry->setCurrentIndex(-1);
}

void TarvoSystemUserAccountWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_tfUsername->text().isEmpty()) {
        m_tfPassword->setFocus();
    }
}

void TarvoSystemUserAccountWindow::setMode(int mode) {
    m_mode = mode;
    if (mode == kModeCreate) {
        m_cmdSave->setText(tr("Create"));
        m_lblNewPassword->hide();
        m_tfNewPassword->hide();
        m_lblShield->hide();
        m_lblConfirmPasswordLabel->show();
        m_tfConfirmPassword->show();
        m_lblHeading->setText(tr("Create a Tarvo System Account"));
    } else if (mode == kModeLogIn) {
        m_cmdSave->setText(tr("Log In"));
        m_lblShield->show();
        m_lblNewPassword->hide();
        m_tfNewPassword->hide();
        m_lblConfirmPasswordLabel->hide();
        m_tfConfirmPassword->hide();
        m_lblHeading->setText(tr("Update Your Tarvo System Account"));
    }
}

QLineEdit* TarvoSystemUserAccountWindow::field(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}

TarvoSystemUserAccountWindow::Form TarvoSystemUserAccountWindow::form() const {
    return Form{m_tfUsername->text(),    m_tfPassword->text(),
                m_tfNewPassword->text(), m_tfConfirmPassword->text(),
                m_tfSecretHint->text(),  m_tfSecretWord->text(),
                m_tfFirstName->text(),   m_tfLastName->text(),
                m_tfEmail->text(),       m_tfPhone->text()};
}

AccountDetails TarvoSystemUserAccountWindow::accountDetails() const {
    AccountDetails details;
    details.login = m_tfUsername->text();
    details.password = m_tfPassword->text();
    details.firstName = m_tfFirstName->text();
    details.lastName = m_tfLastName->text();
    details.phone = m_tfPhone->text();
    details.email = m_tfEmail->text();
    details.address1 = m_tfAddress1->text();
    details.address2 = m_tfAddress2->text();
    details.address3 = m_tfAddress3->text();
    details.city = m_tfCity->text();
    details.state = m_tfState->text();
    details.postalCode = m_tfPostalCode->text();
    const int country = m_cmbCountry->currentIndex();
    details.masterCountryUUID =
        country >= 0 && country < m_countries.size() ? m_countries.at(country).second : QString();
    const int method = m_radPaper->isChecked()           ? 1
                       : m_radEmail->isChecked()         ? 2
                       : m_radSchedulingApp->isChecked() ? 3
                                                         : 0;
    details.dataMethod = QString::number(method);
    details.secretHint = m_tfSecretHint->text();
    details.secretAnswer = m_tfSecretWord->text();
    details.nameForSignature = m_tfNameForSignature->text();
    details.signatureFontName =
        m_cmbFont->currentIndex() >= 0 ? m_cmbFont->currentText() : QString();
    details.signatureFontSize =
        m_cmbSize->currentIndex() >= 0 ? m_cmbSize->currentText() : QStringLiteral("0");
    return details;
}

void TarvoSystemUserAccountWindow::update() {
    if (m_mode != kModeCreate && m_mode != kModeLogIn && m_mode != kModeUpdate) {
        return;
    }
    if (const auto failure = validate(m_mode, form())) {
        QWidget* anchor = field(failure->field);
        showAlert(failure->name, failure->title, failure->message, anchor ? anchor : m_cmdSave);
        return;
    }
    if (m_mode == kModeCreate) {
        create();
    } else if (m_mode == kModeLogIn) {
        logInToUpdate();
    } else {
        sendUpdate();
    }
}

void TarvoSystemUserAccountWindow::create() {
    const AccountDetails details = accountDetails();
    const CreateAccountResult result = m_app.accountClient().createAccount(details);
    if (result.outcome == ServiceOutcome::Failure) {
        const QString title = QStringLiteral("Add Tarvo System Account");
        if (result.errorCode == QLatin1String("-60024")) {
            showAlert(AlertViewController::kMessageOnly, title,
                      QStringLiteral("The username you have entered already exists. Please "
                                     "select a different username."),
                      m_tfUsername);
        } else if (result.errorCode == QLatin1String("-60067")) {
            showAlert(AlertViewController::kMessageOnly, title,
                      QStringLiteral("An account with that email address already exists. If "
                                     "you've forgotten your username, please contact %1.")
                          .arg(QString::fromLatin1(kSupportEmailAddress)),
                      m_tfUsername);
        } else {
            showAlert(AlertViewController::kMessageOnly,
                      QStringLiteral("Add Tarvo System Account Error"),
                      QStringLiteral("Error: %1")
                          .arg(result.errorCode.isEmpty() ? result.errorMessage : result.errorCode),
                      m_tfUsername);
        }
        return;
    }
    if (result.outcome != ServiceOutcome::Success || result.userUUID.isEmpty()) {
        return;
    }
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserUUID), result.userUUID);
    defaults.setString(QString::fromLatin1(TRTarvoSystemDeviceID), result.deviceID);
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserName), details.login);
    defaults.synchronize();
    // The password goes to the secret store and to the application in memory, never to a file.
    CredentialStore::storePassword(QString::fromLatin1(TRTarvoSystemPassword), details.password);
    m_app.setPassword(details.password);
    m_app.setCurrentUserTarvoSystemUserUUID(result.userUUID);
    showAlert(QStringLiteral("accountCreated"), QStringLiteral("Add Tarvo System Account"),
              QStringLiteral("Your account has been successfully created. Return here if you need "
                             "to update your contact information."),
              m_tfUsername);
}

void TarvoSystemUserAccountWindow::logInToUpdate() {
    const AccountInfoResult result = m_app.accountClient().accountInformation(
        m_tfUsername->text(), m_tfPassword->text(), QString());
    if (result.outcome == ServiceOutcome::Failure) {
        showAlert(AlertViewController::kMessageOnly, QStringLiteral("Tarvo System Connection"),
                  QStringLiteral("Log in failed."), m_cmdSave);
        return;
    }
    if (result.outcome != ServiceOutcome::Success) {
        return;
    }
    fillFromAccount(result);
    m_lblShield->hide();
    m_lblNewPassword->show();
    m_tfNewPassword->show();
    m_lblConfirmPasswordLabel->show();
    m_tfConfirmPassword->show();
    m_cmdSave->setText(tr("Update"));
    m_mode = kModeUpdate;
}

void TarvoSystemUserAccountWindow::fillFromAccount(const AccountInfoResult& info) {
    const AccountDetails& details = info.details;
    m_editingTarvoSystemUserUUID = info.userUUID;
    m_tfFirstName->setText(details.firstName);
    m_tfLastName->setText(details.lastName);
    m_tfPhone->setText(details.phone);
    m_tfEmail->setText(details.email);
    m_tfAddress1->setText(details.address1);
    m_tfAddress2->setText(details.address2);
    m_tfAddress3->setText(details.address3);
    m_tfCity->setText(details.city);
    m_tfState->setText(details.state);
    m_tfPostalCode->setText(details.postalCode);
    if (!details.masterCountryUUID.isEmpty()) {
        for (int i = 0; i < m_countries.size(); ++i) {
            if (m_countries.at(i).second == details.masterCountryUUID) {
                m_cmbCountry->setCurrentIndex(i);
            }
        }
    }
    m_bxMethod->setExclusive(false);
    for (QAbstractButton* button : m_bxMethod->buttons()) {
        button->setChecked(false);
    }
    m_bxMethod->setExclusive(true);
    if (QAbstractButton* button = m_bxMethod->button(details.dataMethod.toInt())) {
        button->setChecked(true);
    }
    m_tfSecretHint->setText(details.secretHint);
    m_tfSecretWord->setText(details.secretAnswer);
    m_tfNameForSignature->setText(details.nameForSignature);
    const int font = fonts().indexOf(details.signatureFontName);
    if (!details.signatureFontName.isEmpty() && font >= 0) {
        m_cmbFont->setCurrentIndex(font);
    }
    const int size = details.signatureFontSize.toInt();
    if (size > 0) {
        m_cmbSize->setCurrentIndex(m_cmbSize->findText(QString::number(size)));
    }
}

void TarvoSystemUserAccountWindow::sendUpdate() {
    // The update request of the account service is answered by a later part of the system;
    // until then the window says that nothing was sent.
    showAlert(QStringLiteral("failedUpdate"), QStringLiteral("Update Tarvo System Account"),
              QStringLiteral("Unable to update your account at this time."), m_cmdSave);
}

void TarvoSystemUserAccountWindow::cancel() {
    done(0);
}

void TarvoSystemUserAccountWindow::updateSignaturePreview() {
    const bool hasFont = m_cmbFont->currentIndex() >= 0;
    const bool hasSize = m_cmbSize->currentIndex() >= 0;
    if (!hasFont && !hasSize) {
        return;
    }
    QFont font = hasFont ? QFont(m_cmbFont->currentText()) : this->font();
    font.setPointSize(hasSize ? m_cmbSize->currentText().toInt() : 12);
    m_lblSignature->setFont(font);
    m_cmdSave->setEnabled(true);
}

void TarvoSystemUserAccountWindow::showAlert(const QString& name, const QString& title,
                                             const QString& message, QWidget* anchor) {
    if (m_popover) {
        m_popover->close();
    }
    m_alert = AlertViewController::showMessageInPopover(name, title, message, this, anchor);
    m_popover = m_alert->parentPopover();
}

void TarvoSystemUserAccountWindow::alertViewControllerDidClickButton(AlertViewController* alert,
                                                                     qint64 button) {
    Q_UNUSED(button);
    if (m_popover) {
        m_popover->close();
    }
    const QString name = alert->alertName();
    if (name == QLatin1String("accountCreated") || name == QLatin1String("successfulUpdate")) {
        done(1);
        return;
    }
    static const QHash<QString, QString> focusFields{{"selectUserName", "tfUsername"},
                                                     {"selectPassword", "tfPassword"},
                                                     {"selectConfirmPassword", "tfConfirmPassword"},
                                                     {"selectSecretHint", "tfSecretHint"},
                                                     {"selectSecretWord", "tfSecretWord"},
                                                     {"selectFirstName", "tfFirstName"},
                                                     {"selectEmail", "tfEmail"},
                                                     {"selectPhone", "tfPhone"}};
    if (QLineEdit* target = field(focusFields.value(name))) {
        target->setFocus();
    }
}

}  // namespace tarvo
