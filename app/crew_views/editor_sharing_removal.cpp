// A person editor's removal from data sharing outside the participants window.

#include "app/crew_views/editor_sharing_removal.h"

namespace tarvo {

// The flows get *this to report to, and m_showMessage is moved into place from the caller's
// function, which may be empty.
EditorSharingRemoval::EditorSharingRemoval(ServiceTransport& transport,
                                           kestrin::Production& production,
                                           kestrin::MasterData* masterData, ShowMessage showMessage,
                                           QObject* parent)
    : QObject(parent),
      m_showMessage(std::move(showMessage)),
      m_flows(
          std::make_unique<ParticipantSharingFlows>(transport, &production, masterData, *this)) {}

EditorSharingRemoval::~EditorSharingRemoval() = default;

RemoveFromDataSharing EditorSharingRemoval::removal() {
    // The returned function uses m_flows through `this` and is valid only during this object's
    // life. `removed` is moved on to the flows, which take over the callback.
    return [this](const QString& participantUUID, const QString& option,
                  std::function<void()> removed) {
        m_flows->removeFromDataSharing(participantUUID, option, Anchor::ShareProjectData,
                                       std::move(removed));
    };
}

void EditorSharingRemoval::showSharingMessage(Anchor, const QString& title,
                                              const QString& message) {
    // An empty function means the message is dropped, as calling an empty std::function would
    // throw.
    if (m_showMessage) {
        m_showMessage(title, message);
    }
}

}  // namespace tarvo
