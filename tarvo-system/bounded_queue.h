// The jobs that wait for a fixed set of threads, bounded: a job beyond the most that may wait is
// not taken, so a flood of requests costs at most that many waiting. Jobs left at the stop are
// dropped.

#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace tarvo::system {

template <typename Job>
class BoundedQueue {
public:
    explicit BoundedQueue(int mostWaiting) : m_mostWaiting(std::max(mostWaiting, 0)) {}

    // False, the job dropped, when as many wait already or the queue stopped.
    bool push(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping || int(m_jobs.size()) >= m_mostWaiting) {
                return false;
            }
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
        return true;
    }

    // The next job, once one waits; nothing once the queue stopped.
    std::optional<Job> pop() {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) {
            return std::nullopt;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    // Every pop then gives nothing.
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
    }

private:
    const int m_mostWaiting;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;   // guarded by m_mutex
    bool m_stopping = false;  // guarded by m_mutex
};

}  // namespace tarvo::system
