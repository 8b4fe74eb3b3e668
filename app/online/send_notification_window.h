// The send-notification window: the recipients its opener listed, ticked by a click, the
// delivery choice, subject and message, and Send, which hands them to the Tarvo System. The
// recipients it reached leave the list, so a further notification can go to the others.

#pragma once

#include "app/online/send_notification.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/routed_window.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kestrin {
class Production;
}

namespace tarvo {

class ApplicationServices;
class SendNotificationParticipantCellView;

// The recipients, one row each; the row's recipient is its SendNotificationParticipantPtr.
class SendNotificationRecipientsModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kRecipientRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;
    void setRecipients(SendNotificationRecipients recipients);
    const SendNotificationRecipients& recipients() const { return m_recipients; }
    // Flips the row's tick.
    void toggle(int row);
    // Drops the recipients whose UUIDs are listed.
    void remove(const QStringList& participantUUIDs);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    SendNotificationRecipients m_recipients;
};

// Paints a row as the recipient cell shows it.
class SendNotificationRecipientDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SendNotificationRecipientDelegate(kestrin::Production* production, QObject* parent);
    ~SendNotificationRecipientDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::unique_ptr<SendNotificationParticipantCellView> m_cell;
};

// Main thread only. Registered as "SendNotification"/"sendNotificationWindowController".
class SendNotificationViewController : public QWidget, public RoutedWindow {
    Q_OBJECT
public:
    SendNotificationViewController(ApplicationServices& services, Document* document,
                                   QWidget* parent = nullptr);
    ~SendNotificationViewController() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}

    void sendForParticipants(const SendNotificationRecipients& participants, const QString& subject,
                             const QString& message);
    void sendViaChanged();
    void send();
    void cancel();
    void cleanHouse();

    const SendNotificationRecipients& participants() const { return m_model.recipients(); }
    bool isSending() const { return m_sending; }
    QListView* tvParticipants() const { return m_tvParticipants; }
    QRadioButton* radText() const { return m_radText; }
    QRadioButton* radEmail() const { return m_radEmail; }
    QRadioButton* radBoth() const { return m_radBoth; }
    QLineEdit* tfSubject() const { return m_tfSubject; }
    QTextEdit* txtMessage() const { return m_txtMessage; }
    QPushButton* cmdSend() const { return m_cmdSend; }
    QProgressBar* prgProgress() const { return m_prgProgress; }
    Popover* popover() const { return m_popover; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Space or Return on the list ticks or unticks its current row, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configureSendButton();
    void rowClicked(const QModelIndex& index);
    void sendAnswered(bool sent, const QString& deliveries, const QString& problem);
    void showAlert(const QString& name, const QString& message);
    NotificationDelivery delivery() const;

    ApplicationServices& m_services;
    QPointer<Document> m_document;
    kestrin::Production* m_production = nullptr;
    SendNotificationRecipientsModel m_model;
    QListView* m_tvParticipants = nullptr;
    QRadioButton* m_radText = nullptr;
    QRadioButton* m_radEmail = nullptr;
    QRadioButton* m_radBoth = nullptr;
    QLineEdit* m_tfSubject = nullptr;
    QTextEdit* m_txtMessage = nullptr;
    QPushButton* m_cmdSend = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QProgressBar* m_prgProgress = nullptr;
    QPointer<Popover> m_popover;
    bool m_sending = false;
};

}  // namespace tarvo
