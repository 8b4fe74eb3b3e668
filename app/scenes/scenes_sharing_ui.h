// The scenes window as the crew's sharing exchanges see it, for the production's invitation and
// contact commands: messages and questions run application-modally, the progress as a sheet of the
// window, and a person without an e-mail address opened in their own window.

#pragma once

#include "app/crew_views/participant_sharing_flows.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kestrin {
class Production;
}

namespace tarvo {

class ApplicationServices;
class ProgressViewController;
struct WindowRoute;

class ScenesSharingUi : public ParticipantSharingUi {
public:
    using Open = std::function<void(const WindowRoute& route)>;

    // `window` carries the progress sheet; `open` opens a window of `production`, which outlives
    // this.
    ScenesSharingUi(ApplicationServices& services, kestrin::Production& production, QWidget* window,
                    Open open);
    ~ScenesSharingUi() override;

    void showSharingMessage(Anchor anchor, const QString& title, const QString& message) override;
    void showSharingProgress(const QString& title) override;
    void updateSharingProgress(const QString& text) override;
    void closeSharingProgress() override;
    AlertAnswer askIncludeUnAcceptedInvitees() override;
    void askUpdateContactInfo(const QString& title, const QString& message) override;
    std::optional<std::pair<QString, QString>> confirmPassword() override;
    void openOwnParticipantWithMissingEmailMessage() override;
    void openInviteeWithMissingEmailMessage(const QString& uuid, bool actor) override;
    // The windows of the people follow the file: nothing to redraw here.
    void participantChanged(const QString&) override {}
    void refreshParticipantList() override {}

    // The progress sheet while a run shows it (tests).
    ProgressViewController* progress() const { return m_progress.get(); }

private:
    ApplicationServices& m_services;
    kestrin::Production& m_production;
    QPointer<QWidget> m_window;
    Open m_open;
    std::unique_ptr<ProgressViewController> m_progress;
};

}  // namespace tarvo
