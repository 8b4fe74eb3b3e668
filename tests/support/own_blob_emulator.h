// A blob storage emulator of a test's own (scripts/blob-emulator in a temporary folder), for a
// test that stops it: the test command's emulator serves every other test at the same time. It
// runs from construction until the object goes; freeze() stops its process (SIGSTOP) as a store
// that no longer answers, with its connections left open, and thaw() lets it go on.

#pragma once

#include <QTemporaryDir>
#include <QUrl>

namespace tarvo::test {

class OwnBlobEmulator {
public:
    OwnBlobEmulator();
    ~OwnBlobEmulator();
    OwnBlobEmulator(const OwnBlobEmulator&) = delete;
    OwnBlobEmulator& operator=(const OwnBlobEmulator&) = delete;

    // Its account's address (as BlobEmulator::endpoint()); empty when it did not start.
    const QUrl& endpoint() const { return m_endpoint; }
    void freeze();
    void thaw();

private:
    QTemporaryDir m_folder;
    QUrl m_endpoint;
    qint64 m_processId = 0;
    bool m_frozen = false;
};

}  // namespace tarvo::test
