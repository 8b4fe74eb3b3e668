// The stand-in service's invitations to share a production's data: the account that owns a
// production, whom it invited, which account accepted and when, which accounts share a production,
// and when an account's contact data last changed. Works on the account store's database, on the
// same thread; every value is bound.
//
// A production's live participants are its owner and the accounts whose accepted invitation was
// not removed; only they are answered about it.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo::system {

class ServiceDatabase;

struct Invitation {
    QString productionUUID;
    QString productionName;
    QString participantUUID;
    QString inviterUserUUID;
    QString firstName;
    QString lastName;
    QString emailAddress;
    QString title;
};

class SharingStore {
public:
    enum class InviteResult { Invited, AlreadySharing, Failed };
    enum class RemoveResult { Removed, Unknown, Failed };
    // How a participant leaves the production's data sharing: the removal request's option.
    // The status the participant's own check answers afterwards, by whether the invitation had
    // been accepted (only then may a copy of the file exist):
    //   option  removal                                       accepted  not accepted
    //   "0"     the invitation withdrawn                       6         4
    //   "1"     the participant deleted from the production    6         4
    //   "6"     sharing cancelled, the copy stays              6         6
    //   "7"     sharing cancelled, the copy is deleted         7         7
    // Only the owner's "7" has anyone delete a copy; 6 tells an account with a copy that it no
    // longer shares it, which 4 (revoked) would not.
    enum class Removal { Withdrawn, Deleted, KeepCopy, DeleteCopy };
    // The removal the option's text names; nothing for any other text.
    static std::optional<Removal> removalForOption(const QString& option);

    explicit SharingStore(ServiceDatabase& database) : m_database(database) {}

    // Its tables (made with the service's schema, service_schema.h).
    static bool createTables(ServiceDatabase& database);

    // The account that owns the production; empty when the service knows no owner.
    QString owner(const QString& productionUUID);
    // Makes the account the owner of a production that has none (the first account to share it or
    // to upload for it); a production that has an owner keeps it. True when the account owns the
    // production afterwards.
    bool claim(const QString& productionUUID, const QString& userUUID);

    // Records (or renews) the invitation; a participant who shares the data already is not
    // invited again.
    InviteResult invite(const Invitation& invitation);
    // The invitee's account accepted the invitation. `participantText` is the participant UUID as
    // the acceptance carried it (any case) and is what acceptance checks answer; the account is
    // kept as given.
    bool accept(const QString& productionUUID, const QString& participantText,
                const QString& userUUID);
    // Pairs of participant and account, for acceptances after `sinceUTC` ("yyyy-MM-dd HH:mm:ss").
    std::optional<QStringList> acceptedSince(const QString& productionUUID,
                                             const QString& sinceUTC);
    // Accounts sharing the production whose contact data changed after `sinceUTC`.
    std::optional<QStringList> contactChangesSince(const QString& productionUUID,
                                                   const QString& sinceUTC);
    // Whether the production has an invitation of the participant, removed or not.
    bool hasInvitation(const QString& productionUUID, const QString& participantUUID);
    // The participant's invitation while the participant is not removed; nothing otherwise.
    std::optional<Invitation> openInvitation(const QString& productionUUID,
                                             const QString& participantUUID);
    // Whether the account is a live participant of the production.
    bool isMember(const QString& productionUUID, const QString& userUUID);
    // Whether the account accepted the participant's invitation; with `evenRemoved`, also when the
    // participant was removed since.
    bool isParticipantAccount(const QString& productionUUID, const QString& participantUUID,
                              const QString& userUUID, bool evenRemoved);
    // Whether the account may invite, remove or rename the participant: the production's owner, or
    // the participant's own live account.
    bool mayManage(const QString& productionUUID, const QString& participantUUID,
                   const QString& userUUID);
    // Whether the two accounts are live participants of one production.
    bool shareAProduction(const QString& userUUID, const QString& otherUserUUID);
    // Takes the participant out of the production's data sharing, with the status its removal
    // gives (table above).
    RemoveResult remove(const QString& productionUUID, const QString& participantUUID,
                        Removal removal);
    // Ends the production's data sharing: every invitation is removed. Participants removed
    // before keep the status their removal gave; the others get the status of a removal without
    // a choice of the file (6 when accepted, else 4), never 7. The owner keeps the production, so
    // nobody else can claim it.
    bool endSharing(const QString& productionUUID);
    // The name and e-mail address the invitation shows; false when there is no invitation.
    bool rename(const QString& productionUUID, const QString& participantUUID,
                const QString& firstName, const QString& lastName, const QString& emailAddress);
    // Notes that the account's contact data changed now.
    bool contactChanged(const QString& userUUID);

private:
    bool setStatus(const QString& productionUUID, const QString& participantUUID, qint64 status);

    ServiceDatabase& m_database;

public:
    struct SharedProduction {
        QString productionUUID;
        QString name;  // the name its creator registered, else the latest an invitation gave it
    };
    // The productions the account is a live participant of; nothing when the read failed.
    std::optional<QList<SharedProduction>> productionsOf(const QString& userUUID);
};

}  // namespace tarvo::system
