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

// The failures of an address, of a login and of a pair of the two; the last success of a pair
// (its address is known to the login); the time a login under attack next has a free turn for a
// try of a client it does not know; the time of the turn a pair booked.
enum Scope : qint64 {
    kAddress = 0,
    kLogin = 1,
    kPair = 2,
    kKnownPair = 3,
    kLoginTurn = 4,
    kBookedTurn = 5,
    kScopes = 6
};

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

// Each scope's row of a try's address and login: its count and its time (the last failure, the
// last success or the next turn); zero for none.
struct LogInFailures::Counts {
    qint64 counts[kScopes] = {};
    qint64 times[kScopes] = {};
};

LogInFailures::Counts LogInFailures::read(const QString& address, const QString& loginKey) {
    const qint64 since =
        m_now - std::chrono::duration_cast<std::chrono::milliseconds>(m_policy.memory).count();
    const qint64 knownSince =
        m_now -
        std::chrono::duration_cast<std::chrono::milliseconds>(m_policy.knownAddressMemory).count();
    const QString login = hashed(loginKey);
    const QString pair = pairName(address, loginKey);
    const ServiceResult select = m_database.run(
        "SELECT Scope, Failures, LastFailureMS FROM tblLogInFailure WHERE "
        "(LastFailureMS >= ? AND ((Scope = 0 AND Name = ?) OR (Scope = 1 AND Name = ?) OR "
        "(Scope = 2 AND Name = ?) OR (Scope = 4 AND Name = ?) OR (Scope = 5 AND Name = ?))) OR "
        "(Scope = 3 AND Name = ? AND LastFailureMS >= ?)",
        {since, hashed(address), login, pair, login, pair, pair, knownSince});
    Counts found;
    for (const ServiceRow& row : select.rows) {
        const qint64 scope = row.integer(0);
        if (scope >= 0 && scope < kScopes) {
            found.counts[scope] = row.integer(1);
            found.times[scope] = row.integer(2);
        }
    }
    return found;
}

std::chrono::milliseconds LogInFailures::ownWait(const Counts& found) const {
    const qint64* counts = found.counts;
    const qint64* last = found.times;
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

std::chrono::milliseconds LogInFailures::wait(const QString& address, const QString& loginKey) {
    return ownWait(read(address, loginKey));
}

LogInTurn LogInFailures::takeTurn(const QString& address, const QString& loginKey,
                                  bool knownDevice) {
    const Counts found = read(address, loginKey);
    if (const std::chrono::milliseconds own = ownWait(found); own.count() > 0) {
        return {own, false};
    }
    const qint64 attacks = found.counts[kLogin] - m_policy.loginUnderAttack;
    if (attacks <= 0 || knownDevice || found.times[kKnownPair] > 0) {
        return {};
    }
    const qint64 apart = m_policy.waitAfter(int(attacks)).count();
    const QString pair = pairName(address, loginKey);
    const qint64 booked = found.times[kBookedTurn];
    if (booked > 0 && m_now <= booked + kBookedTurnKept.count()) {
        if (booked > m_now) {
            return {std::chrono::milliseconds{booked - m_now}, true, true};
        }
        // Its turn came: the try is checked, once.
        m_database.run("DELETE FROM tblLogInFailure WHERE Scope = ? AND Name = ?",
                       {qint64(kBookedTurn), pair});
        return {};
    }
    // The next free turn, however far ahead: a try told to come back keeps its place, so that a
    // turn goes to the client that asked first rather than to the one that asks most often (a
    // try past a bound of turns booked, booking none, lost each turn that came free to guessers
    // polling for it, and the owner never had his). Only one client takes it, whichever server
    // it asks: the row moves on only from the time it was read at.
    const qint64 last = found.times[kLoginTurn];
    const qint64 turn = std::max(last, m_now);
    const ServiceResult taken = m_database.run(
        "INSERT INTO tblLogInFailure (Scope, Name, Failures, LastFailureMS) VALUES (?, ?, 0, ?) "
        "ON CONFLICT (Scope, Name) DO UPDATE SET LastFailureMS = excluded.LastFailureMS "
        "WHERE tblLogInFailure.LastFailureMS = ? OR tblLogInFailure.LastFailureMS <= ?",
        {qint64(kLoginTurn), hashed(loginKey), turn + apart, last, last <= m_now ? m_now : -1});
    if (!taken.ok || taken.changedRows == 0) {
        return {std::chrono::milliseconds{apart}, true};
    }
    if (turn <= m_now) {
        return {};
    }
    m_database.run(
        "INSERT INTO tblLogInFailure (Scope, Name, Failures, LastFailureMS) VALUES (?, ?, 0, ?) "
        "ON CONFLICT (Scope, Name) DO UPDATE SET LastFailureMS = excluded.LastFailureMS",
        {qint64(kBookedTurn), pair, turn});
    return {std::chrono::milliseconds{turn - m_now}, true, true};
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
        const qint64 knownSince = m_now - std::chrono::duration_cast<std::chrono::milliseconds>(
                                              m_policy.knownAddressMemory)
                                              .count();
        m_database.run(
            "DELETE FROM tblLogInFailure WHERE (Scope <> 3 AND LastFailureMS < ?) OR "
            "(Scope = 3 AND LastFailureMS < ?)",
            {since, knownSince});
    }
    if (transaction.isOpen()) {
        transaction.commit();
    }
    qCInfo(lcTarvoSystem) << "a log-in failed; its address and login wait"
                          << wait(address, loginKey).count() << "ms before their next check";
}

void LogInFailures::noteSuccess(const QString& address, const QString& loginKey) {
    const QString pair = pairName(address, loginKey);
    ServiceTransaction transaction(m_database);
    m_database.run("DELETE FROM tblLogInFailure WHERE Scope = 2 AND Name = ?", {pair});
    m_database.run(
        "INSERT INTO tblLogInFailure (Scope, Name, Failures, LastFailureMS) VALUES (?, ?, 0, ?) "
        "ON CONFLICT (Scope, Name) DO UPDATE SET LastFailureMS = excluded.LastFailureMS",
        {qint64(kKnownPair), pair, m_now});
    if (transaction.isOpen()) {
        transaction.commit();
    }
}

}  // namespace tarvo::system
