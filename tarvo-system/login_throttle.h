// Slows guessing of passwords: every failed log-in of a login closes it for a while, the while
// doubling per failure up to a cap, and a success clears it. A try while the login is closed is
// refused without its password being checked, so it neither costs the hash nor counts. Unknown
// logins are counted the same way, so their answers take as long as a known login's.
// Thread-safe.

#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace tarvo::system {

// The time the throttle reads; tests give their own to pass the delays without spending them.
using LoginClock = std::function<std::chrono::steady_clock::time_point()>;

// Waits on the calling thread: a server's worker may wait out a closed login before its try is
// checked; tests give their own to see the waits.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

// The real wait.
class ThreadSleeper : public Sleeper {
public:
    void sleep(std::chrono::milliseconds duration) override;
};

class LoginThrottle {
public:
    static constexpr std::chrono::milliseconds kFirstDelay{250};
    static constexpr std::chrono::milliseconds kMaximumDelay{8000};
    // Logins remembered at once; the oldest is forgotten first beyond it.
    static constexpr qsizetype kMaximumTracked = 10000;

    // An empty clock means the steady clock.
    explicit LoginThrottle(LoginClock clock = {});

    // How long a login stays closed after `failures` failed log-ins in a row.
    static std::chrono::milliseconds delayAfter(int failures);

    // The time left before the login's password may be checked again; zero when it may be now.
    std::chrono::milliseconds remainingDelay(const QString& loginKey);
    // Records the outcome of a password check of the login.
    void noteFailure(const QString& loginKey);
    void noteSuccess(const QString& loginKey);

private:
    struct Failures {
        int inARow = 0;
        std::chrono::steady_clock::time_point closedUntil;
    };

    LoginClock m_clock;
    QMutex m_mutex;
    QHash<QString, Failures> m_failures;  // guarded by m_mutex
    std::deque<QString> m_order;          // guarded by m_mutex; first failures, oldest first
};

}  // namespace tarvo::system
