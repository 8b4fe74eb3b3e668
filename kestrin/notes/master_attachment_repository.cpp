/*
 * Finds the live attachments of a master record and reads the stored file of one. The finder
 * selects keys and leaves it to retainRecords to fill the caller's list, so a file's bytes are
 * read separately, through getObject or getAttachedObjectToFile.
 */
#include "kestrin/notes/master_attachment_repository.h"

#include "kestrin/core/blob_columns.h"
#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kMasterAttachmentsForEntity(
    "SELECT MasterAttachmentUUID FROM tblMasterAttachment WHERE EntityUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);
// Has no DeletedFlag test, unlike the finder above: the file of a soft-deleted attachment can
// still be read while its row is there.
const char kSelectMasterFileObject[] =
    "SELECT FileObject FROM tblMasterAttachment WHERE MasterAttachmentUUID=?";

}  // namespace

void retainMasterAttachmentsForEntityUUID(MasterData& masterData,
                                          RecordList<MasterAttachment>& list,
                                          const QString& entityUUID) {
    retainRecords(masterData, list, Query(kMasterAttachmentsForEntity, {entityUUID}));
}

std::optional<QByteArray> getObject(const MasterAttachment& attachment) {
    return readBlobColumn(attachment.masterData(), kSelectMasterFileObject,
                          attachment.masterAttachmentUUID());
}

// Uses the same query as getObject, so the file written and the buffer read come from the same
// column.
bool getAttachedObjectToFile(const MasterAttachment& attachment, const QString& path) {
    return writeBlobColumnToFile(attachment.masterData(), kSelectMasterFileObject,
                                 attachment.masterAttachmentUUID(), path);
}

}  // namespace kestrin
