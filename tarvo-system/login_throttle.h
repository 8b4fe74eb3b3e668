// Slows guessing of passwords: every failed log-in of a login makes its next tries wait, the wait
// doubling per failure up to a cap, and a success clears it. Unknown logins are counted the same
// way, so their answers take as long as a known login's. Thread-safe; the wait happens on the
// caller's thread, outside the service's own lock.

#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <chrono>
#include <deque>
#include <memory>

namespace tarvo::system {

// Waits on the calling thread; tests give their own to see the waits without spending them.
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

    // A null sleeper means the real one.
    explicit LoginThrottle(std::shared_ptr<Sleeper> sleeper = nullptr);

    // The wait owed after `failures` failed log-ins in a row.
    static std::chrono::milliseconds delayAfter(int failures);

    // Waits what the login's failures in a row ask for, before its password is checked.
    void waitBeforeTry(const QString& loginKey);
    // Records the outcome of a password check of the login.
    void noteFailure(const QString& loginKey);
    void noteSuccess(const QString& loginKey);

private:
    std::shared_ptr<Sleeper> m_sleeper;
    QMutex m_mutex;
    QHash<QString, int> m_failures;  // guarded by m_mutex
    std::deque<QString> m_order;     // guarded by m_mutex; first failures, oldest first
};

}  // namespace tarvo::system
