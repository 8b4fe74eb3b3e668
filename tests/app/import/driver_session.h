// One revisions window's import flow without the window: a temporary home, an import test file
// with a revision, the real driver and a recording host, and a run of the flow from the Import
// button to its end.

#pragma once

#include "app/import/script_import_driver.h"
#include "brannock/import/import_test_file.h"
#include "recording_import_host.h"
#include "support/app/temporary_home.h"

#include <memory>

namespace tarvo::test {

class DriverSession {
public:
    explicit DriverSession(qint64 productionType = 1);

    TemporaryHome home;
    ImportTestFile file;
    RecordingImportHost host;
    std::unique_ptr<ScriptImportDriver> driver;
    int finishedImports = 0;

    // Adds a revision and a new driver over the file's revisions (as the window does on Add).
    void addRevision(const QString& title = QStringLiteral("WHITE"));
    // Clicks Import and chooses `path`; waits until the flow has ended (an import finished, an
    // alert shown, or the preview cancelled). False when it did not end in time.
    bool importFile(const QString& path);
};

}  // namespace tarvo::test
