// The failed log-ins every server of the service sees, kept in its database: per client address,
// per login and per pair of the two. An address over its budget of failures waits before any of
// its tries is checked, for every login; a login waits only for the addresses that failed for it
// (the longer, the more failures the login has from everywhere), never for an address that has
// not; a success clears its pair. Each wait doubles with the failures up to the longest.
// Addresses and logins are kept as hashes only, so the table holds nothing typed by a user.

#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace tarvo::system {

class ServiceDatabase;

// The time the waits after failed log-ins read in the application's service; tests give their
// own to pass the waits without spending them.
using LoginClock = std::function<std::chrono::steady_clock::time_point()>;

struct LogInPolicy {
    std::chrono::milliseconds firstWait{250};
    std::chrono::milliseconds longestWait{8000};
    // Failures an address may have over all logins before it waits for every login.
    int addressBudget = 20;
    // Failures of one login from all addresses past which each address that failed for it waits
    // as long as the login's count says.
    int loginUnderAttack = 20;
    // A count whose last failure is older than this starts again (and its row is deleted).
    std::chrono::minutes memory{60};

    // The wait after `failures` counted failures: zero for none, then doubling.
    std::chrono::milliseconds waitAfter(int failures) const;
};

class LogInFailures {
public:
    // `now`: milliseconds on the clock every server shares (the wall clock).
    LogInFailures(ServiceDatabase& database, const LogInPolicy& policy, qint64 now);

    static bool createTable(ServiceDatabase& database);

    // The time before a try of the login (its loginKey) from the address may be checked; zero
    // when it may be now.
    std::chrono::milliseconds wait(const QString& address, const QString& loginKey);
    void noteFailure(const QString& address, const QString& loginKey);
    void noteSuccess(const QString& address, const QString& loginKey);

private:
    ServiceDatabase& m_database;
    LogInPolicy m_policy;
    qint64 m_now;
};

}  // namespace tarvo::system
