// Account operations over a ServiceTransport: build with the kestrin builders, send, then read
// the result element, unscramble it and split it at "|".

#include "app/service_client/account_client.h"

#include <QMetaObject>
#include <algorithm>

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"

namespace tarvo {

namespace {

using kestrin::SoapOperationId;

// How the first field decides the outcome. Account replies name SUCCESS or FAILURE in field 0
// (any case); the update and sharing checks treat any "Failure" in the text as a refusal and need
// field 1.
// The data-sharing operations answer "Success" or "Failure": a result holding "Failure" anywhere is
// a refusal, and only a "Success" in field 0 is a success.
enum class StatusRule { AccountStatus, CheckValue, SharingStatus };

ServiceResult noReply(QString message) {
    ServiceResult result;
    result.outcome = ServiceOutcome::NoReply;
    result.errorMessage = std::move(message);
    return result;
}

// The service answered, but not with anything the caller can use.
ServiceResult answeredUnreadably(QString message) {
    ServiceResult result = noReply(std::move(message));
    result.reachedService = true;
    return result;
}

ServiceResult readResult(const ServiceReply& reply, SoapOperationId id, QByteArrayView key,
                         StatusRule rule) {
    if (!reply.ok) {
        ServiceResult result =
            noReply(reply.errorMessage.isEmpty() ? QStringLiteral("no reply from the service")
                                                 : reply.errorMessage);
        // An HTTP status means the service was there and answered with an error.
        result.reachedService = reply.httpStatus != 0;
        return result;
    }
    const QString tag =
        QLatin1String(kestrin::soapOperation(id).element) + QStringLiteral("Result");
    const QString value = kestrin::valueForTag(QString::fromUtf8(reply.body), tag).trimmed();
    if (value.isEmpty()) {
        return answeredUnreadably(QStringLiteral("the reply holds no result"));
    }
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(value, key, &ok);
    if (!ok) {
        return answeredUnreadably(QStringLiteral("the reply's result cannot be read"));
    }

    ServiceResult result;
    result.reachedService = true;
    result.fields = text.split(QLatin1Char('|'));
    const QString status = result.fields.value(0).toUpper();
    const bool failed =
        status == QLatin1String("FAILURE") ||
        (rule != StatusRule::AccountStatus && text.contains(QLatin1String("Failure")));
    if (failed) {
        result.outcome = ServiceOutcome::Failure;
        result.errorCode = result.fields.value(1);
        // The rest is the service's words, which may hold the separator themselves.
        result.errorMessage = result.fields.mid(2).join(QLatin1Char('|'));
        return result;
    }
    if (rule != StatusRule::CheckValue && status != QLatin1String("SUCCESS")) {
        ServiceResult unknown = answeredUnreadably(QStringLiteral("the reply's status is unknown"));
        unknown.fields = result.fields;
        return unknown;
    }
    if (rule == StatusRule::CheckValue && result.fields.size() < 2) {
        result.outcome = ServiceOutcome::Failure;
        result.errorMessage = QStringLiteral("the reply carries no value");
        return result;
    }
    result.outcome = ServiceOutcome::Success;
    return result;
}

// The reply of an account operation that answers SUCCESS or FAILURE alone.
template <SoapOperationId id>
ServiceResult readStatusReply(const ServiceReply& reply, QByteArrayView key) {
    return readResult(reply, id, key, StatusRule::AccountStatus);
}

// A success that lacks fields the caller needs is an unreadable reply.
template <typename Result>
bool requireFields(Result& result, qsizetype count) {
    if (result.outcome == ServiceOutcome::Success && result.fields.size() < count) {
        result.outcome = ServiceOutcome::NoReply;
        result.errorMessage = QStringLiteral("the reply is incomplete");
        return false;
    }
    return result.outcome == ServiceOutcome::Success;
}

template <typename Result>
Result withBase(const ServiceResult& base) {
    Result result;
    static_cast<ServiceResult&>(result) = base;
    return result;
}

// The log-in and account-creation replies: SUCCESS|user UUID|device ID; a success without a
// user is unreadable.
template <typename Result>
Result readUserAndDevice(const ServiceReply& reply, SoapOperationId id, QByteArrayView key) {
    Result result = withBase<Result>(readResult(reply, id, key, StatusRule::AccountStatus));
    if (requireFields(result, 3)) {
        result.userUUID = result.fields.at(1);
        result.deviceID = result.fields.at(2);
        if (result.userUUID.isEmpty()) {
            result.outcome = ServiceOutcome::NoReply;
            result.errorMessage = QStringLiteral("the reply names no user");
        }
    }
    return result;
}

template <typename Result>
void deliverLater(QObject* context, std::function<void(const Result&)> completion, Result result) {
    if (context == nullptr || !completion) {
        return;
    }
    QMetaObject::invokeMethod(
        context, [completion = std::move(completion), result] { completion(result); },
        Qt::QueuedConnection);
}

template <typename Result>
using ReplyReader = Result (*)(const ServiceReply& reply, QByteArrayView scramblerKey);

// Sends `request` and reads its reply; without a request, the failure `unsent`.
template <typename Result>
Result exchange(ServiceTransport& transport, const std::optional<kestrin::TarvSOAPRequest>& request,
                const char* unsent, ReplyReader<Result> read) {
    if (!request) {
        return withBase<Result>(noReply(QString::fromLatin1(unsent)));
    }
    return read(transport.send(*request), transport.configuration().scramblerKey);
}

// The same without blocking: the result reaches `completion` later, on `context`'s thread.
template <typename Result>
void exchangeLater(ServiceTransport& transport,
                   const std::optional<kestrin::TarvSOAPRequest>& request, const char* unsent,
                   ReplyReader<Result> read, QObject* context,
                   std::function<void(const Result&)> completion) {
    if (!request) {
        deliverLater(context, std::move(completion),
                     withBase<Result>(noReply(QString::fromLatin1(unsent))));
        return;
    }
    transport.sendAsync(*request, context,
                        [key = transport.configuration().scramblerKey, read,
                         completion = std::move(completion)](const ServiceReply& reply) {
                            if (completion) {
                                completion(read(reply, key));
                            }
                        });
}

// The request values of the account form, shared by creation and update.
kestrin::RequestDictionary accountValues(const AccountDetails& account) {
    return {
        {kestrin::keyText(kestrin::TRSOAPLogin), account.login},
        {kestrin::keyText(kestrin::TRSOAPPassword), account.password},
        {kestrin::keyText(kestrin::TRSOAPFirstName), account.firstName},
        {kestrin::keyText(kestrin::TRSOAPLastName), account.lastName},
        {kestrin::keyText(kestrin::TRSOAPPhone), account.phone},
        {kestrin::keyText(kestrin::TRSOAPEmailAddress), account.email},
        {kestrin::keyText(kestrin::TRSOAPAddress1), account.address1},
        {kestrin::keyText(kestrin::TRSOAPAddress2), account.address2},
        {kestrin::keyText(kestrin::TRSOAPAddress3), account.address3},
        {kestrin::keyText(kestrin::TRSOAPCity), account.city},
        {kestrin::keyText(kestrin::TRSOAPState), account.state},
        {kestrin::keyText(kestrin::TRSOAPPostalCode), account.postalCode},
        {kestrin::keyText(kestrin::TRSOAPMasterCountryUUID), account.masterCountryUUID},
        {kestrin::keyText(kestrin::TRSOAPDataMethod), account.dataMethod},
        {kestrin::keyText(kestrin::TRSOAPSecretHint), account.secretHint},
        {kestrin::keyText(kestrin::TRSOAPSecretHintResponse), account.secretAnswer},
        {kestrin::keyText(kestrin::TRSOAPNameForSignature), account.nameForSignature},
        {kestrin::keyText(kestrin::TRSOAPSignatureFontName), account.signatureFontName},
        {kestrin::keyText(kestrin::TRSOAPSignatureFontSize), account.signatureFontSize},
    };
}

}  // namespace

AccountClient::AccountClient(ServiceTransport& transport) : m_transport(transport) {}

LoginResult AccountClient::logIn(const QString& login, const QString& password,
                                 const QString& storedUserUUID, const QString& storedDeviceID) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPLogin), login},
        {kestrin::keyText(kestrin::TRSOAPPassword), password},
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), storedUserUUID},
        {kestrin::keyText(kestrin::TRSOAPDeviceID), storedDeviceID},
        {kestrin::keyText(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
        {kestrin::keyText(kestrin::TRSOAPDeviceType), QStringLiteral("1")},
    };
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<LoginResult>(m_transport, builder.validateLogin(values),
                                 "the log-in request cannot be sent", &readLoginReply);
}

CreateAccountResult AccountClient::createAccount(const AccountDetails& account) {
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<CreateAccountResult>(
        m_transport, builder.addTarvoSystemAccount(accountValues(account)),
        "the account request cannot be sent", &readCreateAccountReply);
}

AccountInfoResult AccountClient::accountInformation(const QString& login, const QString& password,
                                                    const QString& userUUID) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPLogin), login},
        {kestrin::keyText(kestrin::TRSOAPPassword), password},
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), userUUID},
    };
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<AccountInfoResult>(m_transport, builder.getTarvoSystemAccountInfo(values),
                                       "the account-information request cannot be sent",
                                       &readAccountInfoReply);
}

ServiceResult AccountClient::logOut(const QString& userUUID, const QString& deviceID) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), userUUID},
        {kestrin::keyText(kestrin::TRSOAPDeviceID), deviceID},
        {kestrin::keyText(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
        {kestrin::keyText(kestrin::TRSOAPDeviceType), QStringLiteral("1")},
    };
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(m_transport.configuration()).logout(values);
    if (request) {
        request->setCallerDevice(deviceID);
    }
    return exchange<ServiceResult>(m_transport, request, "the log-out request cannot be sent",
                                   &readLogoutReply);
}

namespace {

std::optional<kestrin::TarvSOAPRequest> updateCheckRequest(const kestrin::ServiceConfiguration& c,
                                                           const QString& product,
                                                           const QString& platform) {
    const kestrin::RequestDictionary values{{kestrin::keyText(kestrin::OSKELARProduct), product},
                                            {kestrin::keyText(kestrin::OSKELARPlatform), platform}};
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(c).checkForAppUpdates(values);
    if (request) {
        request->setTimeoutSeconds(AccountClient::kBackgroundTimeoutSeconds);
    }
    return request;
}

std::optional<kestrin::TarvSOAPRequest> sharingStatusRequest(const kestrin::ServiceConfiguration& c,
                                                             const QString& productionUUID,
                                                             const QString& participantUUID,
                                                             const QString& deviceID) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), productionUUID},
        {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participantUUID}};
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(c).checkParticipantDataSharingStatus(values);
    if (request) {
        request->setTimeoutSeconds(AccountClient::kBackgroundTimeoutSeconds);
        request->setCallerDevice(deviceID);
    }
    return request;
}

}  // namespace

UpdateCheckResult AccountClient::checkForUpdates(const QString& product, const QString& platform) {
    return exchange<UpdateCheckResult>(
        m_transport, updateCheckRequest(m_transport.configuration(), product, platform),
        "the update check cannot be sent", &readUpdateCheckReply);
}

void AccountClient::checkForUpdatesAsync(QObject* context,
                                         std::function<void(const UpdateCheckResult&)> completion,
                                         const QString& product, const QString& platform) {
    exchangeLater<UpdateCheckResult>(
        m_transport, updateCheckRequest(m_transport.configuration(), product, platform),
        "the update check cannot be sent", &readUpdateCheckReply, context, std::move(completion));
}

SharingStatusResult AccountClient::sharingStatus(const QString& productionUUID,
                                                 const QString& participantUUID,
                                                 const QString& deviceID) {
    return exchange<SharingStatusResult>(
        m_transport,
        sharingStatusRequest(m_transport.configuration(), productionUUID, participantUUID,
                             deviceID),
        "the sharing-status check cannot be sent", &readSharingStatusReply);
}

void AccountClient::sharingStatusAsync(QObject* context, const QString& productionUUID,
                                       const QString& participantUUID, const QString& deviceID,
                                       std::function<void(const SharingStatusResult&)> completion) {
    exchangeLater<SharingStatusResult>(
        m_transport,
        sharingStatusRequest(m_transport.configuration(), productionUUID, participantUUID,
                             deviceID),
        "the sharing-status check cannot be sent", &readSharingStatusReply, context,
        std::move(completion));
}

LoginResult AccountClient::readLoginReply(const ServiceReply& reply, QByteArrayView scramblerKey) {
    return readUserAndDevice<LoginResult>(reply, SoapOperationId::validateLogin, scramblerKey);
}

CreateAccountResult AccountClient::readCreateAccountReply(const ServiceReply& reply,
                                                          QByteArrayView scramblerKey) {
    return readUserAndDevice<CreateAccountResult>(reply, SoapOperationId::addTarvoSystemAccount,
                                                  scramblerKey);
}

AccountInfoResult AccountClient::readAccountInfoReply(const ServiceReply& reply,
                                                      QByteArrayView scramblerKey) {
    AccountInfoResult result =
        withBase<AccountInfoResult>(readResult(reply, SoapOperationId::getTarvoSystemAccountInfo,
                                               scramblerKey, StatusRule::AccountStatus));
    if (requireFields(result, 16)) {
        const QStringList& f = result.fields;
        result.userUUID = f.value(1);
        AccountDetails& d = result.details;
        d.firstName = f.value(4);
        d.lastName = f.value(5);
        d.phone = f.value(6);
        d.email = f.value(7);
        d.address1 = f.value(8);
        d.address2 = f.value(9);
        d.address3 = f.value(10);
        d.city = f.value(11);
        d.state = f.value(12);
        d.postalCode = f.value(13);
        d.masterCountryUUID = f.value(14);
        d.dataMethod = f.value(15);
        d.secretHint = f.value(16);
        d.secretAnswer = f.value(17);
        d.nameForSignature = f.value(18);
        d.signatureFontName = f.value(19);
        d.signatureFontSize = f.value(20);
    }
    return result;
}

ServiceResult AccountClient::readSharingReply(const ServiceReply& reply, SoapOperationId operation,
                                              QByteArrayView scramblerKey) {
    return readResult(reply, operation, scramblerKey, StatusRule::SharingStatus);
}

ServiceResult AccountClient::readLogoutReply(const ServiceReply& reply,
                                             QByteArrayView scramblerKey) {
    return readResult(reply, SoapOperationId::logout, scramblerKey, StatusRule::AccountStatus);
}

UpdateCheckResult AccountClient::readUpdateCheckReply(const ServiceReply& reply,
                                                      QByteArrayView scramblerKey) {
    UpdateCheckResult result = withBase<UpdateCheckResult>(readResult(
        reply, SoapOperationId::checkForAppUpdates, scramblerKey, StatusRule::CheckValue));
    if (result.succeeded()) {
        result.latestVersion = result.fields.at(1);
    }
    return result;
}

SharingStatusResult AccountClient::readSharingStatusReply(const ServiceReply& reply,
                                                          QByteArrayView scramblerKey) {
    SharingStatusResult result = withBase<SharingStatusResult>(
        readResult(reply, SoapOperationId::checkParticipantDataSharingStatus, scramblerKey,
                   StatusRule::CheckValue));
    if (result.succeeded()) {
        result.status = result.fields.at(1);
    }
    return result;
}

ServiceResult AccountClient::updateAccount(const QString& userUUID, const AccountDetails& account,
                                           const QString& newPassword) {
    kestrin::RequestDictionary values = accountValues(account);
    values.insert(kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), userUUID);
    values.insert(kestrin::keyText(kestrin::TRSOAPNewPassword), newPassword);
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<ServiceResult>(m_transport, builder.updateTarvoSystemAccountInfo(values),
                                   "the account update cannot be sent",
                                   &readStatusReply<SoapOperationId::updateTarvoSystemAccountInfo>);
}

SecretQuestionResult AccountClient::secretQuestion(const QString& userName) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRTarvoSystemUserName), userName}};
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<SecretQuestionResult>(m_transport, builder.getTarvoSystemUserHint(values),
                                          "the secret-question request cannot be sent",
                                          &readSecretQuestionReply);
}

ServiceResult AccountClient::forgotPassword(const QString& userName, const QString& answer) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRTarvoSystemUserName), userName},
        {kestrin::keyText(kestrin::TRTarvoSystemSecretAnswer), answer}};
    const kestrin::TRScheduleRequests builder(m_transport.configuration());
    return exchange<ServiceResult>(m_transport, builder.userForgotPassword(values),
                                   "the forgotten-password request cannot be sent",
                                   &readStatusReply<SoapOperationId::userForgotPassword>);
}

ProjectsListResult AccountClient::projectsList(const QString& userUUID, const QString& deviceID) {
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), userUUID}};
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(m_transport.configuration()).getProjectsList(values);
    if (request) {
        request->setCallerDevice(deviceID);
    }
    return exchange<ProjectsListResult>(
        m_transport, request, "the projects-list request cannot be sent", &readProjectsListReply);
}

SecretQuestionResult AccountClient::readSecretQuestionReply(const ServiceReply& reply,
                                                            QByteArrayView scramblerKey) {
    SecretQuestionResult result = withBase<SecretQuestionResult>(readResult(
        reply, SoapOperationId::getTarvoSystemUserHint, scramblerKey, StatusRule::AccountStatus));
    if (requireFields(result, 2)) {
        // The question may hold the separator itself.
        result.question = result.fields.mid(1).join(QLatin1Char('|'));
    }
    return result;
}

ProjectsListResult AccountClient::readProjectsListReply(const ServiceReply& reply,
                                                        QByteArrayView scramblerKey) {
    ProjectsListResult result = withBase<ProjectsListResult>(readResult(
        reply, SoapOperationId::getProjectsList, scramblerKey, StatusRule::AccountStatus));
    if (!requireFields(result, 2) || result.fields.at(1) == QLatin1String("No Projects")) {
        return result;
    }
    for (qsizetype i = 1; i + 1 < result.fields.size(); i += 2) {
        bool ok = false;
        const QString title =
            kestrin::stringWithDecryption(result.fields.at(i + 1), scramblerKey, &ok);
        if (!result.fields.at(i).isEmpty() && ok) {
            result.projects.append({result.fields.at(i), title});
        }
    }
    std::stable_sort(result.projects.begin(), result.projects.end(),
                     [](const OnlineProject& a, const OnlineProject& b) {
                         return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
                     });
    return result;
}

}  // namespace tarvo
