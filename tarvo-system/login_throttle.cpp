// The failure counts live in memory only: a restart forgets them, which costs a guesser one
// restart of the service per few tries. The log names counts and delays, never a login or secret.

#include "tarvo-system/login_throttle.h"

#include <QMutexLocker>
#include <algorithm>
#include <thread>

#include "tarvo-system/system_logging.h"

namespace tarvo::system {

void ThreadSleeper::sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

LoginThrottle::LoginThrottle(LoginClock clock)
    : m_clock(clock ? std::move(clock)
                    : LoginClock([] { return std::chrono::steady_clock::now(); })) {}

std::chrono::milliseconds LoginThrottle::delayAfter(int failures) {
    if (failures <= 0) {
        return std::chrono::milliseconds{0};
    }
    // Doubling from the first delay; the shift stays small, the cap applies past it.
    const int doublings = std::min(failures - 1, 16);
    return std::min<std::chrono::milliseconds>(kFirstDelay * (1 << doublings), kMaximumDelay);
}

std::chrono::milliseconds LoginThrottle::remainingDelay(const QString& loginKey) {
    QMutexLocker locker(&m_mutex);
    const auto found = m_failures.constFind(loginKey);
    if (found == m_failures.cend()) {
        return std::chrono::milliseconds{0};
    }
    const auto left = found->closedUntil - m_clock();
    // Rounded up, so that a login is never told it may try while it is still closed.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(left),
                    std::chrono::milliseconds{0});
}

void LoginThrottle::noteFailure(const QString& loginKey) {
    QMutexLocker locker(&m_mutex);
    auto found = m_failures.find(loginKey);
    if (found == m_failures.end()) {
        if (m_failures.size() >= kMaximumTracked && !m_order.empty()) {
            m_failures.remove(m_order.front());
            m_order.pop_front();
        }
        found = m_failures.insert(loginKey, {});
        m_order.push_back(loginKey);
    }
    const int failures = ++found->inARow;
    const std::chrono::milliseconds delay = delayAfter(failures);
    found->closedUntil = m_clock() + delay;
    qCInfo(lcTarvoSystem).nospace()
        << "a log-in failed: " << failures << " in a row for that login; it is closed for "
        << delay.count() << " ms";
}

void LoginThrottle::noteSuccess(const QString& loginKey) {
    QMutexLocker locker(&m_mutex);
    if (m_failures.remove(loginKey)) {
        std::erase(m_order, loginKey);
    }
}

}  // namespace tarvo::system
