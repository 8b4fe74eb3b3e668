// The stand-in service's request handling: path to service, envelope to operation, operation to
// handler, handler result to the scrambled "|" reply, its status written in the service's form
// (withServiceStatus: "SUCCESS" / "FAILURE" from the account service, "Success" / "Failure" from
// the others). Every refusal is a reply whose first field is that failure, then an error code and
// a short text.
//
// Who may ask about a production. Every request without a password names its caller by the
// device secret in its header (kCallerDeviceHeader); a user UUID in its values must be that
// device's user.
//   request                              allowed to
//   inviteParticipant                    owner, participant's account
//   checkForAcceptedInvitations,
//   checkForUpdatedContactInfo           live participants
//   removeParticipantFromDataSharing,
//   updateDataSharingParticipantName     owner, participant's account
//   checkParticipantDataSharingStatus    live participants, the participant's account
//   prepareToUploadCallSheet             live participants (login and password)
//   callSheetUploaded                    the grant's live participant (its grant and device)
//   removeProjectFromDataSharing         the owner (login and password)
//   prepareToPublish, prepareToSendUpdate,
//   prepareToUploadNewCopyOfFile,
//   newCopyOfFileUploaded,
//   requestUpdatesFast, requestProjectFile
//                                        live participants (login and password)
//   parsePublishedFile, parseUpdateFile,
//   checkForDataUpdates                  live participants
//   doneDownloadingUpdates               the account its container was handed to
//   logout                               the device itself
// The first account to invite to, upload for, or publish a production nobody owns becomes its
// owner.

#include "tarvo-system/system_service.h"

#include <QMutexLocker>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <chrono>

#include "kestrin/online/application_version.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/standard_folders.h"
#include "tarvo-system/account_details.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/account_update_answers.h"
#include "tarvo-system/call_sheet_upload_answers.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/notification_answers.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/production_registration_answers.h"
#include "tarvo-system/project_list_answers.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database_place.h"
#include "tarvo-system/shared_copies.h"
#include "tarvo-system/shared_transfers.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/soap_reply_writer.h"
#include "tarvo-system/soap_request_reader.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

using kestrin::SoapOperationId;

// The longest a server holds a try for the turn it booked at a login under attack: the
// application waits a minute for a log-in's answer.
constexpr std::chrono::milliseconds kLongestHeldTurn{30'000};

using Values = QHash<QString, QString>;

constexpr char kSeparator = '|';

QString success(const QStringList& fields = {}) {
    return (QStringList{QStringLiteral("SUCCESS")} + fields).join(QLatin1Char(kSeparator));
}

std::optional<kestrin::SoapService> serviceForPath(const QString& path) {
    for (const kestrin::SoapService service :
         {kestrin::SoapService::Account, kestrin::SoapService::Production,
          kestrin::SoapService::Company, kestrin::SoapService::Utilities}) {
        if (path.endsWith(kestrin::servicePath(service))) {
            return service;
        }
    }
    return std::nullopt;
}

// The requests whose login and password are checked, and so slowed after failures.
bool checksPassword(SoapOperationId operation) {
    return operation == SoapOperationId::validateLogin ||
           operation == SoapOperationId::getTarvoSystemAccountInfo ||
           operation == SoapOperationId::updateTarvoSystemAccountInfo ||
           operation == SoapOperationId::prepareToUploadCallSheet ||
           operation == SoapOperationId::removeProjectFromDataSharing ||
           operation == SoapOperationId::prepareToPublish ||
           operation == SoapOperationId::prepareToSendUpdate ||
           operation == SoapOperationId::prepareToUploadNewCopyOfFile ||
           operation == SoapOperationId::newCopyOfFileUploaded ||
           operation == SoapOperationId::requestUpdatesFast ||
           operation == SoapOperationId::requestProjectFile;
}

// Whether `text` is one plain address, "local@domain": one "@" with something on either side, and
// no white space, control character or character that separates or quotes addresses in a mail
// header.
bool isOneMailAddress(const QString& text) {
    static const QString kSeparators = QStringLiteral(",;<>()[]\"\\:");
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@', at + 1) >= 0) {
        return false;
    }
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || kSeparators.contains(c);
    });
}

QString logInFailed() {
    return failureAnswer(kErrorLoginFailed, QStringLiteral("Log in failed."));
}

QString unknownDevice() {
    return failureAnswer(kErrorUnknownDevice, QStringLiteral("This device is not logged in."));
}

}  // namespace

QString failureAnswer(const char* code, const QString& message) {
    return QStringLiteral("Failure|") + QLatin1String(code) + QLatin1Char(kSeparator) + message;
}

QString loginClosed(std::chrono::milliseconds left) {
    const auto seconds = std::max<qint64>(std::chrono::ceil<std::chrono::seconds>(left).count(), 1);
    return failureAnswer(kErrorLoginClosed,
                         seconds == 1 ? QStringLiteral("Too many failed log-ins for this login. "
                                                       "Try again in 1 second.")
                                      : QStringLiteral("Too many failed log-ins for this login. "
                                                       "Try again in %1 seconds.")
                                            .arg(seconds));
}

QString notSharingAnswer() {
    return failureAnswer(kErrorNotSharing, QStringLiteral("You do not share this production."));
}

QString answerValue(const QHash<QString, QString>& values, const char* key) {
    return values.value(QString::fromLatin1(key));
}

// The account a request's login and password name, or the reply that refuses it.
struct SystemService::Verification {
    std::optional<StoredAccount> account;
    QString refusal;
};

SystemService::SystemService(SystemServiceOptions options, LoginClock loginClock)
    : m_options(std::move(options)),
      m_loginClock(std::move(loginClock)),
      m_clientAddress(QStringLiteral("local")) {
    if (m_options.databasePath.isEmpty()) {
        m_options.databasePath = prepareServiceDatabase(kestrin::dataFolder());
    }
    m_store = std::make_unique<AccountStore>(m_options.databasePath);
    if (m_store->isOpen()) {
        m_sharing = std::make_unique<SharingStore>(m_store->serviceDatabase());
    }
    if (!isReady()) {
        qCWarning(lcTarvoSystem) << "the service's database could not be opened";
    }
}

SystemService::~SystemService() = default;

QString SystemService::defaultDatabasePath() {
    return serviceDatabasePath(kestrin::dataFolder());
}

bool SystemService::isReady() const {
    return m_store->isOpen() && m_sharing != nullptr;
}

std::optional<BlobStoreSettings> SystemService::blobStoreSettings() const {
    return readBlobStoreSettings(serviceConfigurationPath(m_options.databasePath));
}

SystemReply SystemService::handle(const QString& path, const QByteArray& body,
                                  const QList<kestrin::TarvSOAPRequest::Header>& headers) {
    return handle(path, body, headers, QStringLiteral("local"), nullptr);
}

SystemReply SystemService::handle(const QString& path, const QByteArray& body,
                                  const QList<kestrin::TarvSOAPRequest::Header>& headers,
                                  const QString& clientAddress, PasswordWork* done) {
    const std::optional<kestrin::SoapService> service = serviceForPath(path);
    if (!service) {
        qCInfo(lcTarvoSystem) << "request refused: unknown service path";
        return {404, soapFaultReply(QStringLiteral("There is no service at this address.")),
                QStringLiteral("-"), QStringLiteral("404")};
    }
    const QByteArrayView key(m_options.scramblerKey);
    const SoapRequestReading reading = readSoapRequest(*service, body, key);
    switch (reading.status) {
        case SoapRequestReading::Status::NotRecognised:
            qCInfo(lcTarvoSystem) << "request refused:" << reading.problem;
            return {400,
                    soapFaultReply(QStringLiteral("The request could not be read: ") +
                                   reading.problem + u'.'),
                    QStringLiteral("-"), QStringLiteral("400")};
        case SoapRequestReading::Status::BadValues:
            qCInfo(lcTarvoSystem) << "request refused:" << reading.operation->name
                                  << reading.problem;
            return {200,
                    soapResultReply(*reading.operation,
                                    failureAnswer(kErrorMalformedRequest,
                                                  QStringLiteral("The request is malformed.")),
                                    key),
                    QString::fromLatin1(reading.operation->name),
                    QString::fromLatin1(kErrorMalformedRequest)};
        case SoapRequestReading::Status::Read:
            break;
    }
    Caller caller;
    for (const kestrin::TarvSOAPRequest::Header& header : headers) {
        if (header.first.compare(kestrin::TarvSOAPRequest::kCallerDeviceHeader,
                                 Qt::CaseInsensitive) == 0) {
            caller.deviceSecret = QString::fromUtf8(header.second);
        }
    }
    QMutexLocker locker(&m_mutex);
    m_clientAddress = clientAddress;
    noteDeviceTimes();
    const PasswordWork::Use use(done);
    const QString result = withServiceStatus(reading.operation->service,
                                             answer(*reading.operation, reading.values, caller));
    m_clientAddress = QStringLiteral("local");
    const QString outcome = result.section(QLatin1Char(kSeparator), 0, 0);
    return {200, soapResultReply(*reading.operation, result, key),
            QString::fromLatin1(reading.operation->name),
            outcome.compare(QLatin1String("Failure"), Qt::CaseInsensitive) == 0
                ? result.section(QLatin1Char(kSeparator), 1, 1)
                : outcome};
}

SystemReply SystemService::busyReply(const QString& path, const QByteArray& body) {
    const std::optional<kestrin::SoapService> service = serviceForPath(path);
    const QByteArrayView key(m_options.scramblerKey);
    const SoapRequestReading reading =
        service ? readSoapRequest(*service, body, key) : SoapRequestReading{};
    if (!service || reading.status == SoapRequestReading::Status::NotRecognised ||
        reading.operation == nullptr) {
        return {503, soapFaultReply(QStringLiteral("The Tarvo System is busy.")),
                QStringLiteral("-"), QStringLiteral("503")};
    }
    return {200,
            soapResultReply(*reading.operation,
                            failureAnswer(kErrorServiceBusy,
                                          QStringLiteral("The Tarvo System is busy. Try again in "
                                                         "a moment.")),
                            key),
            QString::fromLatin1(reading.operation->name), QString::fromLatin1(kErrorServiceBusy)};
}

bool SystemService::waitsOnStorage(const QString& path, const QByteArray& body) const {
    const std::optional<kestrin::SoapService> service = serviceForPath(path);
    if (!service) {
        return false;
    }
    const SoapRequestReading reading = readSoapRequest(*service, body, m_options.scramblerKey);
    // A request whose values are refused is answered at once.
    if (reading.status != SoapRequestReading::Status::Read || reading.operation == nullptr) {
        return false;
    }
    switch (reading.operation->id) {
        case SoapOperationId::checkForDataUpdates:
            return false;
        case SoapOperationId::prepareToUploadCallSheet:
        case SoapOperationId::requestMasterUpdates:
        case SoapOperationId::cleanoutContainers:
            return true;
        default:
            return SharedTransfers::answers(reading.operation->id);
    }
}

qint64 SystemService::logInNow() const {
    if (m_loginClock) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   m_loginClock().time_since_epoch())
            .count();
    }
    return QDateTime::currentMSecsSinceEpoch();
}

LogInFailures SystemService::failures() {
    return LogInFailures(m_store->serviceDatabase(), settings().logInPolicy, logInNow());
}

void SystemService::noteDeviceTimes() {
    const ServiceSettings configured = settings();
    constexpr qint64 kDay = 24LL * 3600 * 1000;
    m_store->setDeviceLifetimes({wallTime().toMSecsSinceEpoch(),
                                 configured.deviceSecretIdleDays * kDay,
                                 configured.deviceSecretLifetimeDays * kDay});
}

void SystemService::addLogInChecks(const QString& login, const QString& password,
                                   PasswordWork& work) {
    const std::optional<StoredAccount> account = m_store->accountForLogin(login);
    if (!account) {
        work.checks.append({QByteArray(), password});
        return;
    }
    work.checks.append({account->passwordHash, password});
    const QByteArray temporary = recovery().temporaryPasswordHash(account->userUUID);
    if (!temporary.isEmpty()) {
        work.checks.append({temporary, password});
    }
}

RequestPreparation SystemService::prepare(const QString& path, const QByteArray& body,
                                          const QString& clientAddress) {
    RequestPreparation prepared;
    const std::optional<kestrin::SoapService> service = serviceForPath(path);
    if (!service) {
        return prepared;
    }
    const SoapRequestReading reading =
        readSoapRequest(*service, body, QByteArrayView(m_options.scramblerKey));
    if (reading.status != SoapRequestReading::Status::Read) {
        return prepared;
    }
    const Values& values = reading.values;
    const SoapOperationId id = reading.operation->id;
    QMutexLocker locker(&m_mutex);
    if (!isReady()) {
        return prepared;
    }
    PasswordWork& work = prepared.work;
    if (checksPassword(id)) {
        const QString login = answerValue(values, kestrin::TRSOAPLogin);
        if (!mayCheckNow(clientAddress, login, answerValue(values, kestrin::TRSOAPDeviceID),
                         prepared)) {
            return prepared;
        }
        addLogInChecks(login, answerValue(values, kestrin::TRSOAPPassword), work);
        if (id == SoapOperationId::updateTarvoSystemAccountInfo) {
            for (const char* secret :
                 {kestrin::TRSOAPNewPassword, kestrin::TRSOAPSecretHintResponse}) {
                if (!answerValue(values, secret).isEmpty()) {
                    work.hashes.append({answerValue(values, secret), QByteArray()});
                }
            }
        }
    } else if (id == SoapOperationId::addTarvoSystemAccount) {
        for (const char* secret : {kestrin::TRSOAPPassword, kestrin::TRSOAPSecretHintResponse}) {
            if (!answerValue(values, secret).isEmpty()) {
                work.hashes.append({answerValue(values, secret), QByteArray()});
            }
        }
    } else if (id == SoapOperationId::userForgotPassword) {
        const std::optional<StoredAccount> account =
            m_store->accountForLogin(answerValue(values, kestrin::TRTarvoSystemUserName));
        const QString answer = answerValue(values, kestrin::TRTarvoSystemSecretAnswer);
        work.checks.append({account ? account->secretAnswerHash : QByteArray(), answer});
    }
    return prepared;
}

RequestPreparation SystemService::prepareLogIn(const QString& login, const QString& password,
                                               const QString& clientAddress) {
    RequestPreparation prepared;
    QMutexLocker locker(&m_mutex);
    if (!isReady()) {
        return prepared;
    }
    if (mayCheckNow(clientAddress, login, QString(), prepared)) {
        addLogInChecks(login, password, prepared.work);
    }
    return prepared;
}

bool SystemService::mayCheckNow(const QString& clientAddress, const QString& login,
                                const QString& deviceSecret, RequestPreparation& prepared) {
    const LogInTurn turn =
        failures().takeTurn(clientAddress, loginKey(login), isDeviceOfLogin(login, deviceSecret));
    // A client waits out its own failures, and the turn it booked at a login under attack when
    // that comes soon enough to answer within the application's time; a try that booked none, or
    // one later, is refused at once, unchecked, with the time to wait (its booking holds).
    if (!turn.loginsTurn || (turn.booked && turn.wait <= kLongestHeldTurn)) {
        prepared.wait = turn.wait;
    }
    return turn.wait.count() == 0;
}

bool SystemService::isDeviceOfLogin(const QString& login, const QString& deviceSecret) {
    if (deviceSecret.isEmpty()) {
        return false;
    }
    const std::optional<StoredAccount> account = m_store->accountForLogin(login);
    noteDeviceTimes();
    return account && m_store->isDeviceOfUser(account->userUUID, deviceSecret);
}

qint64 SystemService::removeExpiredDeviceSecrets() {
    QMutexLocker locker(&m_mutex);
    if (!isReady()) {
        return -1;
    }
    noteDeviceTimes();
    return m_store->removeExpiredDevices();
}

bool SystemService::setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                                     qint64 status) {
    QMutexLocker locker(&m_mutex);
    return m_store->setSharingStatus(productionUUID, participantUUID, status);
}

bool SystemService::acceptInvitation(const QString& productionUUID, const QString& participantText,
                                     const QString& userUUID) {
    QMutexLocker locker(&m_mutex);
    return isReady() && m_sharing->accept(productionUUID, participantText, userUUID);
}

InvitationView SystemService::viewOf(const InvitationCode& code) {
    InvitationView view;
    view.state = code.state;
    if (code.state == InvitationCode::State::Unknown) {
        return view;
    }
    const std::optional<Invitation> invited =
        m_sharing->openInvitation(code.productionUUID, code.participantUUID);
    // A removed participant's code lapsed with the removal.
    if (!invited) {
        view.state = InvitationCode::State::Expired;
        return view;
    }
    view.productionName = invited->productionName;
    view.inviteeName = (invited->firstName + u' ' + invited->lastName).trimmed();
    if (const std::optional<StoredAccount> inviter =
            m_store->accountForUserUUID(code.inviterUserUUID)) {
        view.inviterName = (inviter->firstName + u' ' + inviter->lastName).trimmed();
        if (view.inviterName.isEmpty()) {
            view.inviterName = inviter->login;
        }
    }
    return view;
}

InvitationView SystemService::invitation(const QString& code) {
    QMutexLocker locker(&m_mutex);
    if (!isReady()) {
        return {};
    }
    return viewOf(InvitationCodes(m_store->serviceDatabase()).find(code, wallTime()));
}

InvitationAcceptance SystemService::acceptAs(const QString& code, const QString& userUUID) {
    InvitationCodes codes(m_store->serviceDatabase());
    const InvitationCode found = codes.find(code, wallTime());
    InvitationAcceptance acceptance;
    acceptance.invitation = viewOf(found);
    if (acceptance.invitation.state != InvitationCode::State::Open) {
        acceptance.outcome = InvitationAcceptance::Outcome::NotOpen;
        return acceptance;
    }
    // The code is taken first, so that of two servers answering the same code at once only one
    // records the acceptance.
    if (!codes.use(code, userUUID, wallTime())) {
        acceptance.outcome = InvitationAcceptance::Outcome::NotOpen;
        acceptance.invitation.state = InvitationCode::State::Used;
        return acceptance;
    }
    if (!m_sharing->accept(found.productionUUID, found.participantUUID, userUUID)) {
        codes.reopen(code);
        acceptance.message = QStringLiteral("The acceptance could not be recorded.");
        return acceptance;
    }
    qCInfo(lcTarvoSystem) << "an invitation was accepted";
    acceptance.outcome = InvitationAcceptance::Outcome::Accepted;
    acceptance.invitation.state = InvitationCode::State::Used;
    return acceptance;
}

namespace {

InvitationAcceptance refusedAcceptance(const QString& answer, InvitationView view) {
    InvitationAcceptance refused;
    refused.outcome = InvitationAcceptance::Outcome::Refused;
    refused.message = answer.section(QLatin1Char(kSeparator), 2);
    refused.invitation = std::move(view);
    return refused;
}

}  // namespace

std::optional<InvitationAcceptance> SystemService::unlessOpen(const QString& code,
                                                              InvitationView* open) {
    if (!isReady()) {
        return InvitationAcceptance{};
    }
    *open = viewOf(InvitationCodes(m_store->serviceDatabase()).find(code, wallTime()));
    if (open->state != InvitationCode::State::Open) {
        return InvitationAcceptance{InvitationAcceptance::Outcome::NotOpen, QString(), *open};
    }
    return std::nullopt;
}

InvitationAcceptance SystemService::acceptWithLogIn(const QString& code, const QString& login,
                                                    const QString& password,
                                                    const QString& clientAddress) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    // An unknown or used code asks for no password.
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    m_clientAddress = clientAddress;
    const Verification verified =
        verifiedAccount({{QString::fromLatin1(kestrin::TRSOAPLogin), login},
                         {QString::fromLatin1(kestrin::TRSOAPPassword), password}});
    m_clientAddress = QStringLiteral("local");
    if (!verified.account) {
        return refusedAcceptance(verified.refusal, view);
    }
    return acceptAs(code, verified.account->userUUID);
}

InvitationAcceptance SystemService::acceptWithNewAccount(const QString& code,
                                                         const Values& accountValues) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    const QString added = addAccount(accountValues);
    if (!added.startsWith(QLatin1String("SUCCESS"))) {
        return refusedAcceptance(added, view);
    }
    const QString user = added.section(QLatin1Char(kSeparator), 1, 1);
    // The account's first device is the page's, which keeps none.
    m_store->removeDevice(user, added.section(QLatin1Char(kSeparator), 2, 2));
    return acceptAs(code, user);
}

InvitationAcceptance SystemService::acceptForLogin(const QString& code, const QString& login) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    const std::optional<StoredAccount> account = m_store->accountForLogin(login);
    if (!account) {
        return {InvitationAcceptance::Outcome::Refused, QStringLiteral("There is no such account."),
                view};
    }
    return acceptAs(code, account->userUUID);
}

bool SystemService::noteContactDataChanged(const QString& userUUID) {
    QMutexLocker locker(&m_mutex);
    return isReady() && m_sharing->contactChanged(userUUID);
}

void SystemService::setClock(WallClock clock) {
    QMutexLocker locker(&m_mutex);
    m_clock = std::move(clock);
}

void SystemService::setServerAddress(const QString& address) {
    QMutexLocker locker(&m_mutex);
    m_serverAddress = address;
}

QDateTime SystemService::wallTime() const {
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

ServiceSettings SystemService::configuredSettings() const {
    return settings();
}

ServiceSettings SystemService::settings() const {
    return readServiceSettings(serviceConfigurationPath(m_options.databasePath));
}

MailOutbox SystemService::outbox() const {
    return MailOutbox(MailOutbox::folderFor(m_options.databasePath), wallTime(),
                      settings().mailCommand);
}

AccountRecovery SystemService::recovery() {
    return AccountRecovery(*m_store, failures(), m_clientAddress,
                           AccountRecovery::outboxFolder(m_options.databasePath), wallTime(),
                           settings().mailCommand);
}

QString SystemService::answer(const kestrin::SoapOperation& operation, const Values& values,
                              const Caller& caller) {
    if (!isReady()) {
        return failureAnswer(kErrorServiceFailure, QStringLiteral("The service is not available."));
    }
    if (SharedTransfers::answers(operation.id)) {
        return sharedTransfer(operation.id, values, caller);
    }
    switch (operation.id) {
        case SoapOperationId::validateLogin:
            return validateLogin(values);
        case SoapOperationId::addTarvoSystemAccount:
            return addAccount(values);
        case SoapOperationId::getTarvoSystemAccountInfo:
            return accountInfo(values);
        case SoapOperationId::logout:
            return logout(values, caller);
        case SoapOperationId::checkForAppUpdates:
            return checkForAppUpdates(values);
        case SoapOperationId::checkParticipantDataSharingStatus:
            return sharingStatus(values, caller);
        case SoapOperationId::inviteParticipant:
            return inviteParticipant(values, caller);
        case SoapOperationId::checkForAcceptedInvitations:
            return acceptedInvitations(values, caller);
        case SoapOperationId::checkForUpdatedContactInfo:
            return updatedContacts(values, caller);
        case SoapOperationId::updateAcceptedInvitations:
            return acceptancesReported(values, caller);
        case SoapOperationId::removeParticipantFromDataSharing:
            return removeFromSharing(values, caller);
        case SoapOperationId::updateDataSharingParticipantName:
            return renameSharingParticipant(values, caller);
        case SoapOperationId::removeProjectFromDataSharing:
            return cancelSharing(values);
        case SoapOperationId::prepareToUploadCallSheet:
            return prepareCallSheetUpload(values);
        case SoapOperationId::callSheetUploaded:
            return callSheetUploaded(values, caller);
        case SoapOperationId::registerFileCreator:
            return ProductionRegistrationAnswers(*m_sharing, m_store->serviceDatabase())
                .registerFileCreator(values, callerOf(values, caller));
        case SoapOperationId::updateProjectLastScheduledDate:
            return ProductionRegistrationAnswers(*m_sharing, m_store->serviceDatabase())
                .updateLastScheduledDate(values, callerOf(values, caller));
        case SoapOperationId::updateTarvoSystemAccountInfo:
            return updateAccount(values, caller);
        case SoapOperationId::getTarvoSystemUserHint:
            return recovery().secretQuestion(values);
        case SoapOperationId::userForgotPassword:
            return recovery().forgotPassword(values);
        case SoapOperationId::sendNotification:
            return answerSendNotification(values, callerOf(values, caller), *m_sharing, outbox());
        case SoapOperationId::getProjectsList:
            return ProjectListAnswers(*m_sharing)
                .list(values, callerOf(values, caller), QByteArrayView(m_options.scramblerKey));
        case SoapOperationId::checkForMasterDataUpdates:
            return MasterDataAnswers(m_store->serviceDatabase())
                .check(values, callerOf(values, caller));
        case SoapOperationId::requestMasterUpdates:
            return MasterDataAnswers(m_store->serviceDatabase())
                .request(values, callerOf(values, caller), blobStoreSettings());
        case SoapOperationId::cleanoutContainers:
            return MasterDataAnswers(m_store->serviceDatabase())
                .cleanOut(blobStoreSettings(), wallTime());
        default:
            return failureAnswer(
                kErrorUnsupportedOperation,
                QStringLiteral("The local Tarvo System does not offer this operation."));
    }
}

SystemService::Verification SystemService::verifiedAccount(const Values& values) {
    const QString login = answerValue(values, kestrin::TRSOAPLogin);
    const QString key = loginKey(login);
    LogInFailures failed = failures();
    // A try while its client waits is not checked. A server asked before its password work was
    // done (prepare), so a result of that work is taken as it came.
    const PasswordWork* work = PasswordWork::inUse();
    const bool checkedBefore = work != nullptr && work->done;
    if (const std::chrono::milliseconds left =
            checkedBefore ? std::chrono::milliseconds{0}
                          : failed
                                .takeTurn(m_clientAddress, key,
                                          isDeviceOfLogin(
                                              login, answerValue(values, kestrin::TRSOAPDeviceID)))
                                .wait;
        left.count() > 0) {
        qCInfo(lcTarvoSystem).nospace()
            << "a log-in was refused unchecked: its client waits " << left.count() << " ms more";
        return {std::nullopt, loginClosed(left)};
    }
    const QString password = answerValue(values, kestrin::TRSOAPPassword);
    std::optional<StoredAccount> account = m_store->accountForLogin(login);
    bool verified = false;
    if (account) {
        verified = PasswordHasher::verify(account->passwordHash, password) ||
                   recovery().acceptsTemporaryPassword(account->userUUID, password);
    } else {
        PasswordHasher::verifyAgainstNothing(password);
    }
    if (!verified) {
        failed.noteFailure(m_clientAddress, key);
        return {std::nullopt, logInFailed()};
    }
    failed.noteSuccess(m_clientAddress, key);
    return {std::move(account), QString()};
}

QString SystemService::sharedTransfer(SoapOperationId id, const Values& values,
                                      const Caller& caller) {
    QString user;
    if (checksPassword(id)) {
        const Verification verified = verifiedAccount(values);
        if (!verified.account) {
            return verified.refusal;
        }
        user = verified.account->userUUID;
    } else {
        user = callerOf(values, caller);
        if (user.isEmpty()) {
            return unknownDevice();
        }
    }
    return SharedTransfers(*m_sharing, m_store->serviceDatabase(), blobStoreSettings(), wallTime())
        .answer(id, values, user);
}

// SUCCESS|user UUID|device ID|login
QString SystemService::validateLogin(const Values& values) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    const StoredAccount& account = *verified.account;
    const QString deviceID =
        m_store->registerDevice(account.userUUID, answerValue(values, kestrin::TRSOAPDeviceID));
    if (deviceID.isEmpty()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The device could not be registered."));
    }
    return success({account.userUUID, deviceID, account.login});
}

// SUCCESS|user UUID|device ID
QString SystemService::addAccount(const Values& values) {
    if (const std::optional<QString> refusal = separatorRefusal(values)) {
        return *refusal;
    }
    StoredAccount account;
    account.login = normalisedLogin(answerValue(values, kestrin::TRSOAPLogin));
    const QString password = answerValue(values, kestrin::TRSOAPPassword);
    if (account.login.size() < kMinimumLoginLength) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The username must be at least four characters."));
    }
    if (password.size() < kMinimumPasswordLength) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The password must be at least six characters."));
    }
    account.userUUID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    account.passwordHash = PasswordHasher::hash(password);
    const QString answerText = answerValue(values, kestrin::TRSOAPSecretHintResponse);
    account.secretAnswerHash =
        answerText.isEmpty() ? QByteArray() : PasswordHasher::hash(answerText);
    if (account.passwordHash.isEmpty() ||
        (!answerText.isEmpty() && account.secretAnswerHash.isEmpty())) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The account could not be created."));
    }
    readAccountDetails(values, account);

    switch (m_store->insertAccount(account)) {
        case AccountStore::InsertResult::Inserted:
            break;
        case AccountStore::InsertResult::LoginTaken:
            return failureAnswer(kErrorLoginTaken, QStringLiteral("The username already exists."));
        case AccountStore::InsertResult::EmailTaken:
            return failureAnswer(
                kErrorEmailTaken,
                QStringLiteral("An account with that email address already exists."));
        case AccountStore::InsertResult::Failed:
            return failureAnswer(kErrorServiceFailure,
                                 QStringLiteral("The account could not be created."));
    }
    const QString deviceID = m_store->registerDevice(account.userUUID, QString());
    if (deviceID.isEmpty()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The device could not be registered."));
    }
    return success({account.userUUID, deviceID});
}

// SUCCESS|user UUID|login|(empty)|first|last|phone|e-mail|address 1|address 2|address 3|city|
// state|postal code|country UUID|method|hint|(secret word: never sent back)|name for signature|
// font|size
QString SystemService::accountInfo(const Values& values) {
    Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    std::optional<StoredAccount>& account = verified.account;
    // Another account is answered only to a caller sharing a production with it, and without its
    // login and hint.
    const QString userUUID = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID);
    const bool own =
        userUUID.isEmpty() || userUUID.compare(account->userUUID, Qt::CaseInsensitive) == 0;
    if (!own) {
        const std::optional<StoredAccount> other = m_store->accountForUserUUID(userUUID);
        // Refused as a failed log-in, so an answer tells nothing of the account.
        if (!other || !m_sharing->shareAProduction(account->userUUID, other->userUUID)) {
            return logInFailed();
        }
        StoredAccount shown = *other;
        shown.login.clear();
        shown.secretHint.clear();
        account = shown;
    }
    return success({account->userUUID,
                    account->login,
                    QString(),
                    account->firstName,
                    account->lastName,
                    account->phone,
                    account->emailAddress,
                    account->address1,
                    account->address2,
                    account->address3,
                    account->city,
                    account->state,
                    account->postalCode,
                    account->masterCountryUUID,
                    account->dataMethod,
                    account->secretHint,
                    QString(),
                    account->nameForSignature,
                    account->signatureFontName,
                    account->signatureFontSize});
}

// SUCCESS
QString SystemService::logout(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty() || !m_store->removeDevice(user, caller.deviceSecret)) {
        return unknownDevice();
    }
    return success();
}

// SUCCESS|latest version
QString SystemService::checkForAppUpdates(const Values& values) {
    if (answerValue(values, kestrin::OSKELARProduct)
            .compare(QLatin1String("TARVO"), Qt::CaseInsensitive) != 0) {
        return failureAnswer(kErrorNoVersion,
                             QStringLiteral("No version is known for this product."));
    }
    QString version = m_options.latestApplicationVersion;
    if (version.isEmpty()) {
        version = settings().currentApplicationVersion;
    }
    if (version.isEmpty()) {
        version = QString::fromLatin1(kestrin::kTarvoVersion);
    }
    return success({version});
}

// SUCCESS|data-sharing status
QString SystemService::sharingStatus(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDevice();
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString participant = answerValue(values, kestrin::TRSOAPParticipantUUID);
    // The participant's own account learns that it was removed, so it may ask after removal too.
    if (!m_sharing->isMember(production, user) &&
        !m_sharing->isParticipantAccount(production, participant, user, true)) {
        return notSharingAnswer();
    }
    const std::optional<qint64> status = m_store->sharingStatus(production, participant);
    if (!status) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    return success({QString::number(*status)});
}

QString SystemService::callerOf(const Values& values, const Caller& caller) {
    const QString user = m_store->userOfDevice(caller.deviceSecret);
    const QString named = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID);
    return named.isEmpty() || named.compare(user, Qt::CaseInsensitive) == 0 ? user : QString();
}

std::optional<QString> SystemService::refuseUnlessLiveParticipant(const Values& values,
                                                                  const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDevice();
    }
    if (!m_sharing->isMember(answerValue(values, kestrin::TRSOAPProductionUUID), user)) {
        return notSharingAnswer();
    }
    return std::nullopt;
}

// SUCCESS, or Failure|-60041 for someone who shares the data already
QString SystemService::inviteParticipant(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDevice();
    }
    Invitation invitation;
    invitation.productionUUID = answerValue(values, kestrin::TRSOAPProductionUUID);
    invitation.productionName = answerValue(values, kestrin::TRSOAPProductionName);
    invitation.participantUUID = answerValue(values, kestrin::TRSOAPParticipantUUID);
    invitation.inviterUserUUID = user;
    invitation.firstName = answerValue(values, kestrin::TRSOAPFirstName);
    invitation.lastName = answerValue(values, kestrin::TRSOAPLastName);
    invitation.emailAddress = answerValue(values, kestrin::TRSOAPEmailAddress).trimmed();
    invitation.title = answerValue(values, kestrin::TRSOAPParticipantTitle);
    if (invitation.productionUUID.isEmpty() || invitation.participantUUID.isEmpty() ||
        invitation.participantUUID.contains(QLatin1Char(kSeparator))) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The invitation names no participant."));
    }
    if (invitation.emailAddress.isEmpty()) {
        return failureAnswer(kErrorMissingEmailAddress,
                             QStringLiteral("The participant has no e-mail address to invite."));
    }
    // The address is the mail's one recipient: a list, or a name with an address, would mail
    // others than the invitee.
    if (!isOneMailAddress(invitation.emailAddress)) {
        return failureAnswer(
            kErrorMissingEmailAddress,
            QStringLiteral("The participant's e-mail address is not one address."));
    }
    m_sharing->claim(invitation.productionUUID, user);
    if (!m_sharing->mayManage(invitation.productionUUID, invitation.participantUUID, user)) {
        return notSharingAnswer();
    }
    switch (m_sharing->invite(invitation)) {
        case SharingStore::InviteResult::Invited:
            if (!mailInvitation(invitation)) {
                return failureAnswer(kErrorServiceFailure,
                                     QStringLiteral("The invitation mail could not be sent."));
            }
            return success();
        case SharingStore::InviteResult::AlreadySharing:
            return failureAnswer(kErrorAlreadySharing,
                                 QStringLiteral("This participant shares the data already."));
        case SharingStore::InviteResult::Failed:
            break;
    }
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The invitation could not be stored."));
}

bool SystemService::mailInvitation(const Invitation& invitation) {
    const ServiceSettings configured = settings();
    const QString code =
        InvitationCodes(m_store->serviceDatabase())
            .issue(invitation.productionUUID, invitation.participantUUID,
                   invitation.inviterUserUUID, configured.invitationValidDays, wallTime());
    if (code.isEmpty()) {
        return false;
    }
    InvitationCode issued;
    issued.state = InvitationCode::State::Open;
    issued.productionUUID = invitation.productionUUID;
    issued.participantUUID = invitation.participantUUID;
    issued.inviterUserUUID = invitation.inviterUserUUID;
    const InvitationView view = viewOf(issued);
    const QString production =
        view.productionName.isEmpty() ? QStringLiteral("a production") : view.productionName;
    const QString inviter =
        view.inviterName.isEmpty() ? QStringLiteral("A Tarvo user") : view.inviterName;
    const QString page =
        configured.publicAddress.isEmpty() ? m_serverAddress : configured.publicAddress;
    const QString expires = wallTime()
                                .toUTC()
                                .addDays(configured.invitationValidDays)
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString body = QStringLiteral(
                       "Hello %1,\n\n%2 invites you to share the production \"%3\" "
                       "through the Tarvo System.\n\n")
                       .arg(view.inviteeName.isEmpty() ? invitation.emailAddress : view.inviteeName,
                            inviter, production);
    if (!page.isEmpty()) {
        body += QStringLiteral(
                    "To accept, open this link in your web browser, then log in with "
                    "your Tarvo System account or create one:\n\n%1%2?code=%3\n\n")
                    .arg(page, QLatin1String(kInvitationPagePath), code);
    } else {
        body += QStringLiteral(
                    "To accept, ask the administrator of your Tarvo System to run:\n\n"
                    "tarvo-system-server accept-invitation --code %1 --user "
                    "<your Tarvo System login>\n\n")
                    .arg(code);
    }
    body += QStringLiteral(
                "The invitation can be accepted once, until %1 (UTC). Then open Tarvo, "
                "log in with the same account and download the production from My "
                "Productions once %2 has sent you a copy.\n")
                .arg(expires, inviter);
    return outbox().send(invitation.emailAddress,
                         QStringLiteral("Invitation to share \"%1\" in Tarvo").arg(production),
                         body);
}

// SUCCESS|participant|account|participant|account...; SUCCESS| for none
QString SystemService::acceptedInvitations(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const std::optional<QStringList> pairs = m_sharing->acceptedSince(
        production, answerValue(values, kestrin::TRSOAPLastAcceptedInvitationsUTCDate));
    if (!pairs) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The invitations could not be read."));
    }
    return success(pairs->isEmpty() ? QStringList{QString()} : *pairs);
}

// SUCCESS|account|account...; SUCCESS| for none
QString SystemService::updatedContacts(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const std::optional<QStringList> accounts = m_sharing->contactChangesSince(
        production, answerValue(values, kestrin::TRSOAPLastContactInfoUpdateUTCDate));
    if (!accounts) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The accounts could not be read."));
    }
    return success(accounts->isEmpty() ? QStringList{QString()} : *accounts);
}

QString SystemService::acceptancesReported(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    return success();
}

std::optional<QString> SystemService::refuseParticipantChange(const Values& values,
                                                              const Caller& caller) {
    const QString user = callerOf(values, caller);
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString participant = answerValue(values, kestrin::TRSOAPParticipantUUID);
    if (user.isEmpty()) {
        return unknownDevice();
    }
    // A non-member hears the same whether the participant exists or not.
    if (!m_sharing->isMember(production, user) &&
        !m_sharing->isParticipantAccount(production, participant, user, true)) {
        return notSharingAnswer();
    }
    if (!m_sharing->hasInvitation(production, participant)) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    if (!m_sharing->mayManage(production, participant, user)) {
        return notSharingAnswer();
    }
    return std::nullopt;
}

// SUCCESS, or Failure|code|reason
QString SystemService::removeFromSharing(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseParticipantChange(values, caller)) {
        return *refusal;
    }
    const std::optional<SharingStore::Removal> removal =
        SharingStore::removalForOption(answerValue(values, kestrin::TRSOAPRemoveDataSharingOption));
    if (!removal) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The removal option must be 0, 1, 6 or 7."));
    }
    switch (m_sharing->remove(answerValue(values, kestrin::TRSOAPProductionUUID),
                              answerValue(values, kestrin::TRSOAPParticipantUUID), *removal)) {
        case SharingStore::RemoveResult::Removed:
            InvitationCodes(m_store->serviceDatabase())
                .lapse(answerValue(values, kestrin::TRSOAPProductionUUID),
                       answerValue(values, kestrin::TRSOAPParticipantUUID), wallTime());
            return success();
        case SharingStore::RemoveResult::Unknown:
            return failureAnswer(
                kErrorNoSharingRecord,
                QStringLiteral("This participant does not share this production."));
        case SharingStore::RemoveResult::Failed:
            break;
    }
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The participant could not be removed."));
}

// SUCCESS
QString SystemService::renameSharingParticipant(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseParticipantChange(values, caller)) {
        return *refusal;
    }
    if (!m_sharing->rename(answerValue(values, kestrin::TRSOAPProductionUUID),
                           answerValue(values, kestrin::TRSOAPParticipantUUID),
                           answerValue(values, kestrin::TRSOAPFirstName),
                           answerValue(values, kestrin::TRSOAPLastName),
                           answerValue(values, kestrin::TRSOAPEmailAddress))) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    return success();
}

// SUCCESS. Only the production's creator (its owner) cancels its data sharing.
QString SystemService::cancelSharing(const Values& values) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString owner = m_sharing->owner(production);
    if (owner.isEmpty() || owner != verified.account->userUUID) {
        return notSharingAnswer();
    }
    if (!m_sharing->endSharing(production)) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The data sharing could not be cancelled."));
    }
    InvitationCodes(m_store->serviceDatabase()).lapse(production, QString(), wallTime());
    return success();
}

// SUCCESS|container address and signature|held attachments
QString SystemService::prepareCallSheetUpload(const Values& values) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    const QString& user = verified.account->userUUID;
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    m_sharing->claim(production, user);
    if (!m_sharing->isMember(production, user)) {
        return notSharingAnswer();
    }
    return CallSheetUploadAnswers(*m_sharing, m_store->serviceDatabase())
        .prepare(values, user, blobStoreSettings());
}

// SUCCESS; a new password ends the other devices' log-ins.
QString SystemService::updateAccount(const Values& values, const Caller& caller) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    AccountRecovery recovering = recovery();
    return AccountUpdateAnswers(*m_store, recovering)
        .update(*verified.account, values, caller.deviceSecret);
}

// Success. The uploader's device names it, as for every request without a password.
QString SystemService::callSheetUploaded(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDevice();
    }
    return CallSheetUploadAnswers(*m_sharing, m_store->serviceDatabase()).uploaded(values, user);
}

}  // namespace tarvo::system
