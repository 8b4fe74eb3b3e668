// The requests whose answers wait on blob storage, answered apart from the service's thread: each
// of a few threads keeps a SystemService of its own over the same database (made on that thread,
// which its SQLite connection serves), and takes its jobs from one bounded queue. A store that
// stops answering holds these threads, each to its transfers' time-outs, and never the requests
// that need no storage; a job beyond the queue is not taken.

#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "tarvo-system/bounded_queue.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

class StorageWorkers {
public:
    // At least one thread; `mostWaiting`: jobs that may wait for a thread beyond those running.
    StorageWorkers(const SystemServiceOptions& options, int threads, int mostWaiting);
    // Waits for the jobs running; those still waiting are dropped.
    ~StorageWorkers();
    StorageWorkers(const StorageWorkers&) = delete;
    StorageWorkers& operator=(const StorageWorkers&) = delete;

    // Runs `job` on a thread with that thread's service; false, with nothing run, when as many
    // jobs wait already.
    bool submit(std::function<void(SystemService&)> job);

private:
    void serve(const SystemServiceOptions& options);

    BoundedQueue<std::function<void(SystemService&)>> m_jobs;
    std::vector<std::thread> m_threads;
};

}  // namespace tarvo::system
