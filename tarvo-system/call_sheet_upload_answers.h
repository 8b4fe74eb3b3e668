// The service's two call-sheet upload answers: the preparation (a container of its own with a
// signature that creates and writes its blobs for the grant's minutes, and the attachments the
// service holds for the day) and the record of what was uploaded. Grants and uploads live in
// tblCallSheetUpload of the service's file.

#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "tarvo-system/blob_store_access.h"

namespace tarvo::system {

class ServiceDatabase;
class SharingStore;

class CallSheetUploadAnswers {
public:
    using Values = QHash<QString, QString>;

    CallSheetUploadAnswers(SharingStore& sharing, ServiceDatabase& database);

    // SUCCESS|<container address>?sv=..&amp;sr=c&amp;sp=cw&amp;st=..&amp;se=..&amp;sig=..|
    // held^held, for the account `userUUID`, whose password and participation the caller
    // checked, on the blob account `storage` (refused without one).
    QString prepare(const Values& values, const QString& userUUID,
                    const std::optional<BlobStoreSettings>& storage);
    // SUCCESS, for a container this service granted to the caller's account `userUUID` and that
    // is not recorded yet, while that account still participates in the production.
    QString uploaded(const Values& values, const QString& userUUID);

    // Its table (made with the service's schema, service_schema.h).
    static bool createTable(ServiceDatabase& database);

private:
    SharingStore& m_sharing;
    ServiceDatabase& m_database;
};

}  // namespace tarvo::system
