// Files attached to a shoot day's call sheet.

#include "kestrin/callsheet/call_sheet_attachment_writes.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/participant.h"

#include <QFileInfo>

namespace kestrin {

namespace {

// Unit role 1: a unit's schedule owner.
constexpr qint64 kScheduleOwnerRole = 1;

}  // namespace

QString callSheetAttachmentDepartmentOfCurrentUser(Production& production) {
    const auto user = production.currentUser();
    if (!user || user->fileOwnerFlag() == 1 ||
        participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                              kScheduleOwnerRole)) {
        return {};
    }
    return user->permissionsDepartmentUUID();
}

CallSheetAttachmentsAdded addCallSheetAttachmentsFromFiles(Production& production,
                                                           const QString& stripBoardDayUUID,
                                                           const QStringList& paths,
                                                           const QString& departmentUUID) {
    CallSheetAttachmentsAdded outcome;
    const auto user = production.currentUser();
    const QString owner = user ? user->participantUUID() : QString();
    for (const QString& path : paths) {
        const QFileInfo file(path);
        UnitOfWork work(production);
        // A folder or an application never reaches the read.
        const bool refusedByKind =
            file.isDir() || file.suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0;
        const AttachmentPtr attachment =
            refusedByKind ? nullptr
                          : attachFileToEntityUUID(production, stripBoardDayUUID, path,
                                                   file.completeBaseName(), false, work);
        auto link = std::make_shared<CallSheetAttachment>();
        link->setStripBoardDayUUID(stripBoardDayUUID);
        link->setDepartmentUUID(departmentUUID);
        link->setOwnerUUID(owner);
        if (attachment) {
            link->setAttachmentUUID(attachment->attachmentUUID());
        }
        if (!attachment || !work.insert(link) || !work.commit()) {
            work.rollback();
            outcome.refused << file.fileName();
            continue;
        }
        // The attachment stays out of the cache until someone reads it; the link is held.
        addInsertedRecord(production, link);
        outcome.linkUUIDs << link->callSheetAttachmentUUID();
    }
    return outcome;
}

}  // namespace kestrin
