// The participants window as the crew's sharing flows see it, for their tests: what the flows
// showed, and the answers the user gives.

#pragma once

#include "app/crew_views/participant_sharing_flows.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>
#include <utility>

namespace tarvo::test {

class RecordingSharingUi : public ParticipantSharingUi {
public:
    void showSharingMessage(Anchor anchor, const QString& title, const QString& message) override {
        messages.append(title + QStringLiteral(": ") + message);
        anchors.append(anchor);
    }
    void showSharingProgress(const QString&) override { ++progressShown; }
    void updateSharingProgress(const QString&) override {}
    void closeSharingProgress() override { ++progressClosed; }
    AlertAnswer askIncludeUnAcceptedInvitees() override {
        ++remindersAsked;
        return reminderAnswer;
    }
    void askUpdateContactInfo(const QString& title, const QString&) override {
        messages.append(title);
    }
    std::optional<std::pair<QString, QString>> confirmPassword() override { return credentials; }
    void openOwnParticipantWithMissingEmailMessage() override { ++missingEmail; }
    void openInviteeWithMissingEmailMessage(const QString& uuid, bool actor) override {
        opened.append((actor ? QStringLiteral("actor ") : QStringLiteral("participant ")) + uuid);
    }
    void participantChanged(const QString& uuid) override { changed.append(uuid); }
    void refreshParticipantList() override { ++refreshed; }

    QStringList messages;
    // The button each message was shown at.
    QList<Anchor> anchors;
    QStringList changed;
    // The people opened for their missing e-mail address, "actor <uuid>" or "participant <uuid>".
    QStringList opened;
    int progressShown = 0;
    int progressClosed = 0;
    int remindersAsked = 0;
    int missingEmail = 0;
    int refreshed = 0;
    AlertAnswer reminderAnswer = AlertAnswer::First;
    std::optional<std::pair<QString, QString>> credentials;
    QObject context;
};

}  // namespace tarvo::test
