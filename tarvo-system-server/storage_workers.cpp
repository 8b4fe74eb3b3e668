#include "tarvo-system-server/storage_workers.h"

#include <algorithm>
#include <memory>

namespace tarvo::system {

StorageWorkers::StorageWorkers(const SystemServiceOptions& options, int threads, int mostWaiting)
    : m_jobs(mostWaiting) {
    for (int i = 0; i < std::max(threads, 1); ++i) {
        m_threads.emplace_back([this, options] { serve(options); });
    }
}

StorageWorkers::~StorageWorkers() {
    m_jobs.stop();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

bool StorageWorkers::submit(std::function<void(SystemService&)> job) {
    return m_jobs.push(std::move(job));
}

void StorageWorkers::serve(const SystemServiceOptions& options) {
    // Opened when the first job comes, so that a server whose clients never use storage holds
    // no more database connections than before; closed on this thread at the stop.
    std::unique_ptr<SystemService> service;
    while (std::optional<std::function<void(SystemService&)>> job = m_jobs.pop()) {
        if (!service) {
            service = std::make_unique<SystemService>(options);
        }
        (*job)(*service);
    }
}

}  // namespace tarvo::system
