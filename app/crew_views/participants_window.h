// The participants window: the production's people under their headings, or the user's saved
// participants, with the name search and the buttons the current user gets (add, delete, invite,
// check accepted invitations, update contact information). The rows and rights come from
// ParticipantsList.

#pragma once

#include "app/crew_views/notification_requests.h"
#include "app/crew_views/participant_sharing_flows.h"
#include "app/crew_views/participants_list.h"
#include "app/crew_views/select_master_participant_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>

#include <QWidget>
#include <memory>

class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class ApplicationServices;
class ParticipantsAddEditParticipantViewController;
class ParticipantsListModel;
class ProgressViewController;

// Main thread only; the production or master data outlive the window. With a transport the
// invite, accepted-invitations and contact buttons run their exchanges with the Tarvo System.
class ParticipantsWindow : public QWidget,
                           public RoutedWindow,
                           public ParticipantSharingUi,
                           public SelectMasterParticipantViewDelegate {
    Q_OBJECT

public:
    ParticipantsWindow(kestrin::Production* production, kestrin::MasterData* masterData,
                       bool managingMasterParticipants, QWidget* parent = nullptr,
                       ServiceTransport* transport = nullptr);
    ~ParticipantsWindow() override;

    ParticipantsList& list() { return m_list; }
    QLineEdit* searchField() const { return m_search; }
    QListView* listView() const { return m_view; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdInvite() const { return m_cmdInvite; }
    QPushButton* cmdCheckAccepted() const { return m_cmdCheckAccepted; }
    QPushButton* cmdUpdateContactInfo() const { return m_cmdUpdateContactInfo; }

    // Rebuilds the rows for the search text last applied and sets the buttons again.
    void refresh();
    // The end of editing in the search field (or its clearing): a changed text is applied.
    void searchEnded();
    // The password check of the contact update opens the application's log-in window.
    void setServices(ApplicationServices* services) { m_services = services; }
    // A route naming a person opens that person's editor, in a new window or in this one.
    void setRouteArguments(const QVariantMap& arguments) override;
    void routeRepeated(const QVariantMap& arguments) override { setRouteArguments(arguments); }
    // Closes the sheet on show and opens the person's editor, with the missing e-mail message
    // when asked; nothing when the person is not listed.
    void openParticipantWithParticipantUUID(const QString& participantUUID,
                                            bool showMissingEmailMessage);
    ParticipantSharingFlows* flows() const { return m_flows.get(); }
    // The progress sheet over the window while an exchange runs, null otherwise.
    ProgressViewController* progressSheet() const { return m_progress.get(); }
    // The last message shown, "<title>: <message>".
    const QString& lastMessage() const { return m_lastMessage; }

    // --- the exchanges' questions and messages -------------------------------------------------
    void showSharingMessage(Anchor anchor, const QString& title, const QString& message) override;
    void showSharingProgress(const QString& title) override;
    void updateSharingProgress(const QString& text) override;
    void closeSharingProgress() override;
    AlertAnswer askIncludeUnAcceptedInvitees() override;
    void askUpdateContactInfo(const QString& title, const QString& message) override;
    std::optional<std::pair<QString, QString>> confirmPassword() override;
    void openOwnParticipantWithMissingEmailMessage() override;
    void participantChanged(const QString& participantUUID) override;
    void refreshParticipantList() override;

    // Delete asks first; "Yes" (button 2) deletes the selected row and, in the production list,
    // withdraws the person from data sharing.
    void deleteParticipant();
    Popover* popover() const { return m_popover; }

    // Add: in the production list the saved participant picker (with a master list), else the
    // editor of a new person; the editor's save refreshes the rows.
    void addParticipant();
    ParticipantsAddEditParticipantViewController* openEditor(kestrin::ParticipantPtr participant,
                                                             kestrin::MasterParticipantPtr saved);
    void selectMasterParticipantViewWantsToCancel(
        SelectMasterParticipantViewController* sheet) override;
    void selectMasterParticipantViewWantsToAddParticipant(
        SelectMasterParticipantViewController* sheet) override;
    void selectMasterParticipantViewWantsToSelectMasterParticipant(
        SelectMasterParticipantViewController* sheet,
        const kestrin::MasterParticipantPtr& participant) override;
    void refreshView() override { refresh(); }
    // Opens the row's person in the editor (double click); headings open nothing.
    void editRow(int row);
    // The production list's notify action: offered for a person sharing the data (status 3).
    bool notifyOffered(int row) const;
    void notifyRow(int row);
    // Receives what the notify action hands to the send-notification window; without one the
    // user is told that window is not available yet.
    void setSendNotification(std::function<void(const NotificationRequest&)> sendNotification) {
        m_sendNotification = std::move(sendNotification);
    }
    // The selected row, -1 for none.
    int selectedRow() const;

protected:
    // The records go back to the production while it is still open: a closed window may be
    // deleted only after its document closed the production.
    void closeEvent(QCloseEvent* event) override;

private:
    // An alert's answer: a click closes it and empties the popover slot, then calls `answer`
    // with the button while the window lives.
    AlertViewController::Answer answerTo(AlertViewController* alert,
                                         void (ParticipantsWindow::*answer)(AlertAnswer button));
    // "Yes" (button 1) updates the participants' contact information.
    void updateContactInfoAnswered(AlertAnswer button);
    // "Yes" (button 2) deletes the selected participant.
    void deleteAnswered(AlertAnswer button);
    void updateButtons();
    QPushButton* buttonAt(Anchor anchor) const;
    // Follows the crew changes of the production list's file.
    void observe();

    ParticipantsList m_list;
    ParticipantsListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_view = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdInvite = nullptr;
    QPushButton* m_cmdCheckAccepted = nullptr;
    QPushButton* m_cmdUpdateContactInfo = nullptr;
    std::unique_ptr<ProgressViewController> m_progress;
    QPointer<Popover> m_popover;
    // The editor sheet on show: the messages of its share box's removal show beside the box.
    QPointer<ParticipantsAddEditParticipantViewController> m_editor;
    QString m_appliedSearch;
    QString m_lastMessage;
    ApplicationServices* m_services = nullptr;
    std::function<void(const NotificationRequest&)> m_sendNotification;
    std::unique_ptr<ParticipantSharingFlows> m_flows;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
