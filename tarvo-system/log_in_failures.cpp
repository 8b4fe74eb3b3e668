#include "tarvo-system/log_in_failures.h"

#include <QCryptographicHash>
#include <QList>
#include <QVariant>
#include <algorithm>
#include <atomic>

#include "tarvo-system/service_database.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

enum Scope : qint64 { kAddress = 0, kLogin = 1, kPair = 2 };

QString hashed(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString pairName(const QString& address, const QString& loginKey) {
    return hashed(address + u'\n' + loginKey);
}

// Stale rows are deleted now and then, on a failure, by whichever server notes it.
std::atomic<int> g_failuresNoted{0};
constexpr int kFailuresBetweenClean = 64;

}  // namespace

std::chrono::milliseconds LogInPolicy::waitAfter(int failures) const {
    if (failures <= 0) {
        return std::chrono::milliseconds{0};
    }
    const int doublings = std::min(failures - 1, 30);
    const qint64 wait = firstWait.count() << std::min(doublings, 20);
    return std::min(std::chrono::milliseconds{wait}, longestWait);
}

LogInFailures::LogInFailures(ServiceDatabase& database, const LogInPolicy& policy, qint64 now)
    : m_database(database), m_policy(policy), m_now(now) {}

bool LogInFailures::createTable(ServiceDatabase& database) {
    return runEach(database,
                   {"CREATE TABLE IF NOT EXISTS tblLogInFailure (Scope BIGINT NOT NULL, "
                    "Name TEXT NOT NULL, Failures BIGINT NOT NULL, LastFailureMS BIGINT NOT NULL, "
                    "PRIMARY KEY (Scope, Name))"});
}

std::chrono::milliseconds LogInFailures::wait(const QString& address, const QString& loginKey) {
    const qint64 since =
        m_now - std::chrono::duration_cast<std::chrono::milliseconds>(m_policy.memory).count();
    const ServiceResult select = m_database.run(
        "SELECT Scope, Failures, LastFailureMS FROM tblLogInFailure WHERE LastFailureMS >= ? AND "
        "((Scope = 0 AND Name = ?) OR (Scope = 1 AND Name = ?) OR (Scope = 2 AND Name = ?))",
        {since, hashed(address), hashed(loginKey), pairName(address, loginKey)});
    qint64 counts[3] = {0, 0, 0};
    qint64 last[3] = {0, 0, 0};
    for (const ServiceRow& row : select.rows) {
        const qint64 scope = row.integer(0);
        if (scope >= 0 && scope < 3) {
            counts[scope] = row.integer(1);
            last[scope] = row.integer(2);
        }
    }
    qint64 until = 0;
    if (counts[kAddress] > m_policy.addressBudget) {
        until = last[kAddress] +
                m_policy.waitAfter(int(counts[kAddress] - m_policy.addressBudget)).count();
    }
    if (counts[kPair] > 0) {
        qint64 failures = counts[kPair];
        if (counts[kLogin] > m_policy.loginUnderAttack) {
            failures = std::max(failures, counts[kLogin] - m_policy.loginUnderAttack);
        }
        until = std::max(until, last[kPair] + m_policy.waitAfter(int(failures)).count());
    }
    return std::chrono::milliseconds{std::max<qint64>(until - m_now, 0)};
}

void LogInFailures::noteFailure(const QString& address, const QString& loginKey) {
    const qint64 since =
        m_now - std::chrono::duration_cast<std::chrono::milliseconds>(m_policy.memory).count();
    const std::pair<Scope, QString> rows[] = {{kAddress, hashed(address)},
                                              {kLogin, hashed(loginKey)},
                                              {kPair, pairName(address, loginKey)}};
    // The three counts are written together (one write to the disk, not three).
    ServiceTransaction transaction(m_database);
    for (const auto& [scope, name] : rows) {
        m_database.run(
            "INSERT INTO tblLogInFailure (Scope, Name, Failures, LastFailureMS) VALUES (?, ?, 1, "
            "?) "
            "ON CONFLICT (Scope, Name) DO UPDATE SET Failures = CASE WHEN "
            "tblLogInFailure.LastFailureMS < ? THEN 1 ELSE tblLogInFailure.Failures + 1 END, "
            "LastFailureMS = excluded.LastFailureMS",
            {qint64(scope), name, m_now, since});
    }
    if (++g_failuresNoted % kFailuresBetweenClean == 0) {
        m_database.run("DELETE FROM tblLogInFailure WHERE LastFailureMS < ?", {since});
    }
    if (transaction.isOpen()) {
        transaction.commit();
    }
    qCInfo(lcTarvoSystem) << "a log-in failed; its address and login wait"
                          << wait(address, loginKey).count() << "ms before their next check";
}

void LogInFailures::noteSuccess(const QString& address, const QString& loginKey) {
    m_database.run("DELETE FROM tblLogInFailure WHERE Scope = 2 AND Name = ?",
                   {pairName(address, loginKey)});
}

}  // namespace tarvo::system
