// The online service's stand-in: answers the Tarvo System's SOAP requests with the service's
// "|"-separated replies, scrambled as the real service sends them, from its own SQLite file.
// Thread-safe: calls are serialised on one internal lock.

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/log_in_failures.h"
#include "tarvo-system/password_work.h"

namespace tarvo::system {

class AccountStore;
class MailOutbox;
class SharingStore;
struct Invitation;
struct ServiceSettings;
struct StoredAccount;

// Error codes of FAILURE replies. -60024 and -60067 are the ones the account window names.
inline constexpr char kErrorLoginFailed[] = "-60001";
// A try of a login its recent failures closed: the password was not checked. The text says when
// to try again.
inline constexpr char kErrorLoginClosed[] = "-60002";
// An invitation without an e-mail address to go to.
inline constexpr char kErrorMissingEmailAddress[] = "-60020";
inline constexpr char kErrorLoginTaken[] = "-60024";
inline constexpr char kErrorUnknownDevice[] = "-60030";
inline constexpr char kErrorNoSharingRecord[] = "-60040";
// An invitation to someone who shares the production's data already; or a participant's first
// publish or copy of a production that only its owner publishes whole: the participant shares it
// already and downloads its copy.
inline constexpr char kErrorAlreadySharing[] = "-60041";
// The caller is no member of the production, or shares none with the account asked about.
inline constexpr char kErrorNotSharing[] = "-60042";
inline constexpr char kErrorNoVersion[] = "-60050";
inline constexpr char kErrorEmailTaken[] = "-60067";
inline constexpr char kErrorMalformedRequest[] = "-60090";
inline constexpr char kErrorInvalidValue[] = "-60091";
// Too many log-ins wait for their password check: the request was not looked at; try again soon.
inline constexpr char kErrorServiceBusy[] = "-60097";
inline constexpr char kErrorServiceFailure[] = "-60098";
inline constexpr char kErrorUnsupportedOperation[] = "-60099";
// The message of a -60098 refusal of a transfer whose blob storage gave no answer.
inline constexpr char kStorageNotAnswering[] = "The storage service is not answering.";
// The code of a Success reply that has nothing to fetch.
inline constexpr char kNothingToFetch[] = "-60063";

// Shortest login and password an account may have.
inline constexpr int kMinimumLoginLength = 4;
inline constexpr int kMinimumPasswordLength = 6;

struct SystemServiceOptions {
    // The service's SQLite file; empty: the default file (defaultDatabasePath()).
    QString databasePath;
    // Scrambler key shared with the clients; empty: the scrambler's default key.
    QByteArray scramblerKey;
    // The latest application version the update check offers; empty: the configuration's
    // currentApplicationVersion, else this build's own version.
    QString latestApplicationVersion;
};

// An invitation as its acceptance code shows it.
struct InvitationView {
    InvitationCode::State state = InvitationCode::State::Unknown;
    QString productionName;
    QString inviterName;
    QString inviteeName;
};

// What came of an acceptance by code.
struct InvitationAcceptance {
    enum class Outcome { Accepted, Refused, NotOpen, Failed };
    Outcome outcome = Outcome::Failed;
    // Why it was refused (a failed log-in, an account that could not be made) or failed.
    QString message;
    InvitationView invitation;
};

// An HTTP-like answer: 200 with a result element for every request of a known operation
// (success or FAILURE alike); 400 with a SOAP fault for a body that is no request of the
// service; 404 with a SOAP fault for an unknown path.
struct SystemReply {
    int httpStatus = 200;
    QByteArray body;
    // For the log: the operation's name and the answer's first field, or its failure's code.
    QString operation;
    QString result;
};

// What a request needs before it is answered: a wait of its client after failed log-ins, or the
// password work to be done off the service's thread (PasswordPool).
struct RequestPreparation {
    std::chrono::milliseconds wait{0};
    PasswordWork work;
};

// "Failure|<code>|<message>": the answer of a refused request.
QString failureAnswer(const char* code, const QString& message);
// The refusal of a caller who is no live participant of the production.
QString notSharingAnswer();
// The request's value for the key; empty when absent.
QString answerValue(const QHash<QString, QString>& values, const char* key);
// The refusal of a try while its login is closed after failures, naming the whole seconds left.
QString loginClosed(std::chrono::milliseconds left);

class SystemService {
public:
    // The waits after failed log-ins read `loginClock` (empty: the wall clock). A try while its
    // client waits is refused without its password being checked, at once: a server waits it
    // out first (prepare), the application's service answers on the window's thread.
    explicit SystemService(SystemServiceOptions options = {}, LoginClock loginClock = {});
    ~SystemService();
    SystemService(const SystemService&) = delete;
    SystemService& operator=(const SystemService&) = delete;

    // The default database path: "tarvo-system.db" in the service's own folder of the
    // application's data folder (serviceDatabasePath), into which the first service without a
    // path of its own moves an earlier version's file.
    static QString defaultDatabasePath();

    // Whether the database file could be opened; requests still get FAILURE replies otherwise.
    bool isReady() const;

    // The blob account of the service's configuration, beside its database
    // (serviceConfigurationPath); nothing when none is configured.
    std::optional<BlobStoreSettings> blobStoreSettings() const;
    // The other settings of the service's configuration, as the file stands now.
    ServiceSettings configuredSettings() const;

    // The reply to a POST of `body` to `path` (a service path, possibly after a prefix:
    // "/AccountService.asmx", "/base/ProductionService.asmx"...) with the request's `headers`. A
    // request with a password whose login failed lately is refused (with `loginWait`: after
    // waiting) until the login's delay has passed.
    SystemReply handle(const QString& path, const QByteArray& body,
                       const QList<kestrin::TarvSOAPRequest::Header>& headers = {});
    // The same for a client at `clientAddress` (its failed log-ins are counted for it), with the
    // request's password work done beforehand (prepare), whose results its checks and hashes
    // take; work it lacks is done here.
    SystemReply handle(const QString& path, const QByteArray& body,
                       const QList<kestrin::TarvSOAPRequest::Header>& headers,
                       const QString& clientAddress, PasswordWork* done);
    // What the request needs before its answer: its client's wait after failed log-ins, else the
    // password checks and hashes its answer will make (an unknown login's the same as a known
    // one's). Nothing for a request that checks no password.
    RequestPreparation prepare(const QString& path, const QByteArray& body,
                               const QString& clientAddress);
    // The same for a log-in of the invitation page.
    RequestPreparation prepareLogIn(const QString& login, const QString& password,
                                    const QString& clientAddress);
    // The answer to a request refused because too many wait for their password check.
    SystemReply busyReply(const QString& path, const QByteArray& body);
    // Whether the request's answer may wait on blob storage (a shared production's transfers, a
    // call sheet's upload, the master data's updates), which a server answers apart from its
    // other requests.
    bool waitsOnStorage(const QString& path, const QByteArray& body) const;
    // Deletes the device secrets that expired; how many, -1 when it failed.
    qint64 removeExpiredDeviceSecrets();
    // Deletes a few of the transfer containers that transfers left behind
    // (TransferContainers::sweepUnclosedContainers), each waiting on storage a few seconds at
    // most; run apart from every request (ContainerSweeper). How many.
    int sweepUnclosedContainers();

    // Sets the data-sharing status the service reports for a participant of a production.
    bool setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                          qint64 status);
    // The invitee's side, which has no request of its own: the account accepts the invitation of
    // the participant (`participantText` in the case the acceptance carried it), and an account's
    // contact data change.
    bool acceptInvitation(const QString& productionUUID, const QString& participantText,
                          const QString& userUUID);
    bool noteContactDataChanged(const QString& userUUID);

    // The invitee's side through the invitation's acceptance code (invitation page, or the
    // administrator's command): what the code is; its acceptance by the account of the login and
    // password (throttled as every log-in); by a new account made of `accountValues` (the keys
    // of an account's creation); by the account of the login alone, for an administrator. A used,
    // expired or unknown code changes nothing.
    InvitationView invitation(const QString& code);
    InvitationAcceptance acceptWithLogIn(const QString& code, const QString& login,
                                         const QString& password,
                                         const QString& clientAddress = QStringLiteral("local"));
    InvitationAcceptance acceptWithNewAccount(const QString& code,
                                              const QHash<QString, QString>& accountValues);
    InvitationAcceptance acceptForLogin(const QString& code, const QString& login);

    // The wall-clock time the service's records read (a temporary password's expiry); the system
    // clock until set.
    void setClock(WallClock clock);
    // The address of the server that answers for this service ("http://host:port"), whose
    // invitation page the invitation mails link to unless the configuration names a
    // publicAddress. Without either, the mails carry the acceptance code for an administrator's
    // command.
    void setServerAddress(const QString& address);

private:
    // Who sent a request: the secret of its logged-in device, from its header.
    struct Caller {
        QString deviceSecret;
    };

    QString answer(const kestrin::SoapOperation& operation, const QHash<QString, QString>& values,
                   const Caller& caller);
    QString validateLogin(const QHash<QString, QString>& values);
    QString addAccount(const QHash<QString, QString>& values);
    QString accountInfo(const QHash<QString, QString>& values);
    QString updateAccount(const QHash<QString, QString>& values, const Caller& caller);
    QString logout(const QHash<QString, QString>& values, const Caller& caller);
    QString checkForAppUpdates(const QHash<QString, QString>& values);
    QString sharingStatus(const QHash<QString, QString>& values, const Caller& caller);
    QString inviteParticipant(const QHash<QString, QString>& values, const Caller& caller);
    // Makes the invitation's code and mails it to the invitee; false when either failed.
    bool mailInvitation(const Invitation& invitation);
    InvitationView viewOf(const InvitationCode& code);
    // The answer for a code that accepts nothing (or a service that is not ready); nothing for an
    // open code, whose view `open` receives.
    std::optional<InvitationAcceptance> unlessOpen(const QString& code, InvitationView* open);
    // Accepts the open code for the account, the code used in the same step.
    InvitationAcceptance acceptAs(const QString& code, const QString& userUUID);
    QString acceptedInvitations(const QHash<QString, QString>& values, const Caller& caller);
    QString updatedContacts(const QHash<QString, QString>& values, const Caller& caller);
    // The copy's owner reports who of the accepted now holds a copy; the copies keep their
    // statuses, so only the caller is checked.
    QString acceptancesReported(const QHash<QString, QString>& values, const Caller& caller);
    QString removeFromSharing(const QHash<QString, QString>& values, const Caller& caller);
    QString renameSharingParticipant(const QHash<QString, QString>& values, const Caller& caller);
    QString cancelSharing(const QHash<QString, QString>& values);
    QString prepareCallSheetUpload(const QHash<QString, QString>& values);
    QString callSheetUploaded(const QHash<QString, QString>& values, const Caller& caller);
    // A shared production's transfers (SharedTransfers), for the account the request's password
    // or, without one, its device names.
    QString sharedTransfer(kestrin::SoapOperationId id, const QHash<QString, QString>& values,
                           const Caller& caller);
    // The account of the device whose secret the request's header carries; empty when that
    // device is not logged in, or when the request's values name another user.
    QString callerOf(const QHash<QString, QString>& values, const Caller& caller);
    // The refusal of a request without a password about the production its values name, unless
    // its device's account is a live participant of it; nothing when allowed. Every such request
    // of a production is answered only past this check.
    std::optional<QString> refuseUnlessLiveParticipant(const QHash<QString, QString>& values,
                                                       const Caller& caller);
    // The refusal of a removal or rename of the request's participant by its caller; nothing when
    // allowed. A member is told of a participant the production never invited; anyone else is
    // refused as a non-member whatever the participant.
    std::optional<QString> refuseParticipantChange(const QHash<QString, QString>& values,
                                                   const Caller& caller);
    // The account the login and password name, or the refusal: the same, after the same work,
    // for an unknown login and a wrong password; at once, without a check, for a login its
    // failures closed. Counts failures for the throttle.
    struct Verification;
    Verification verifiedAccount(const QHash<QString, QString>& values);
    // Whether a try of the login from the client may be checked now (LogInFailures::takeTurn);
    // when not, `prepared` holds the wait its client is held for, if any.
    bool mayCheckNow(const QString& clientAddress, const QString& login,
                     const QString& deviceSecret, RequestPreparation& prepared);
    // Whether the device of this secret is logged in for the login's account.
    bool isDeviceOfLogin(const QString& login, const QString& deviceSecret);

    SystemServiceOptions m_options;
    std::unique_ptr<AccountStore> m_store;
    std::unique_ptr<SharingStore> m_sharing;
    LoginClock m_loginClock;
    QMutex m_mutex;
    // The client of the request being answered ("local" in the application).
    QString m_clientAddress;
    // The failed log-ins, on the request's time.
    LogInFailures failures();
    // Milliseconds of the clock the waits after failed log-ins read.
    qint64 logInNow() const;
    // Sets the store's device lifetimes on the request's time.
    void noteDeviceTimes();
    // The password work of a check of the login's password (under the lock).
    void addLogInChecks(const QString& login, const QString& password, PasswordWork& work);
    WallClock m_clock;
    QString m_serverAddress;
    // The time by the service's clock (setClock).
    QDateTime wallTime() const;
    // The forgotten-password answers, on the request's time.
    AccountRecovery recovery();
    // The settings of the service's configuration file, as it stands now.
    ServiceSettings settings() const;
    // Where the service's mail goes (the outbox, or the configured mail command).
    MailOutbox outbox() const;
};

}  // namespace tarvo::system
