// Files attached to a shoot day's call sheet: each file becomes an Attachment of the day with its
// bytes and thumbnail and a CallSheetAttachment link to it, both in one unit of work of their own,
// so one refused file never keeps the others out.

#pragma once

#include "kestrin/core/production.h"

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

// Attaches each path to the day's call sheet, owned by the current user, described by its file
// name without its extension, the link in `departmentUUID`. A path that is missing, not a regular
// file (a folder, an application bundle), unreadable or above the attachable size (checked by its
// size before it is read) is refused by name; the others still go in. The links join the cache
// with one use each for the caller.
CallSheetAttachmentsAdded addCallSheetAttachmentsFromFiles(Production& production,
                                                           const QString& stripBoardDayUUID,
                                                           const QStringList& paths,
                                                           const QString& departmentUUID);

}  // namespace kestrin
