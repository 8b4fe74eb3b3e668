// The sweep of the transfer containers that transfers left behind (TransferContainers::
// sweepUnclosedContainers), run on a thread of its own with a service of its own over the same
// database, so that no request waits on it however long storage takes to delete them: run within
// a request's hand-out of a container, a store that stopped answering held the user for one
// storage time-out for each container left. One sweep runs at a time, a new one only an interval
// after the last began, and a sweep is bounded (a few containers, a short wait each).

#pragma once

#include <QString>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "tarvo-system/system_service.h"

namespace tarvo::system {

class ContainerSweeper {
public:
    // Sweeps the containers of the service over `options`' database (its path as given: an empty
    // one is the default file).
    explicit ContainerSweeper(SystemServiceOptions options);
    // Waits for the sweep under way, if any.
    ~ContainerSweeper();
    ContainerSweeper(const ContainerSweeper&) = delete;
    ContainerSweeper& operator=(const ContainerSweeper&) = delete;

    // Starts a sweep unless one runs or the last began less than kSweepInterval ago; nothing when
    // the service has no blob storage. Returns at once; any thread.
    void sweepSoon();

    static constexpr std::chrono::minutes kSweepInterval{30};

private:
    SystemServiceOptions m_options;
    std::mutex m_mutex;
    std::thread m_thread;
    bool m_running = false;
    std::optional<std::chrono::steady_clock::time_point> m_lastStart;
};

}  // namespace tarvo::system
