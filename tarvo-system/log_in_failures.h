// The failed log-ins every server of the service sees, kept in its database: per client address,
// per login and per pair of the two. An address over its budget of failures waits before any of
// its tries is checked, for every login; an address that failed for a login waits for it (the
// longer, the more failures the login has from everywhere). A login past its bound of failures is
// under attack: then the tries of every client it does not know take turns, one checked at a
// time for all of them, a wait apart, so that guesses spread over many addresses are slowed as
// one guesser. Each such client books the next free turn, in the order they come, however far
// ahead, and its try is checked when its turn comes; it holds one booking at a time, so that no
// flood of tries keeps the login's owner from his turn: his try is checked after one turn at
// most of each client that booked before it. A client is known by an address that logged in to the
// login before, or by a device of the login's account; its tries keep their own waits only. A
// success clears its pair and makes its address known. Each wait doubles with the failures up to
// the longest. Addresses and logins are kept as hashes only, so the table holds nothing typed by a
// user.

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
    // An address that logged in to a login is known to it this long after.
    std::chrono::hours knownAddressMemory{30 * 24};

    // The wait after `failures` counted failures: zero for none, then doubling.
    std::chrono::milliseconds waitAfter(int failures) const;
};

// When a try may be checked: a wait of zero, or the time before it, and whether that wait is the
// login's turn, shared by every client it does not know, rather than the client's own.
struct LogInTurn {
    std::chrono::milliseconds wait{0};
    bool loginsTurn = false;
    // The login's turn after the wait is booked for the client: its try then is checked.
    bool booked = false;
};

// How long a booked turn of a login under attack waits for its client's try once its time has
// come.
inline constexpr std::chrono::milliseconds kBookedTurnKept{60'000};

class LogInFailures {
public:
    // `now`: milliseconds on the clock every server shares (the wall clock).
    LogInFailures(ServiceDatabase& database, const LogInPolicy& policy, qint64 now);

    static bool createTable(ServiceDatabase& database);

    // The time before a try of the login (its loginKey) from the address may be checked after
    // their own failures; zero when it may be now.
    std::chrono::milliseconds wait(const QString& address, const QString& loginKey);
    // The same, and for a client the login does not know (`knownDevice`: the try comes from a
    // device of the login's account) while the login is under attack, its turn: a try that may
    // be checked now takes the login's turn, so that the next such try waits; one that may not
    // books the next free turn (or finds the one it booked before) and waits for it.
    LogInTurn takeTurn(const QString& address, const QString& loginKey, bool knownDevice);
    void noteFailure(const QString& address, const QString& loginKey);
    void noteSuccess(const QString& address, const QString& loginKey);

private:
    struct Counts;
    Counts read(const QString& address, const QString& loginKey);
    std::chrono::milliseconds ownWait(const Counts& counts) const;

    ServiceDatabase& m_database;
    LogInPolicy m_policy;
    qint64 m_now;
};

}  // namespace tarvo::system
