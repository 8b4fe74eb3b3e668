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
#include <algorithm>
#include <chrono>

#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/standard_folders.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/call_sheet_upload_answers.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/notification_answers.h"
#include "tarvo-system/production_registration_answers.h"
#include "tarvo-system/project_list_answers.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database_place.h"
#include "tarvo-system/shared_transfers.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/soap_reply_writer.h"
#include "tarvo-system/soap_request_reader.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service_shared.h"

namespace tarvo::system {

using kestrin::SoapOperationId;

QString failureAnswer(const char* code, const QString& message) {
    return QStringLiteral("Failure|") + QLatin1String(code) + QLatin1Char(kAnswerSeparator) +
           message;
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

QString successAnswer(const QStringList& fields) {
    return (QStringList{QStringLiteral("SUCCESS")} + fields).join(QLatin1Char(kAnswerSeparator));
}

QString logInFailedAnswer() {
    return failureAnswer(kErrorLoginFailed, QStringLiteral("Log in failed."));
}

QString unknownDeviceAnswer() {
    return failureAnswer(kErrorUnknownDevice, QStringLiteral("This device is not logged in."));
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
    const QString outcome = result.section(QLatin1Char(kAnswerSeparator), 0, 0);
    return {200, soapResultReply(*reading.operation, result, key),
            QString::fromLatin1(reading.operation->name),
            outcome.compare(QLatin1String("Failure"), Qt::CaseInsensitive) == 0
                ? result.section(QLatin1Char(kAnswerSeparator), 1, 1)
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
            return unknownDeviceAnswer();
        }
    }
    return SharedTransfers(*m_sharing, m_store->serviceDatabase(), blobStoreSettings(), wallTime())
        .answer(id, values, user);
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
        return unknownDeviceAnswer();
    }
    if (!m_sharing->isMember(answerValue(values, kestrin::TRSOAPProductionUUID), user)) {
        return notSharingAnswer();
    }
    return std::nullopt;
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

// Success. The uploader's device names it, as for every request without a password.
QString SystemService::callSheetUploaded(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDeviceAnswer();
    }
    return CallSheetUploadAnswers(*m_sharing, m_store->serviceDatabase()).uploaded(values, user);
}

}  // namespace tarvo::system
