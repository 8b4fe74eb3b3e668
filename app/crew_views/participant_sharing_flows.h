// The crew's exchanges with the Tarvo System: sending invitations, reading which were accepted,
// bringing contact data in line with the online accounts, withdrawing a deleted participant from
// data sharing, and telling it a sharing participant's new name. The participants window asks for
// its participants; the production's own commands also for the actors of the cast. Requests of one
// run go out side by side through the run's own client; the run ends (its progress sheet closes
// and its message shows) once every request it sent has answered or failed, counted, so a reply
// that never comes for want of a request cannot keep a sheet open. An invitation's answer acts as
// it comes: a refusal, or the answer for the list's last invitee, closes the sheet and is told.

#pragma once

#include "app/crew_views/crew_service_client.h"
#include "app/shell/dialogs/alert_answer.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// What the flows need of the window. Messages name the button they are shown at.
class ParticipantSharingUi {
public:
    enum class Anchor { Invite, CheckAccepted, UpdateContactInfo, Delete, ShareProjectData };

    virtual ~ParticipantSharingUi() = default;
    // A one-button message ("messageOnly") beside the button.
    virtual void showSharingMessage(Anchor anchor, const QString& title,
                                    const QString& message) = 0;
    // The progress sheet of a run: shown, its text replaced, closed.
    virtual void showSharingProgress(const QString& title) = 0;
    virtual void updateSharingProgress(const QString& text) = 0;
    virtual void closeSharingProgress() = 0;
    // The application-modal reminder question: 1 "No", 2 "Yes", 3 "Cancel" (0: closed).
    virtual AlertAnswer askIncludeUnAcceptedInvitees() = 0;
    // The question after accepted invitations; "Yes" calls updateParticipantContactInfo().
    virtual void askUpdateContactInfo(const QString& title, const QString& message) = 0;
    // The verify-only log-in; the typed user name and password, or none when cancelled.
    virtual std::optional<std::pair<QString, QString>> confirmPassword() = 0;
    // The user's own participant opened in the editor with the missing e-mail message.
    virtual void openOwnParticipantWithMissingEmailMessage() = 0;
    // A person to invite has no e-mail address: the participant's editor, or the actor's window,
    // opens with the missing e-mail message. Asked by the production's commands only.
    virtual void openInviteeWithMissingEmailMessage(const QString& /*uuid*/, bool /*actor*/) {}
    // A row's record changed: redraw it (a sharing status is announced by its write instead).
    // The list is rebuilt.
    virtual void participantChanged(const QString& participantUUID) = 0;
    virtual void refreshParticipantList() = 0;
};

// Main thread only. Owned by the window; a reply arriving after the flows are gone is dropped.
class ParticipantSharingFlows : public QObject {
public:
    // Whom invitations and acceptance checks concern: the participants window's participants, or
    // the production's participants and actors (its menu commands).
    enum class Invitees { Participants, ParticipantsAndActors };

    // `production` is null for the saved list, `masterData` may be null.
    ParticipantSharingFlows(ServiceTransport& transport, kestrin::Production* production,
                            kestrin::MasterData* masterData, ParticipantSharingUi& ui,
                            Invitees invitees = Invitees::Participants);
    ~ParticipantSharingFlows() override;

    // Runs when an acceptance check of a published production found new participants or actors:
    // they have no copy of the file yet, so the next publish must upload a new one. The production
    // commands show no message then.
    void setNewCopyRequired(std::function<void()> newCopyRequired);

    // The three actions of the window and the removal that follows a delete.
    void inviteParticipants();
    void checkForAcceptedInvitations(bool fromButton);
    // In the saved list the contact data of `shownSaved` (the rows as shown) are updated.
    void updateParticipantContactInfo(
        const std::vector<kestrin::MasterParticipantPtr>& shownSaved = {});
    void removeDeletedParticipantFromDataSharing(const QString& participantUUID);
    // An editor's removal with the option its question gave ("0", "6" or "7"): `removed` runs
    // (the editor sets the status to 0) and the message (`removedMessage`, else the
    // participant's) shows once the service removed the person; a refusal or no reply shows why
    // and changes nothing.
    void removeFromDataSharing(const QString& participantUUID, const QString& option,
                               ParticipantSharingUi::Anchor anchor,
                               std::function<void()> removed = {},
                               const QString& removedMessage = QString());
    // A name, e-mail address or phone changed in an editor: the service gets the participant's
    // names and e-mail address. Its answer changes nothing and is not shown.
    void updateDataSharingParticipantName(const kestrin::Participant& participant);

    // Whether a run with a progress sheet is under way.
    bool isRunning() const { return m_run != nullptr; }

    // --- the values, public for tests --------------------------------------------------------
    // The titles of the participant's memberships joined by ", " ("To Be Determined" without
    // any); with `ownTitleFirst` (the production's commands) its own title when it has one ("To
    // Be Determined" when that record is gone).
    static QString participantTitleText(kestrin::Production& production,
                                        const QString& participantUUID, bool ownTitleFirst);
    // The names of the characters the actor plays, by character number, joined by ", " ("To Be
    // Determined" without any).
    static QString actorTitleText(kestrin::Production& production, const QString& actorUUID);
    // The title of the current user's membership in the main unit; "" when there is none.
    static QString ownerTitle(kestrin::Production& production);
    // The user-defaults key of a production's last acceptance check. Each production keeps its
    // own: one time for all of them would let a check of one production move past acceptances
    // another has not fetched yet, and those would never be reported.
    static QString lastAcceptedInvitationsCheckKey(const QString& productionUUID);
    // The stored time of a production's last acceptance check, "1959-01-09 03:40:00" before any.
    static QString lastAcceptedInvitationsCheck(const QString& productionUUID);
    // Applies an account-information reply to the record and saves it: only a SUCCESS reply of at
    // least 21 fields whose field 1 is the record's account (compared without case). Posts the
    // contact-data notification. Gives whether it was applied.
    static bool applyAccountInformation(kestrin::Participant& participant,
                                        const CrewServiceReply& reply);
    static bool applyAccountInformation(kestrin::MasterParticipant& participant,
                                        const CrewServiceReply& reply);
    static bool applyAccountInformation(kestrin::Actor& actor, const CrewServiceReply& reply);
    // "Unable to cancel data sharing due to:\n\n<reason>": the reason is field 2 of a reply
    // holding "Failure", empty when it has fewer fields; without a reply, why none came.
    static QString removalFailureMessage(const CrewServiceReply& reply);

private:
    struct Run;
    struct Invitee;
    // The user a new run of requests goes for: none without a production or user, or while a run
    // goes on.
    std::shared_ptr<kestrin::Participant> userForANewRun() const;
    std::vector<Invitee> invitees(bool includeUnAccepted);
    // Sends the invitation; its answer updates the invitee's record. `last`: the invitee is the
    // list's last.
    void sendInvitation(const Invitee& invitee, kestrin::RequestDictionary values,
                        const QString& sentDate, bool last);
    // Applies the pairs of an acceptance reply; the actors are those still invited.
    void applyAcceptances(const CrewServiceReply& reply, Run& run);
    QString acceptedMessage(int count) const;
    void startRun(const QString& title, std::function<void(Run&)> finish);
    // Sends within the current run; a request that can't be built counts as failed.
    void sendInRun(kestrin::SoapOperationId operation, const kestrin::RequestDictionary& values,
                   std::function<void(const CrewServiceReply&, Run&)> handle);
    void requestDone();
    void finishRunIfDone();
    // Closes the run's progress sheet unless an answer closed it already.
    void closeRunSheet(Run& run);
    kestrin::RequestDictionary accountInformationValues(const QString& accountUUID) const;
    void updateProductionContactInfo();
    // Asks for the account of the one actor who stands for `account` (the production's commands);
    // false when no actor or several do, and nothing is sent.
    bool updateActorContactInfo(const QString& account);
    void updateSavedContactInfo(const std::vector<kestrin::MasterParticipantPtr>& shownSaved);
    QString deviceID() const;

    ServiceTransport& m_transport;
    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    ParticipantSharingUi& m_ui;
    Invitees m_invitees;
    std::function<void()> m_newCopyRequired;
    std::unique_ptr<Run> m_run;
    // The user name and password typed for this run's contact update; memory only, forgotten
    // when the run ends.
    QString m_login;
    QString m_password;
};

}  // namespace tarvo
