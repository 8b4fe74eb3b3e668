// The exchanges with the Tarvo System of a person editor opened outside the participants window
// (the unit member editor): the removal from data sharing its share box decides, with its
// messages beside the box, and a saved new name. They are the participants' exchanges. Owned by
// the editor sheet, so a reply after it closed is dropped.

#pragma once

#include "app/crew_views/participant_sharing_flows.h"
#include "app/crew_views/person_sheet_wiring.h"

#include <QObject>
#include <memory>

namespace tarvo {

// Main thread only. The production, master database and transport outlive it.
class EditorSharingExchanges : public QObject, public ParticipantSharingUi {
    Q_OBJECT

public:
    using ShowMessage = std::function<void(const QString& title, const QString& message)>;

    EditorSharingExchanges(ServiceTransport& transport, kestrin::Production& production,
                           kestrin::MasterData* masterData, ShowMessage showMessage,
                           QObject* parent);
    ~EditorSharingExchanges() override;

    // What the editor runs when its question decided a removal.
    RemoveFromDataSharing removal();
    // The message a removal ends with; the participant's when empty.
    void setRemovedMessage(const QString& message) { m_removedMessage = message; }
    // What the editor runs when a sharing person's new name was saved.
    SendNameUpdate nameUpdate();

    void showSharingMessage(Anchor anchor, const QString& title, const QString& message) override;
    // The other exchanges are the participants window's; an editor runs none of them.
    void showSharingProgress(const QString&) override {}
    void updateSharingProgress(const QString&) override {}
    void closeSharingProgress() override {}
    AlertAnswer askIncludeUnAcceptedInvitees() override { return AlertAnswer::None; }
    void askUpdateContactInfo(const QString&, const QString&) override {}
    std::optional<std::pair<QString, QString>> confirmPassword() override { return std::nullopt; }
    void openOwnParticipantWithMissingEmailMessage() override {}
    void participantChanged(const QString&) override {}
    void refreshParticipantList() override {}

private:
    ShowMessage m_showMessage;
    QString m_removedMessage;
    std::unique_ptr<ParticipantSharingFlows> m_flows;
};

}  // namespace tarvo
