#include "kestrin/notes/master_attachment_repository.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

const FinderText kMasterAttachmentsForEntity(
    "SELECT MasterAttachmentUUID FROM tblMasterAttachment WHERE EntityUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);
const char kSelectFileObject[] =
    "SELECT FileObject FROM tblMasterAttachment WHERE MasterAttachmentUUID = ?";

}  // namespace

void retainMasterAttachmentsForEntityUUID(MasterData& masterData,
                                          RecordList<MasterAttachment>& list,
                                          const QString& entityUUID) {
    retainRecords(masterData, list, Query(kMasterAttachmentsForEntity, {entityUUID}));
}

std::optional<QByteArray> getObject(const MasterAttachment& attachment) {
    MasterData* masterData = attachment.masterData();
    Statement statement;
    if (!masterData || !statement.prepare(masterData->database(), kSelectFileObject)) {
        return std::nullopt;
    }
    statement.bindText(1, attachment.masterAttachmentUUID());
    if (statement.step() != SQLITE_ROW || statement.columnIsNull(0)) {
        return std::nullopt;
    }
    return statement.columnBlob(0);
}

}  // namespace kestrin
