// The account operations of the Tarvo System that start-up, the log-in and account windows and
// the production document call: each builds its request with the kestrin builders, sends it
// through a ServiceTransport and reads the "|"-separated reply into a small result. Nothing here
// stores defaults, shows a message or logs request values; callers decide what to keep.

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/service_client/service_transport.h"
#include "kestrin/online/soap_operation.h"

namespace tarvo {

// How a request ended.
enum class ServiceOutcome {
    Success,  // the reply's first field is "SUCCESS" (any case) and the fields the caller needs are
              // there
    Failure,  // the service refused: first field "FAILURE" (or, for the update and sharing checks,
              // a result that contains "Failure")
    NoReply,  // no request could be built, the transport failed, or the reply was unreadable
};

// Fields of an account, as the account window fills them and the account-information reply gives
// them back. The password is only ever sent, never received.
struct AccountDetails {
    QString login;
    QString password;
    QString firstName;
    QString lastName;
    QString phone;
    QString email;
    QString address1;
    QString address2;
    QString address3;
    QString city;
    QString state;
    QString postalCode;
    QString masterCountryUUID;  // empty when no country is chosen
    QString dataMethod;         // "0" none, "1" paper, "2" e-mail, "3" the scheduling application
    QString secretHint;
    QString secretAnswer;  // sent on creation; the local service never sends it back
    QString nameForSignature;
    QString signatureFontName;  // empty when no font is chosen
    QString signatureFontSize;  // "0" when no size is chosen
};

// The common part of every result.
struct ServiceResult {
    ServiceOutcome outcome = ServiceOutcome::NoReply;
    QStringList fields;    // the unscrambled reply split at "|" (empty for NoReply)
    QString errorCode;     // Failure: field 1 when present (e.g. "-60024"), else empty
    QString errorMessage;  // Failure: the service's own words (field 2); NoReply: for the log
    // Whether the service answered at all: false when nothing came back (no connection, nobody
    // listening, a time-out), true when an answer came that could not be used.
    bool reachedService = false;

    bool succeeded() const { return outcome == ServiceOutcome::Success; }
};

// validateLogin: SUCCESS|user UUID|device ID|(unused).
struct LoginResult : ServiceResult {
    QString userUUID;  // as the service sent it; the log-in window stores it in lower case
    QString deviceID;
};

// addTarvoSystemAccount: SUCCESS|user UUID|device ID, or FAILURE|code ("-60024" user name taken,
// "-60067" e-mail address taken).
struct CreateAccountResult : ServiceResult {
    QString userUUID;  // as the service sent it; stored unchanged
    QString deviceID;
};

// getTarvoSystemAccountInfo: SUCCESS|user UUID|(2)|(3)|first|last|phone|e-mail|address 1-3|
// city|state|postal code|country UUID|method|hint|secret word|name for signature|font|size.
// Success needs at least 16 fields; fields 16 to 20 are empty when the reply lacks them. The
// local service keeps the secret word only as a hash, so `details.secretAnswer` comes back empty.
struct AccountInfoResult : ServiceResult {
    QString userUUID;
    AccountDetails details;  // login and password stay empty
};

// checkForAppUpdates: SUCCESS|latest version. A result containing "Failure" or lacking field 1
// is a Failure.
struct UpdateCheckResult : ServiceResult {
    QString latestVersion;
};

// checkParticipantDataSharingStatus: SUCCESS|status. A result containing "Failure" or lacking
// field 1 is a Failure. Status "6": sharing withdrawn, keep the file unshared; "7": the project
// was removed from sharing.
struct SharingStatusResult : ServiceResult {
    QString status;
};

// getTarvoSystemUserHint: SUCCESS|secret question.
struct SecretQuestionResult : ServiceResult {
    QString question;
};

// A production the service holds for the user.
struct OnlineProject {
    QString productionUUID;
    QString title;
};

// getProjectsList: SUCCESS|production UUID|scrambled title|..., or SUCCESS|No Projects. The
// projects come sorted by title without regard to case; a pair without its title is left out.
struct ProjectsListResult : ServiceResult {
    QList<OnlineProject> projects;
};

class AccountClient {
public:
    // Time-out of the background requests (update and sharing checks), in seconds.
    static constexpr int kBackgroundTimeoutSeconds = 120;

    // Uses `transport` (not owned; must outlive the client) and its configuration.
    explicit AccountClient(ServiceTransport& transport);

    // The transport the client sends through (the crew views send their own exchanges on it).
    ServiceTransport& transport() const { return m_transport; }

    // Checks a login and password (the log-in window). `storedUserUUID` is the stored default and
    // `storedDeviceID` the device's secret, both empty on a first log-in; the service gives the
    // same secret back for a device it knows, else a new one. Synchronous.
    LoginResult logIn(const QString& login, const QString& password, const QString& storedUserUUID,
                      const QString& storedDeviceID);

    // Creates an account from the account window's form (mode 1). Synchronous.
    CreateAccountResult createAccount(const AccountDetails& account);

    // The account's details for a login and password (the account window's mode 3, and start-up's
    // contact-details fetch). `userUUID` may be empty. Synchronous.
    AccountInfoResult accountInformation(const QString& login, const QString& password,
                                         const QString& userUUID);

    // Tells the service this device logs out; its secret `deviceID` names it in the header too. The
    // Log Out command does not read the answer; the result is given for completeness. Synchronous.
    ServiceResult logOut(const QString& userUUID, const QString& deviceID);

    // The latest version offered for `product` on `platform` (start-up sends "TARVO" and "2").
    UpdateCheckResult checkForUpdates(const QString& product = QStringLiteral("TARVO"),
                                      const QString& platform = QStringLiteral("2"));
    // The same without waiting: `completion` runs on `context`'s thread.
    void checkForUpdatesAsync(QObject* context,
                              std::function<void(const UpdateCheckResult&)> completion,
                              const QString& product = QStringLiteral("TARVO"),
                              const QString& platform = QStringLiteral("2"));

    // The data-sharing status of a participant of a published production, asked from the
    // logged-in device `deviceID` (the service answers only the production's participants).
    SharingStatusResult sharingStatus(const QString& productionUUID, const QString& participantUUID,
                                      const QString& deviceID);
    // The same without waiting: `completion` runs on `context`'s thread.
    void sharingStatusAsync(QObject* context, const QString& productionUUID,
                            const QString& participantUUID, const QString& deviceID,
                            std::function<void(const SharingStatusResult&)> completion);

    // Sends the account window's changes (mode 4) of the account `userUUID`, whose login and
    // current password `account` carries; an empty `newPassword` keeps the password. Synchronous.
    ServiceResult updateAccount(const QString& userUUID, const AccountDetails& account,
                                const QString& newPassword);
    // The secret question of a login (the forgotten-password view). Synchronous.
    SecretQuestionResult secretQuestion(const QString& userName);
    // Answers the secret question; on success the service sends a temporary password.
    // Synchronous.
    ServiceResult forgotPassword(const QString& userName, const QString& answer);
    // The productions the service holds for the user, asked from the logged-in device `deviceID`.
    // Synchronous.
    ProjectsListResult projectsList(const QString& userUUID, const QString& deviceID);

    // Reply readers, public so they can be checked on their own: each takes a transport reply of
    // the named operation and reads its result element ("<element>Result"), unscrambled with
    // `scramblerKey` (empty: the default key).
    static LoginResult readLoginReply(const ServiceReply& reply, QByteArrayView scramblerKey = {});
    static CreateAccountResult readCreateAccountReply(const ServiceReply& reply,
                                                      QByteArrayView scramblerKey = {});
    static AccountInfoResult readAccountInfoReply(const ServiceReply& reply,
                                                  QByteArrayView scramblerKey = {});
    // A data-sharing operation's reply ("Success" or "Failure" and its fields).
    static ServiceResult readSharingReply(const ServiceReply& reply,
                                          kestrin::SoapOperationId operation,
                                          QByteArrayView scramblerKey = {});
    static ServiceResult readLogoutReply(const ServiceReply& reply,
                                         QByteArrayView scramblerKey = {});
    static UpdateCheckResult readUpdateCheckReply(const ServiceReply& reply,
                                                  QByteArrayView scramblerKey = {});
    static SharingStatusResult readSharingStatusReply(const ServiceReply& reply,
                                                      QByteArrayView scramblerKey = {});
    static SecretQuestionResult readSecretQuestionReply(const ServiceReply& reply,
                                                        QByteArrayView scramblerKey = {});
    static ProjectsListResult readProjectsListReply(const ServiceReply& reply,
                                                    QByteArrayView scramblerKey = {});

private:
    ServiceTransport& m_transport;
};

}  // namespace tarvo
