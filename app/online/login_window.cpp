// Layout and behaviour of the log-in window. The request is synchronous: with the in-process
// service it answers at once; over the network the transport keeps the interface painting.

#include "app/online/login_window.h"

#include "app/online/forgot_password_window.h"
#include "app/online/service_problem.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/platform/user_defaults.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

namespace {

QLabel* makeNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #666;"));
    return label;
}

}  // namespace

TarvoSystemLoginWindow::TarvoSystemLoginWindow(ApplicationServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("tarvoSystemLoginWindow"));
    setWindowTitle(tr("Log In to the Tarvo System"));
    setModal(true);
    setMinimumWidth(440);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(12);
    auto* heading = new QLabel(tr("Tarvo System"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    auto* intro = makeNote(tr("Log in with your Tarvo System account. Your login keeps the "
                              "productions you create yours."),
                           this);
    intro->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    m_tfLogin = new QLineEdit(this);
    m_tfLogin->setObjectName(QStringLiteral("tfLogin"));
    m_tfLogin->setPlaceholderText(tr("user name"));
    m_tfPassword = new QLineEdit(this);
    m_tfPassword->setObjectName(QStringLiteral("tfPassword"));
    m_tfPassword->setEchoMode(QLineEdit::Password);
    m_tfPassword->setPlaceholderText(tr("password"));
    form->addRow(tr("Login:"), m_tfLogin);
    form->addRow(tr("Password:"), m_tfPassword);
    auto* service = new QHBoxLayout;
    m_cbService = new QComboBox(this);
    m_cbService->setObjectName(QStringLiteral("cbService"));
    m_cbService->addItem(tr("Built-in"));
    m_cbService->addItem(tr("Server"));
    m_tfServiceAddress = new QLineEdit(this);
    m_tfServiceAddress->setObjectName(QStringLiteral("tfServiceAddress"));
    m_tfServiceAddress->setPlaceholderText(tr("https://tarvo.example.com"));
    service->addWidget(m_cbService);
    service->addWidget(m_tfServiceAddress, 1);
    form->addRow(tr("Tarvo System:"), service);
    m_lblService = makeNote(QString(), this);
    m_lblService->setObjectName(QStringLiteral("lblService"));
    m_lblService->setWordWrap(true);
    form->addRow(QString(), m_lblService);
    layout->addSpacing(4);
    layout->addLayout(form);

    auto* links = new QHBoxLayout;
    m_lblForgotPassword = makeNote(tr("Forgot your password?"), this);
    m_cmdForgotPassword = new QPushButton(tr("Reset…"), this);
    m_cmdForgotPassword->setObjectName(QStringLiteral("cmdForgotPassword"));
    m_cmdForgotPassword->setAutoDefault(false);
    links->addStretch(1);
    links->addWidget(m_lblForgotPassword);
    links->addWidget(m_cmdForgotPassword);
    layout->addLayout(links);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #ddd;"));
    layout->addWidget(rule);

    auto* account = new QHBoxLayout;
    m_lblCreateNewAccount = makeNote(tr("New to the Tarvo System?"), this);
    m_cmdCreateNewAccount = new QPushButton(tr("Create an Account…"), this);
    m_cmdCreateNewAccount->setObjectName(QStringLiteral("cmdCreateNewAccount"));
    m_cmdCreateNewAccount->setAutoDefault(false);
    account->addWidget(m_lblCreateNewAccount);
    account->addWidget(m_cmdCreateNewAccount);
    account->addStretch(1);
    layout->addLayout(account);

    auto* buttons = new QHBoxLayout;
    auto* cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setAutoDefault(false);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setAutoDefault(false);
    m_cmdLogin = new QPushButton(tr("Log In"), this);
    m_cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    m_cmdLogin->setDefault(true);
    m_cmdLogin->setEnabled(false);
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdLogin);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(m_tfLogin, &QLineEdit::textChanged, this, [this] { controlTextDidChange(); });
    connect(m_tfPassword, &QLineEdit::textChanged, this, [this] { controlTextDidChange(); });
    connect(m_cmdLogin, &QPushButton::clicked, this, [this] { login(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_cmdCreateNewAccount, &QPushButton::clicked, this, [this] { createNewAccount(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { help(); });
    connect(m_cmdForgotPassword, &QPushButton::clicked, this, [this] { forgotPassword(); });
    connect(m_cbService, &QComboBox::activated, this, [this] { serviceChoiceChanged(); });
    // The note follows the choice and the address as they are made, before the log-in applies
    // them.
    connect(m_cbService, &QComboBox::currentIndexChanged, this, [this] { showServiceNote(); });
    connect(m_tfServiceAddress, &QLineEdit::textChanged, this, [this] { showServiceNote(); });

    showServiceChoice();

    m_tfLogin->setText(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserName)));
}

TarvoSystemLoginWindow::~TarvoSystemLoginWindow() {
    m_shownAlert.dismiss();
}

void TarvoSystemLoginWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_tfLogin->text().isEmpty()) {
        m_tfPassword->setFocus();
    } else {
        m_tfLogin->setFocus();
    }
}

void TarvoSystemLoginWindow::setVerifyOnly(bool verifyOnly) {
    m_verifyOnly = verifyOnly;
    if (verifyOnly) {
        m_cmdCreateNewAccount->hide();
        m_lblCreateNewAccount->hide();
        m_tfLogin->setEnabled(false);
        m_cbService->setEnabled(false);
        m_tfServiceAddress->setEnabled(false);
    }
}

void TarvoSystemLoginWindow::showServiceChoice() {
    const QString shown = serviceChoiceText(m_services.serviceHost());
    const bool builtIn = shown == QLatin1String(kBuiltInServiceChoice);
    m_cbService->setCurrentIndex(builtIn ? 0 : 1);
    m_tfServiceAddress->setText(builtIn ? QString() : shown);
    m_tfServiceAddress->setEnabled(!builtIn && !m_verifyOnly);
    showServiceNote();
}

void TarvoSystemLoginWindow::showServiceNote() {
    const bool server = m_cbService->currentIndex() == 1;
    const QString typed = m_tfServiceAddress->text().trimmed();
    // An empty address names no server here (the log-in refuses it), though it reads as "local".
    const std::optional<QString> host =
        server && !typed.isEmpty() ? serviceHostForChoice(typed) : std::nullopt;
    if (!server || (host && *host == QLatin1String(kLocalServiceHost))) {
        m_lblService->setText(tr("Talks to the Tarvo System built into this computer's Tarvo."));
    } else if (host) {
        m_lblService->setText(tr("Talks to the Tarvo System at %1.").arg(*host));
    } else {
        m_lblService->setText(
            tr("Type the address of the Tarvo System server, such as "
               "https://tarvo.example.com."));
    }
}

void TarvoSystemLoginWindow::serviceChoiceChanged() {
    const bool server = m_cbService->currentIndex() == 1;
    m_tfServiceAddress->setEnabled(server);
    if (server) {
        m_tfServiceAddress->setFocus();
    }
}

bool TarvoSystemLoginWindow::applyServiceChoice() {
    if (m_verifyOnly) {
        return true;
    }
    const bool server = m_cbService->currentIndex() == 1;
    const std::optional<QString> host =
        server ? serviceHostForChoice(m_tfServiceAddress->text())
               : std::optional<QString>(QString::fromLatin1(kLocalServiceHost));
    if (!host || (server && m_tfServiceAddress->text().trimmed().isEmpty())) {
        showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Connection"),
                  tr("Please enter the server's address, such as https://tarvo.example.com or "
                     "http://127.0.0.1:8451."),
                  m_tfServiceAddress);
        return false;
    }
    m_services.setServiceHost(*host);
    showServiceChoice();
    return true;
}

QString TarvoSystemLoginWindow::enteredLogin() const {
    return m_tfLogin->text();
}

QString TarvoSystemLoginWindow::enteredPassword() const {
    return m_tfPassword->text();
}

void TarvoSystemLoginWindow::controlTextDidChange() {
    m_cmdLogin->setEnabled(!m_tfLogin->text().isEmpty() && !m_tfPassword->text().isEmpty());
}

void TarvoSystemLoginWindow::login() {
    if (!applyServiceChoice()) {
        return;
    }
    const kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const LoginResult result = m_services.accountClient().logIn(
        m_tfLogin->text(), m_tfPassword->text(),
        defaults.stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID)), DeviceSecret::current());
    if (!result.succeeded()) {
        // Every other answer is told, no answer at all too: a Log In click that did nothing would
        // look like a hang. The window stays open for another try.
        logServiceProblem("log-in", result);
        showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Connection"),
                  logInProblemText(result), m_cmdLogin);
        return;
    }
    if (!m_verifyOnly) {
        m_services.setLoggedInUser(result.userUUID, result.deviceID, m_tfLogin->text());
    } else if (!result.deviceID.isEmpty() && result.deviceID != DeviceSecret::current() &&
               result.userUUID.compare(
                   defaults.stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID)),
                   Qt::CaseInsensitive) == 0) {
        // A device whose secret this run could not read (no secret store) was given a new one:
        // the requests after this log-in carry it.
        DeviceSecret::store(result.deviceID);
    }
    // The opener closes the window at once, so the confirmation is the window's closing.
    done(kResultLoggedIn);
}

void TarvoSystemLoginWindow::cancel() {
    done(kResultCancelled);
}

void TarvoSystemLoginWindow::createNewAccount() {
    if (!applyServiceChoice()) {
        return;
    }
    done(kResultCreateAccount);
}

void TarvoSystemLoginWindow::help() {
    showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Connection"),
              tr("Creating an Tarvo System login will allow you to maintain the security of the "
                 "project files you create.\n\nYou can then add users to your project and assign "
                 "their permissions.\n\nWhen you want to share a file with another user, their "
                 "login will allow them to open the file and perform the functionality for which "
                 "they have permission.\n\nYou can send them the file in which case there will be "
                 "no data syncing to the original file."),
              m_cmdLogin);
}

void TarvoSystemLoginWindow::forgotPassword() {
    if (m_tfLogin->text().isEmpty()) {
        showAlert(QStringLiteral("blankLogin"), tr("Forgot Password"),
                  tr("Please enter your login."), m_cmdLogin);
        return;
    }
    if (!applyServiceChoice()) {
        return;
    }
    auto* view = new TarvoSystemForgotPasswordWindow(m_services, m_tfLogin->text(), this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    // The view's last message stays readable here, after the view has gone.
    connect(view, &TarvoSystemForgotPasswordWindow::leftWithMessage, this,
            [this](const QString& name, const QString& title, const QString& message) {
                showAlert(name, title, message, m_cmdForgotPassword);
            });
    m_forgotPassword = view;
    m_shownAlert.dismiss();
    if (view->loadQuestion()) {
        view->open();
    } else {
        view->deleteLater();
    }
}

TarvoSystemForgotPasswordWindow* TarvoSystemLoginWindow::forgotPasswordWindow() const {
    return m_forgotPassword;
}

void TarvoSystemLoginWindow::showAlert(const QString& name, const QString& title,
                                       const QString& message, QWidget* anchor) {
    m_shownAlert.showMessage(
        name, title, message,
        answerWhileAlive(this, [this](AlertAnswer) { m_shownAlert.dismiss(); }), anchor, tr("Ok"));
}

AlertViewController* TarvoSystemLoginWindow::currentAlert() const {
    return m_shownAlert.alert();
}

}  // namespace tarvo
