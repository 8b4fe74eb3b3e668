// The driver session of the import tests.

#include "driver_session.h"

#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Runs the import flow of one window and waits for its end. Each addRevision swaps in a new
// driver, and importFile compares counts from before the run with those after it, so one session
// can import repeatedly.
constexpr int kImportTimeoutMs = 60000;

}  // namespace

DriverSession::DriverSession(qint64 productionType) : file(productionType) {}

void DriverSession::addRevision(const QString& title) {
    file.reloadRevisions();
    file.addRevision(title);
    // The assignment destroys the former driver, so the host's pointer is renewed right after it.
    driver = std::make_unique<ScriptImportDriver>(file.production(), file.episodeUUID(),
                                                  file.revisions(), host);
    host.driver = driver.get();
    QObject::connect(driver.get(), &ScriptImportDriver::importFinished,
                     [this] { ++finishedImports; });
}

bool DriverSession::importFile(const QString& path) {
    if (!driver) {
        addRevision();
    }
    const int importsBefore = finishedImports;
    const qsizetype alertsBefore = host.alerts.size();
    const int previewsBefore = host.previews;
    host.fileToChoose = path;
    driver->importRevision();
    const bool ended = waitFor(
        [&] {
            const bool idle = driver->pendingOperations().operationsInProgress().isEmpty();
            const bool previewCancelled = !host.proceed && host.previews > previewsBefore;
            // Idle alone could hold before work starts, and a count alone could rise while
            // operations still run, so both are needed.
            return idle && (finishedImports > importsBefore || host.alerts.size() > alertsBefore ||
                            previewCancelled);
        },
        kImportTimeoutMs);
    // Let the queue's last reports arrive.
    waitFor([] { return false; }, 50);
    return ended;
}

}  // namespace tarvo::test
