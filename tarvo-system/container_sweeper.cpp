/*
 * Deletes leftover transfer containers in the background, in two layers. sweepSoon() decides under
 * its own mutex whether a sweep is due, then starts a thread that builds a separate SystemService
 * and calls sweepUnclosedContainers() on it. That call checks the service and its storage settings
 * and leaves the choice and deletion of containers to TransferContainers. m_running and
 * m_lastStart carry the state between calls, and both are touched only under the sweeper's mutex.
 */
#include "tarvo-system/container_sweeper.h"

#include <QMutexLocker>

#include "tarvo-system/account_store.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

namespace {

// A sweep's bounds: so many containers at most, each deletion waiting this long at most (a store
// that answers deletes a container in well under it).
constexpr int kMostSweptAtOnce = 16;
// With 16 containers at 5 seconds each, the deletions of one sweep wait about 80 seconds at worst.
constexpr int kSweepDeletionMilliseconds = 5000;

}  // namespace

// The service's mutex stays held through the deletions, so another call that needs it on the same
// object would wait them out. Returns 0 both when nothing was released and when the service or its
// storage isn't usable.
int SystemService::sweepUnclosedContainers() {
    QMutexLocker locker(&m_mutex);
    const std::optional<BlobStoreSettings> storage = blobStoreSettings();
    if (!isReady() || !storage || !storage->isComplete() || !storage->endpointAllowed()) {
        return 0;
    }
    TransferContainers containers(m_store->serviceDatabase(), BlobStoreAccess(*storage),
                                  storage->grantMinutes, wallTime());
    const int released =
        containers.sweepUnclosedContainers(kMostSweptAtOnce, kSweepDeletionMilliseconds);
    if (released > 0) {
        qCInfo(lcTarvoSystem) << released << "transfer containers left behind were deleted";
    }
    return released;
}

ContainerSweeper::ContainerSweeper(SystemServiceOptions options) : m_options(std::move(options)) {}

ContainerSweeper::~ContainerSweeper() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ContainerSweeper::sweepSoon() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    // A sweep begun at minute 0 blocks a call at minute 29 but not one at minute 30. The steady
    // clock keeps the interval right when the system's time is changed.
    if (m_running || (m_lastStart && now - *m_lastStart < kSweepInterval)) {
        return;
    }
    // Set before the settings are read, so a service without blob storage reads its configuration
    // file once an interval, not on every call.
    m_lastStart = now;
    const QString database = m_options.databasePath.isEmpty() ? SystemService::defaultDatabasePath()
                                                              : m_options.databasePath;
    if (!readBlobStoreSettings(serviceConfigurationPath(database))) {
        return;
    }
    // A finished thread stays joinable, and assigning over a joinable std::thread ends the
    // program. The join is short: m_running is false, so the old thread has already done its last
    // locked step.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_running = true;
    m_thread = std::thread([this] {
        {
            // Made and closed on this thread, which its SQLite connection serves.
            SystemService service(m_options);
            service.sweepUnclosedContainers();
        }
        // Cleared only after the block above has closed the service, so the next sweep never
        // overlaps this one's database connection.
        const std::lock_guard<std::mutex> ended(m_mutex);
        m_running = false;
    });
}

}  // namespace tarvo::system
