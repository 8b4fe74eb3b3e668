// The typed change events of sharing: one object per open production
// (production.changes<SharingChanges>()) and one per master database
// (masterData.changes<SharingChanges>()), each emitted on the thread that object lives on (the
// main thread).

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class SharingChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoMasterDataChangesAppliedNotification", of a master database: a received master-data
    // change file was applied to its file, once, after commit.
    void masterDataChangesApplied();
    // Of a production: the upload of a new copy of its file ended, whichever way; `result` is the
    // restored result text of the service's last answer (empty when the job ended before an answer
    // came).
    void fileUploadedToCloud(const QString& result);
};

}  // namespace kestrin
