#include "kestrin/notes/master_attachment_repository.h"

namespace kestrin {

namespace {

const FinderText kMasterAttachmentsForEntity(
    "SELECT MasterAttachmentUUID FROM tblMasterAttachment WHERE EntityUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

void retainMasterAttachmentsForEntityUUID(MasterData& masterData,
                                          RecordList<MasterAttachment>& list,
                                          const QString& entityUUID) {
    retainRecords(masterData, list, Query(kMasterAttachmentsForEntity, {entityUUID}));
}

}  // namespace kestrin
