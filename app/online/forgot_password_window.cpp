// Layout and the two requests of the forgotten-password view; both are synchronous.

#include "app/online/forgot_password_window.h"

#include "app/online/online_window_look.h"
#include "app/online/service_problem.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "tarvo-system/system_service.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

constexpr char kSelectSecretAnswer[] = "selectSecretAnswer";

}  // namespace

TarvoSystemForgotPasswordWindow::TarvoSystemForgotPasswordWindow(ApplicationServices& services,
                                                                 const QString& username,
                                                                 QWidget* parent)
    : QDialog(parent), m_services(services), m_username(username) {
    setObjectName(QStringLiteral("tarvoSystemForgotPasswordWindow"));
    setWindowTitle(tr("Forgot Password"));
    setModal(true);
    setMinimumWidth(420);
    auto* layout = layOutWhitePage(*this, 12);
    auto* intro = new QLabel(tr("Answer the secret question of your account and the Tarvo System "
                                "sends you a temporary password."),
                             this);
    intro->setWordWrap(true);
    intro->setStyleSheet(QStringLiteral("color: #666;"));
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    auto* login = new QLabel(m_username, this);
    login->setObjectName(QStringLiteral("lblUsername"));
    m_lblSecretHint = new QLabel(tr("(asking the Tarvo System…)"), this);
    m_lblSecretHint->setObjectName(QStringLiteral("lblSecretHint"));
    m_lblSecretHint->setWordWrap(true);
    m_tfSecretAnswer = new QLineEdit(this);
    m_tfSecretAnswer->setObjectName(QStringLiteral("tfSecretAnswer"));
    form->addRow(tr("Login:"), login);
    form->addRow(tr("Question:"), m_lblSecretHint);
    form->addRow(tr("Answer:"), m_tfSecretAnswer);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setAutoDefault(false);
    m_cmdProceed = new QPushButton(tr("Proceed"), this);
    m_cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    m_cmdProceed->setDefault(true);
    m_cmdProceed->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(m_cmdProceed);
    layout->addLayout(buttons);

    connect(m_tfSecretAnswer, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_cmdProceed->setEnabled(!text.isEmpty()); });
    connect(m_cmdProceed, &QPushButton::clicked, this, [this] { proceed(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
}

TarvoSystemForgotPasswordWindow::~TarvoSystemForgotPasswordWindow() {
    m_shownAlert.dismiss();
}

bool TarvoSystemForgotPasswordWindow::loadQuestion() {
    const SecretQuestionResult result = m_services.accountClient().secretQuestion(m_username);
    if (result.succeeded()) {
        m_lblSecretHint->setText(result.question);
        return true;
    }
    logServiceProblem("secret question", result);
    if (result.outcome == ServiceOutcome::Failure) {
        Q_EMIT leftWithMessage(
            AlertViewController::kMessageOnly, tr("Tarvo System Forgot Password"),
            tr("Unable to retrieve the secret question for the username you have entered."));
        return false;
    }
    // No answer is told too: a click that did nothing would look like a hang.
    showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Forgot Password"),
              serviceProblemText(result));
    return true;
}

void TarvoSystemForgotPasswordWindow::proceed() {
    // An answer of blanks is an answer: it is sent as typed.
    const QString answer = m_tfSecretAnswer->text();
    if (answer.isEmpty()) {
        showAlert(AlertViewController::kMessageOnly, tr("Forgot Password"),
                  tr("Please answer your secret hint question."));
        return;
    }
    const ServiceResult result = m_services.accountClient().forgotPassword(m_username, answer);
    if (result.succeeded()) {
        Q_EMIT leftWithMessage(QString::fromLatin1(kSelectSecretAnswer),
                               tr("Tarvo System Forgot Password"),
                               tr("If you registered your phone number, look for a text with a "
                                  "temporary password. If not, please check your email."));
        done(1);
        return;
    }
    logServiceProblem("forgotten password", result);
    if (result.outcome != ServiceOutcome::Failure) {
        showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Forgot Password"),
                  serviceProblemText(result));
        return;
    }
    // After wrong answers the service closes the login for a while without checking the answer:
    // "incorrect" would be a wrong result, so its words say when to try again.
    showAlert(QString::fromLatin1(kSelectSecretAnswer), tr("Tarvo System Forgot Password"),
              result.errorCode == QLatin1String(system::kErrorLoginClosed)
                  ? logInProblemText(result)
                  : tr("Your answer to the secret question was incorrect."));
}

void TarvoSystemForgotPasswordWindow::cancel() {
    done(0);
}

void TarvoSystemForgotPasswordWindow::showAlert(const QString& name, const QString& title,
                                                const QString& message) {
    m_shownAlert.showMessage(name, title, message,
                             answerWhileAlive(this,
                                              [this, name](AlertAnswer) {
                                                  m_shownAlert.dismiss();
                                                  if (name == QLatin1String(kSelectSecretAnswer)) {
                                                      m_tfSecretAnswer->setFocus();
                                                  }
                                              }),
                             m_cmdProceed, tr("Ok"));
}

}  // namespace tarvo
