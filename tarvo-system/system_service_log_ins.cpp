// SystemService's log-ins: the password work a request needs before its answer, the waits after
// failed log-ins (LogInFailures), the devices a log-in registers and their lifetimes, and the
// verification of a request's login and password.

#include "tarvo-system/system_service.h"

#include <QMutexLocker>
#include <chrono>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/soap_request_reader.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service_shared.h"

namespace tarvo::system {

namespace {

using kestrin::SoapOperationId;

// The longest a server holds a try for the turn it booked at a login under attack: the
// application waits a minute for a log-in's answer.
constexpr std::chrono::milliseconds kLongestHeldTurn{30'000};

}  // namespace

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
        return {std::nullopt, logInFailedAnswer()};
    }
    failed.noteSuccess(m_clientAddress, key);
    return {std::move(account), QString()};
}

}  // namespace tarvo::system
