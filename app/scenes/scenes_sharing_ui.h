// The scenes window as the crew's sharing exchanges see it, for the production's invitation
// commands: messages beside the Publish button, the progress as a sheet of the window, the
// reminder question run application-modally.

#pragma once

#include "app/crew_views/participant_sharing_flows.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace tarvo {

class ApplicationServices;
class ProgressViewController;

class ScenesSharingUi : public ParticipantSharingUi {
public:
    using Tell = std::function<void(const QString& title, const QString& message)>;

    // `window` carries the progress sheet; `tell` shows a one-button message.
    ScenesSharingUi(ApplicationServices& services, QWidget* window, Tell tell);
    ~ScenesSharingUi() override;

    void showSharingMessage(Anchor anchor, const QString& title, const QString& message) override;
    void showSharingProgress(const QString& title) override;
    void updateSharingProgress(const QString& text) override;
    void closeSharingProgress() override;
    AlertAnswer askIncludeUnAcceptedInvitees() override;
    void askUpdateContactInfo(const QString& title, const QString& message) override;
    std::optional<std::pair<QString, QString>> confirmPassword() override;
    void openOwnParticipantWithMissingEmailMessage() override;
    // The windows of the people follow the file: nothing to redraw here.
    void participantChanged(const QString&) override {}
    void refreshParticipantList() override {}

    // The progress sheet while a run shows it (tests).
    ProgressViewController* progress() const { return m_progress.get(); }

private:
    ApplicationServices& m_services;
    QPointer<QWidget> m_window;
    Tell m_tell;
    std::unique_ptr<ProgressViewController> m_progress;
};

}  // namespace tarvo
