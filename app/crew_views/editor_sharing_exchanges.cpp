// A person editor's exchanges with the Tarvo System outside the participants window.

#include "app/crew_views/editor_sharing_exchanges.h"

namespace tarvo {

// The flows receive *this as their user interface while this object is still being built. m_flows
// is declared last, so the message function and the removal message exist before it and are
// destroyed after it.
EditorSharingExchanges::EditorSharingExchanges(ServiceTransport& transport,
                                               kestrin::Production& production,
                                               kestrin::MasterData* masterData,
                                               ShowMessage showMessage, QObject* parent)
    : QObject(parent),
      m_showMessage(std::move(showMessage)),
      m_flows(
          std::make_unique<ParticipantSharingFlows>(transport, &production, masterData, *this)) {}

EditorSharingExchanges::~EditorSharingExchanges() = default;

RemoveFromDataSharing EditorSharingExchanges::removal() {
    // Captures `this`, so the returned function must not be called after this object is gone.
    // m_removedMessage is read when the removal runs, so a text set after this call still applies.
    return [this](const QString& participantUUID, const QString& option,
                  std::function<void()> removed) {
        m_flows->removeFromDataSharing(participantUUID, option, Anchor::ShareProjectData,
                                       std::move(removed), m_removedMessage);
    };
}

SendNameUpdate EditorSharingExchanges::nameUpdate() {
    return [this](const kestrin::Participant& participant) {
        m_flows->updateDataSharingParticipantName(participant);
    };
}

void EditorSharingExchanges::showSharingMessage(Anchor, const QString& title,
                                                const QString& message) {
    // The anchor is ignored because the supplied function decides the place; with no function the
    // message is dropped.
    if (m_showMessage) {
        m_showMessage(title, message);
    }
}

}  // namespace tarvo
