// Files attached to a shoot day's call sheet: each new attachment of the day (from a file, a
// dropped image or dropped text) is written with its bytes and thumbnail and a CallSheetAttachment
// link to it, both in one unit of work of their own, so one refused file never keeps the others
// out and no attachment is left without its link. Removing a link keeps its attachment.

#pragma once

#include "kestrin/core/production.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrin {

// What attaching a list of files did.
struct CallSheetAttachmentsAdded {
    QStringList linkUUIDs;  // the new links, one per file taken, in the order given
    QStringList refused;    // the names (without folder) of the files not taken
};

// The department a link made by the current user belongs to: none (the whole call sheet) for the
// file owner and for a schedule owner of any unit, else the user's permissions department.
QString callSheetAttachmentDepartmentOfCurrentUser(Production& production);

// Attaches the file to the day's call sheet, owned by the current user, with the description, the
// link in `departmentUUID`. A path that is missing, not a regular file (a folder, an application
// bundle), unreadable or above the attachable size (checked by its size before it is read) writes
// nothing. The new link's key, joined to the cache with one use for the caller; "" when refused.
// Announces callSheetAttachmentsChanged with the day after commit.
QString addCallSheetAttachmentFromFile(Production& production, const QString& stripBoardDayUUID,
                                       const QString& path, const QString& description,
                                       const QString& departmentUUID);
// Each path as above, described by its file name without its extension; the refused ones are
// named, the others still go in.
CallSheetAttachmentsAdded addCallSheetAttachmentsFromFiles(Production& production,
                                                           const QString& stripBoardDayUUID,
                                                           const QStringList& paths,
                                                           const QString& departmentUUID);
// A dropped image ("Dropped Image", scaled to maxDimension) and dropped RTF text ("Dropped
// Text") as attachments of the day with their links, as above.
QString addCallSheetAttachmentFromImageData(Production& production,
                                            const QString& stripBoardDayUUID,
                                            const QByteArray& imageData, int maxDimension,
                                            const QString& departmentUUID);
QString addCallSheetAttachmentFromRTFString(Production& production,
                                            const QString& stripBoardDayUUID, const QString& rtf,
                                            const QString& departmentUUID);

// Soft-deletes the live link of the key (empty delete group) in one unit of work; it leaves the
// cache and the attachment it names stays with its blobs. False, writing nothing, when no live
// link has the key or the delete failed. Announces callSheetAttachmentsChanged with the day after
// commit.
bool removeCallSheetAttachmentLink(Production& production, const QString& callSheetAttachmentUUID);

}  // namespace kestrin
