// Zip archives written for the import's tests: named entries with chosen contents, and entries
// marked as symbolic links or encrypted, so the extraction's refusals can be shown on real
// archives.

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace brannock::test {

struct TestZipEntry {
    QString name;
    QByteArray data;
    bool symbolicLink = false;  // the data is the link's target
    bool encrypted = false;     // with the password "secret"
};

// Writes the entries, in order, to a new archive at `path`; false when minizip refused.
bool writeTestZip(const QString& path, const QList<TestZipEntry>& entries);

}  // namespace brannock::test
