/*
 * Lets the user tick recipients, choose the way of delivery and send one message to them through
 * the service. The route's arguments fill the list model and the two text fields, and each change
 * of tick, text or delivery runs configureSendButton again. The list, the delegate's cell and the
 * request all work on the same participant objects, so a tick is stored in one place. A send goes
 * out asynchronously and comes back through sendAnswered, which removes the reached recipients and
 * keeps the rest for another try. One send runs at a time, guarded by m_sending.
 */
#include "app/online/send_notification_window.h"

#include "app/online/tr.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/send_notification_participant_cell_view.h"
#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/records/participant.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using online::Tr;

Q_LOGGING_CATEGORY(lcSendNotification, "tarvo.online.notification")

constexpr int kSendTimeoutSeconds = 600;
constexpr int kMessagePointSize = 13;

}  // namespace

// --- the recipients' list --------------------------------------------------------------------

void SendNotificationRecipientsModel::setRecipients(SendNotificationRecipients recipients) {
    // A full reset, as the new list has no relation to the old rows; views drop their selection
    // and current row with it.
    beginResetModel();
    m_recipients = std::move(recipients);
    endResetModel();
}

// Flips the flag in the participant object itself, not in a copy, so recipientsText and
// configureSendButton see the change at once. A row out of range or a null entry is ignored.
void SendNotificationRecipientsModel::toggle(int row) {
    if (row < 0 || row >= m_recipients.size() || !m_recipients[row]) {
        return;
    }
    m_recipients[row]->selected = !m_recipients[row]->selected;
    // Without this signal the view would go on showing the old tick until something else repainted
    // the row.
    Q_EMIT dataChanged(index(row), index(row));
}

void SendNotificationRecipientsModel::remove(const QStringList& participantUUIDs) {
    // The removed rows can lie anywhere in the list, so the model is reset as a whole instead of
    // announcing each range.
    beginResetModel();
    m_recipients.removeIf([&participantUUIDs](const SendNotificationParticipantPtr& recipient) {
        // A null entry never matches and stays in the list.
        return recipient && participantUUIDs.contains(recipient->participantUUID);
    });
    endResetModel();
}

int SendNotificationRecipientsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows, and an item reports no children.
    return parent.isValid() ? 0 : static_cast<int>(m_recipients.size());
}

QVariant SendNotificationRecipientsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_recipients.size()) {
        return {};
    }
    // The entry may be null, so the roles below give it an empty name and no tick.
    const SendNotificationParticipantPtr& recipient = m_recipients[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return recipient ? recipient->participantName : QString();
        case Qt::CheckStateRole:
            return recipient && recipient->selected ? Qt::Checked : Qt::Unchecked;
        // Hands the delegate the participant itself, since its cell needs more than the name and
        // the tick.
        case kRecipientRole:
            return QVariant::fromValue(recipient);
        default:
            return {};
    }
}

// One hidden cell widget serves all rows: paint fills it with a row's participant and copies its
// picture, so the list needs no widget per row.
SendNotificationRecipientDelegate::SendNotificationRecipientDelegate(
    kestrin::Production* production, QObject* parent)
    : QStyledItemDelegate(parent), m_cell(std::make_unique<SendNotificationParticipantCellView>()) {
    m_cell->setProduction(production);
    // Laid out as a shown widget, though never on screen: the rows paint it.
    m_cell->setAttribute(Qt::WA_DontShowOnScreen);
    m_cell->show();
}

// Defined here because the unique_ptr needs the cell's complete type to delete it, and this file
// includes that type.
SendNotificationRecipientDelegate::~SendNotificationRecipientDelegate() = default;

void SendNotificationRecipientDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    const auto recipient = index.data(SendNotificationRecipientsModel::kRecipientRole)
                               .value<SendNotificationParticipantPtr>();
    // A null entry is left blank, so the cell doesn't paint the participant of the row drawn
    // before it.
    if (!recipient) {
        return;
    }
    m_cell->setSendNotificationParticipant(recipient);
    // The order matters: fill the cell, give it the row's size, then lay it out. Layouts normally
    // wait for a later event, so without activate the picture would be taken with the children
    // still placed for the previous row.
    m_cell->resize(option.rect.size());
    if (QLayout* layout = m_cell->layout()) {
        layout->activate();
    }
    painter->drawPixmap(option.rect.topLeft(), m_cell->grab());
}

QSize SendNotificationRecipientDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                  const QModelIndex&) const {
    // The index isn't used; the height comes from the shared cell, whichever participant it last
    // held, and the width from the view.
    return QSize(option.rect.width(), m_cell->sizeHint().height());
}

// --- the window ------------------------------------------------------------------------------

SendNotificationViewController::SendNotificationViewController(ApplicationServices& services,
                                                               Document* document, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_services(services),
      m_document(document),
      m_production(document ? document->currentProduction() : nullptr) {
    setObjectName(QStringLiteral("SendNotificationViewController"));
    setWindowTitle(Tr::tr("Send Notification"));

    m_tvParticipants = new QListView(this);
    // The model is a member of the window, and the view only refers to it.
    m_tvParticipants->setModel(&m_model);
    // A view doesn't take ownership of its delegate, so the window is made its parent.
    m_tvParticipants->setItemDelegate(new SendNotificationRecipientDelegate(m_production, this));
    m_tvParticipants->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_tvParticipants, &QListView::clicked, this,
            &SendNotificationViewController::rowClicked);
    // Lets eventFilter see the list's keys before the list does, so rows can be ticked without a
    // mouse.
    m_tvParticipants->installEventFilter(this);

    m_radText = new QRadioButton(Tr::tr("Text Message"), this);
    m_radEmail = new QRadioButton(Tr::tr("E-mail"), this);
    m_radBoth = new QRadioButton(Tr::tr("Both"), this);
    auto* via = new QButtonGroup(this);
    for (QRadioButton* radio : {m_radText, m_radEmail, m_radBoth}) {
        via->addButton(radio);
    }
    // Checked before the toggled signals are connected at the end of the constructor;
    // sendViaChanged would otherwise run now, when the subject field doesn't exist yet.
    m_radEmail->setChecked(true);

    m_tfSubject = new QLineEdit(this);
    connect(m_tfSubject, &QLineEdit::textChanged, this,
            &SendNotificationViewController::configureSendButton);
    m_txtMessage = new QTextEdit(this);
    // Pasted text loses its formatting here, so what the user sees matches the plain text that
    // send takes.
    m_txtMessage->setAcceptRichText(false);
    QFont messageFont = font();
    messageFont.setPointSize(kMessagePointSize);
    m_txtMessage->setFont(messageFont);
    // configureSendButton uses m_cmdSend, which is only made below, so no text may be set between
    // this connection and the button.
    connect(m_txtMessage, &QTextEdit::textChanged, this,
            &SendNotificationViewController::configureSendButton);

    m_prgProgress = new QProgressBar(this);
    // An empty range makes the bar show plain activity, as a send has no measurable progress.
    m_prgProgress->setRange(0, 0);
    m_prgProgress->setTextVisible(false);
    m_prgProgress->setMaximumWidth(80);
    m_prgProgress->hide();
    m_cmdSend = new QPushButton(Tr::tr("Send"), this);
    m_cmdSend->setDefault(true);
    connect(m_cmdSend, &QPushButton::clicked, this, &SendNotificationViewController::send);
    m_cmdCancel = new QPushButton(Tr::tr("Cancel"), this);
    connect(m_cmdCancel, &QPushButton::clicked, this, &SendNotificationViewController::cancel);

    auto* viaRow = new QHBoxLayout;
    for (QRadioButton* radio : {m_radText, m_radEmail, m_radBoth}) {
        viaRow->addWidget(radio);
    }
    viaRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(Tr::tr("Send via:"), viaRow);
    form->addRow(Tr::tr("Subject:"), m_tfSubject);
    form->addRow(Tr::tr("Message:"), m_txtMessage);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_prgProgress);
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSend);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr::tr("Recipients (click to include or leave out):"), this));
    layout->addWidget(m_tvParticipants, 1);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    resize(560, 640);
    for (QRadioButton* radio : {m_radText, m_radEmail, m_radBoth}) {
        // Changing the choice makes two buttons emit toggled, one going off and one coming on.
        // Only the second is acted on, so sendViaChanged runs once per change.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                sendViaChanged();
            }
        });
    }
    // The window starts without recipients or text, so this leaves Send disabled until
    // sendForParticipants fills it.
    configureSendButton();
}

SendNotificationViewController::~SendNotificationViewController() = default;

// The three names must match those written by sendNotificationRoute. A missing one isn't an error
// but gives an empty list or text.
void SendNotificationViewController::setRouteArguments(const QVariantMap& arguments) {
    sendForParticipants(
        arguments.value(QStringLiteral("participants")).value<SendNotificationRecipients>(),
        arguments.value(QStringLiteral("subject")).toString(),
        arguments.value(QStringLiteral("message")).toString());
}

void SendNotificationViewController::sendForParticipants(
    const SendNotificationRecipients& participants, const QString& subject,
    const QString& message) {
    m_model.setRecipients(participants);
    m_tfSubject->setText(subject);
    m_txtMessage->setPlainText(message);
    // The text signals fire only when a text really changes, and setRecipients doesn't touch the
    // button, so the new ticks have to be counted here.
    configureSendButton();
}

void SendNotificationViewController::sendViaChanged() {
    // A text message needs no subject, so the field is locked. Its content is kept for when the
    // user goes back to e-mail, and send still passes it along.
    m_tfSubject->setEnabled(!m_radText->isChecked());
    configureSendButton();
}

NotificationDelivery SendNotificationViewController::delivery() const {
    if (m_radText->isChecked()) {
        return NotificationDelivery::Text;
    }
    // Whatever is neither text nor e-mail counts as both, so a fourth button would need its own
    // case here.
    return m_radEmail->isChecked() ? NotificationDelivery::Email : NotificationDelivery::Both;
}

void SendNotificationViewController::configureSendButton() {
    const bool anyTicked =
        std::any_of(participants().begin(), participants().end(),
                    [](const SendNotificationParticipantPtr& p) { return p && p->selected; });
    const bool hasMessage = !m_txtMessage->toPlainText().isEmpty();
    const bool hasSubject = !m_tfSubject->text().isEmpty();
    // With one recipient ticked and a message but no subject, Send is enabled for a text message
    // and disabled for e-mail or both.
    m_cmdSend->setEnabled(anyTicked && hasMessage && (m_radText->isChecked() || hasSubject));
}

void SendNotificationViewController::rowClicked(const QModelIndex& index) {
    m_model.toggle(index.row());
    // The tick is the only state of a row that counts, so no selection is left to be confused with
    // it. Clearing the selection keeps the current row, so another Space on the same row takes the
    // tick back.
    m_tvParticipants->clearSelection();
    configureSendButton();
}

bool SendNotificationViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tvParticipants && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_tvParticipants->currentIndex();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
            current.isValid()) {
            rowClicked(current);
            // Marks the key as used, so the list doesn't act on it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gathers the request from the window's present state and returns at once; the answer comes later
// in the callback. The problems met on the way, before or after sending, are told through
// sendAnswered.
void SendNotificationViewController::send() {
    // A second click while one send is under way would send the notification twice.
    if (!m_production || m_sending) {
        return;
    }
    // The production may have no current user; the user's fields are then sent empty instead of
    // stopping the send.
    const std::shared_ptr<kestrin::Participant> user = m_production->currentUser();
    ServiceTransport& transport = m_services.accountClient().transport();
    const kestrin::ServiceConfiguration configuration = transport.configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .sendNotification({
                {QString::fromLatin1(kestrin::TRSOAPProductionUUID),
                 m_production->productionUUID()},
                {QString::fromLatin1(kestrin::TRSOAPParticipantUUID),
                 user ? user->participantUUID() : QString()},
                {QString::fromLatin1(kestrin::TRSOAPEmailAddress),
                 user ? user->emailAddress() : QString()},
                {QString::fromLatin1(kestrin::TRSOAPFileOwnerLastName),
                 user ? kestrin::fullName(*user) : QString()},
                {QString::fromLatin1(kestrin::TRSOAPSendToParticipants),
                 recipientsText(participants())},
                {QString::fromLatin1(kestrin::TRSOAPMessageType),
                 QString::number(static_cast<int>(delivery()))},
                {QString::fromLatin1(kestrin::TRSOAPEmailSubject), m_tfSubject->text()},
                {QString::fromLatin1(kestrin::TRSOAPMessageBody), m_txtMessage->toPlainText()},
                {QString::fromLatin1(kestrin::TRTarvoSystemUserUUID),
                 m_services.currentUserTarvoSystemUserUUID()},
            });
    if (!request) {
        // Nothing is under way yet, as m_sending is set only below, so this only tells the problem
        // and the user can try again.
        sendAnswered(false, QString(), Tr::tr("The notification could not be prepared."));
        return;
    }
    request->setTimeoutSeconds(kSendTimeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    // Set only once the request exists. From here until sendAnswered a further click on Send does
    // nothing, though the button isn't disabled.
    m_sending = true;
    m_prgProgress->show();
    // Copied into the callback, so the reply is read with the configuration the request was made
    // from.
    const QByteArray key = configuration.scramblerKey;
    transport.sendAsync(*request, this, [this, key](const ServiceReply& reply) {
        const ServiceResult result =
            AccountClient::readSharingReply(reply, kestrin::SoapOperationId::sendNotification, key);
        if (result.outcome == ServiceOutcome::Success) {
            // The first field is the result word, and the rest is joined again because the split
            // also cut inside the entries. Fields "Success", "u1", "1<p>u2", "3" give
            // "u1|1<p>u2|3", the form deliveredParticipantUUIDs expects.
            sendAnswered(true, result.fields.mid(1).join(u'|'), QString());
        } else if (result.outcome == ServiceOutcome::Failure) {
            sendAnswered(false, QString(), result.errorMessage);
        } else {
            sendAnswered(false, QString(), Tr::tr("The Tarvo System could not be reached."));
        }
    });
}

void SendNotificationViewController::sendAnswered(bool sent, const QString& deliveries,
                                                  const QString& problem) {
    // Cleared first on success and failure alike; left set, it would block further sends from this
    // window.
    m_sending = false;
    m_prgProgress->hide();
    if (!sent) {
        // Nothing was sent: the list stays as it was, ready to try again.
        showAlert(AlertViewController::kMessageOnly,
                  Tr::tr("The notifications could not be sent. %1").arg(problem).trimmed());
        return;
    }
    qCInfo(lcSendNotification).noquote() << "Success";
    // Recipients with the not-delivered code stay, still ticked, and so do those who were never
    // ticked. With u1 and u2 ticked, u3 not, and the reply "u1|1<p>u2|3", the list keeps u2 and
    // u3.
    m_model.remove(deliveredParticipantUUIDs(deliveries));
    // Removing rows may have taken away the last ticked recipient, and then Send has to be
    // disabled.
    configureSendButton();
    // Only an empty list means nothing is left to do. This alert's name makes its answer close the
    // window, while the other alert leaves it open for the remaining recipients.
    if (participants().isEmpty()) {
        showAlert(QStringLiteral("notificationsSent"),
                  Tr::tr("Notifications have been sent to the selected participants."));
    } else {
        showAlert(AlertViewController::kMessageOnly,
                  Tr::tr("Notifications have been sent to the selected participants and they've "
                         "been removed from the list in case you need to send an additional "
                         "notification to other participants."));
    }
}

// The name does more than label the alert: the answer handler compares it to decide whether the
// window closes too. Renaming "notificationsSent" in one place only would leave the window open.
void SendNotificationViewController::showAlert(const QString& name, const QString& message) {
    auto* alert = new AlertViewController(name, Tr::tr("Send Notification"), message, Tr::tr("Ok"),
                                          QString(), QString(), 1, 0, this);
    alert->setAnswer([this, alert, name](AlertAnswer) {
        alert->dismiss();
        if (name == QLatin1String("notificationsSent")) {
            close();
        }
    });
    m_popover = alert->showInPopover(m_cmdSend);
}

void SendNotificationViewController::cancel() {
    close();
}

void SendNotificationViewController::cleanHouse() {
    // Lets go of the list's references to the participants at closing, even if the window object
    // itself lives on.
    m_model.setRecipients({});
}

void SendNotificationViewController::closeEvent(QCloseEvent* event) {
    // Done in the close event so that Cancel, the final alert and the window's own close button
    // all pass through it.
    cleanHouse();
    QWidget::closeEvent(event);
}

namespace {

void registerSendNotification(ShellRegistrar& shell) {
    // The factory runs long after this function has returned, so it captures the services and not
    // the registrar. They are held by reference and must outlive the registered factory.
    ApplicationServices& services = shell.services;
    shell.windows.registerFactory(QString::fromLatin1(kSendNotificationStoryboard),
                                  QString::fromLatin1(kSendNotificationIdentifier),
                                  [&services](Document* document) -> QWidget* {
                                      // Without a document or an open production there is nobody
                                      // to notify for, so the factory gives no window. The caller
                                      // has to expect null.
                                      return document && document->currentProduction()
                                                 ? new SendNotificationViewController(services,
                                                                                      document)
                                                 : nullptr;
                                  });
}

}  // namespace

}  // namespace tarvo

// Hooks the registration into the shell under the same two identifiers that sendNotificationRoute
// uses; the route finds its window through them. It stands outside the namespace and so needs the
// qualified name.
TARVO_SUBSYSTEM(27, "send notification", tarvo::registerSendNotification)
