// The failure counts live in memory only: a restart forgets them, which costs a guesser one
// restart of the service per few tries. The log names counts and waits, never a login or secret.

#include "tarvo-system/login_throttle.h"

#include <QMutexLocker>
#include <algorithm>
#include <thread>

#include "tarvo-system/system_logging.h"

namespace tarvo::system {

void ThreadSleeper::sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

LoginThrottle::LoginThrottle(std::shared_ptr<Sleeper> sleeper)
    : m_sleeper(sleeper ? std::move(sleeper) : std::make_shared<ThreadSleeper>()) {}

std::chrono::milliseconds LoginThrottle::delayAfter(int failures) {
    if (failures <= 0) {
        return std::chrono::milliseconds{0};
    }
    // Doubling from the first delay; the shift stays small, the cap applies past it.
    const int doublings = std::min(failures - 1, 16);
    return std::min<std::chrono::milliseconds>(kFirstDelay * (1 << doublings), kMaximumDelay);
}

void LoginThrottle::waitBeforeTry(const QString& loginKey) {
    int failures = 0;
    {
        QMutexLocker locker(&m_mutex);
        failures = m_failures.value(loginKey);
    }
    const std::chrono::milliseconds delay = delayAfter(failures);
    if (delay.count() > 0) {
        m_sleeper->sleep(delay);
    }
}

void LoginThrottle::noteFailure(const QString& loginKey) {
    QMutexLocker locker(&m_mutex);
    const auto found = m_failures.find(loginKey);
    int failures = 1;
    if (found != m_failures.end()) {
        failures = ++found.value();
    } else {
        if (m_failures.size() >= kMaximumTracked && !m_order.empty()) {
            m_failures.remove(m_order.front());
            m_order.pop_front();
        }
        m_failures.insert(loginKey, failures);
        m_order.push_back(loginKey);
    }
    qCInfo(lcTarvoSystem).nospace()
        << "a log-in failed: " << failures << " in a row for that login; its next try waits "
        << delayAfter(failures).count() << " ms";
}

void LoginThrottle::noteSuccess(const QString& loginKey) {
    QMutexLocker locker(&m_mutex);
    if (m_failures.remove(loginKey)) {
        std::erase(m_order, loginKey);
    }
}

}  // namespace tarvo::system
