// The copies of shared productions the service keeps, in blob storage: each production's in a
// container of its own, each copy received from a transfer's container and checked (in a
// temporary owner-only file) before it is kept.

#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::system {

// The container of a production's copies: "copies-" and its UUID without hyphens, a name no
// client's container (a UUID) can have.
QString copiesContainer(const QString& productionUUID);

struct ReceivedCopy {
    QString path;
    // The batch number the sender's copy had caught up to (its LastDataSharingBatchIDDownloaded).
    qint64 caughtUpTo = 0;
    QString error;  // not empty: refused, and no file is left

    bool ok() const { return error.isEmpty(); }
};

// Writes the bytes into a new owner-only file of `folder` and checks, on a read-only connection,
// that it is a sound database whose schema holds no SQL of its own (foreignSchemaObjects) and
// whose production row is the production's. Another production's, a damaged or an empty file, or
// one with a trigger or view, is refused, with the reason.
ReceivedCopy receiveProductionCopy(const QByteArray& bytes, const QString& productionUUID,
                                   const QString& folder);

}  // namespace tarvo::system
