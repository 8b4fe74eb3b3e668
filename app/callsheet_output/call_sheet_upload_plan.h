// What the upload of a distributed call sheet sends, worked out before anything is sent: the
// storage access the service granted (read from its reply), the blob address of each file, and
// the files themselves (the call-sheet file, then the day's attachments the service does not hold
// yet), read from the production on the main thread so that the transfers never touch it.

#pragma once

#include "kestrin/core/production.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvo {

// Main thread for gathering; the plan itself is a plain value any thread may read.
class CallSheetUploadPlan {
public:
    // The storage access of a preparation reply.
    struct Grant {
        QString query;  // every parameter of the reply's access query
        QStringList heldAttachmentUUIDs;
        QString address;  // the container's address as the reply gives it
    };
    // One blob to put.
    struct Blob {
        QString name;  // the file's UUID name, or the attachment's UUID
        QByteArray bytes;
        bool attachment = false;
    };

    // The descrambled result of the preparation request: "status|address?query|held^held".
    // Nothing for a refusal ("Failure" anywhere), an address without a query, or a missing field.
    static std::optional<Grant> grantFromReply(const QString& result);

    // The call-sheet file, then the day's call-sheet attachments (all departments or the current
    // user's) that the service does not hold, with their stored files (empty without one).
    static std::vector<Blob> blobsFor(kestrin::Production& production,
                                      const QString& stripBoardDayUUID, const QString& fileName,
                                      const QByteArray& fileBytes, const Grant& grant);

    // The attachments list of the follow-up request: their UUIDs joined by "^".
    static QString attachmentsList(const std::vector<Blob>& blobs);
};

}  // namespace tarvo
