// The copies of shared productions the service keeps: each in its own file of an owner-only
// folder beside the service's database, received from blob storage and checked before it is kept.

#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::system {

// "<folder of the service's database>/Shared Copies".
QString sharedCopiesFolder(const QString& databasePath);

struct ReceivedCopy {
    QString path;
    // The batch number the sender's copy had caught up to (its LastDataSharingBatchIDDownloaded).
    qint64 caughtUpTo = 0;
    QString error;  // not empty: refused, and no file is left

    bool ok() const { return error.isEmpty(); }
};

// Writes the bytes into a new owner-only file of `folder` and checks, on a read-only connection,
// that it is a sound database whose production row is the production's. A foreign, damaged or
// empty file is refused, with the reason.
ReceivedCopy receiveProductionCopy(const QByteArray& bytes, const QString& productionUUID,
                                   const QString& folder);

}  // namespace tarvo::system
