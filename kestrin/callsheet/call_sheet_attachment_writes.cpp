// Files attached to a shoot day's call sheet.

#include "kestrin/callsheet/call_sheet_attachment_writes.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/participant.h"

#include <QFileInfo>
#include <functional>

namespace kestrin {

namespace {

// Unit role 1: a unit's schedule owner.
constexpr qint64 kScheduleOwnerRole = 1;

// The attachment `make` writes in the unit (a savepoint of it) and its link, committed together;
// the link's key, or "" with nothing kept.
QString linkNewAttachment(Production& production, const QString& stripBoardDayUUID,
                          const QString& departmentUUID,
                          const std::function<AttachmentPtr(UnitOfWork&)>& make) {
    UnitOfWork work(production);
    // The attachment is made first because the link stores its key. A null one ends the unit
    // before a link is built, and the empty key tells the caller that nothing was kept.
    const AttachmentPtr attachment = make(work);
    if (!work.check(attachment != nullptr)) {
        work.rollback();
        return {};
    }
    const auto user = production.currentUser();
    auto link = std::make_shared<CallSheetAttachment>();
    link->setStripBoardDayUUID(stripBoardDayUUID);
    link->setAttachmentUUID(attachment->attachmentUUID());
    link->setDepartmentUUID(departmentUUID);
    // Without a current user the link is still written, with an empty owner.
    link->setOwnerUUID(user ? user->participantUUID() : QString());
    // Queued before the commit because the unit sends it only once the commit has succeeded; after
    // a rollback nobody is told of a change.
    work.emitAfterCommit(&CallSheetChanges::callSheetAttachmentsChanged, stripBoardDayUUID);
    // The commit is tried only after the insert succeeded. If either fails, the rollback takes the
    // new attachment back together with the link.
    if (!work.insert(link) || !work.commit()) {
        work.rollback();
        return {};
    }
    // The attachment stays out of the cache until someone reads it; the link is held.
    addInsertedRecord(production, link);
    return link->callSheetAttachmentUUID();
}

}  // namespace

QString callSheetAttachmentDepartmentOfCurrentUser(Production& production) {
    const auto user = production.currentUser();
    // The role query comes last, so it runs only for a user who is not the file owner. Having no
    // current user gives the same empty key as being the file owner.
    if (!user || user->fileOwnerFlag() == 1 ||
        participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                              kScheduleOwnerRole)) {
        return {};
    }
    return user->permissionsDepartmentUUID();
}

QString addCallSheetAttachmentFromFile(Production& production, const QString& stripBoardDayUUID,
                                       const QString& path, const QString& description,
                                       const QString& departmentUUID) {
    const QFileInfo file(path);
    // A folder or an application never reaches the read.
    if (file.isDir() || isApplicationBundlePath(path)) {
        return {};
    }
    // Capturing by reference holds here because linkNewAttachment calls the function before it
    // returns.
    return linkNewAttachment(production, stripBoardDayUUID, departmentUUID, [&](UnitOfWork& work) {
        return attachFileToEntityUUID(production, stripBoardDayUUID, path, description, false,
                                      work);
    });
}

CallSheetAttachmentsAdded addCallSheetAttachmentsFromFiles(Production& production,
                                                           const QString& stripBoardDayUUID,
                                                           const QStringList& paths,
                                                           const QString& departmentUUID) {
    CallSheetAttachmentsAdded outcome;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // Each path gets a unit of its own: of three paths with the second refused, the result
        // holds two keys and one name. Only the last extension is cut for the description, so
        // "plan.v2.pdf" becomes "plan.v2", while a refused file is listed with its full file name.
        const QString link = addCallSheetAttachmentFromFile(
            production, stripBoardDayUUID, path, file.completeBaseName(), departmentUUID);
        if (link.isEmpty()) {
            outcome.refused << file.fileName();
        } else {
            outcome.linkUUIDs << link;
        }
    }
    return outcome;
}

QString addCallSheetAttachmentFromImageData(Production& production,
                                            const QString& stripBoardDayUUID,
                                            const QByteArray& imageData, int maxDimension,
                                            const QString& departmentUUID) {
    // This creator is not handed the unit, but it runs while the unit is open on the same
    // production, and a null answer from it ends that unit. The text form below works the same
    // way.
    return linkNewAttachment(production, stripBoardDayUUID, departmentUUID, [&](UnitOfWork&) {
        return createAttachmentForEntityUUID(production, stripBoardDayUUID, imageData,
                                             maxDimension);
    });
}

QString addCallSheetAttachmentFromRTFString(Production& production,
                                            const QString& stripBoardDayUUID, const QString& rtf,
                                            const QString& departmentUUID) {
    return linkNewAttachment(production, stripBoardDayUUID, departmentUUID, [&](UnitOfWork&) {
        return createAttachmentForEntityUUIDFromRTFString(production, stripBoardDayUUID, rtf);
    });
}

bool removeCallSheetAttachmentLink(Production& production, const QString& callSheetAttachmentUUID) {
    // An empty key skips the lookup and ends like a key that no live link has.
    const auto link = callSheetAttachmentUUID.isEmpty() ? nullptr
                                                        : retainRecordForUUID<CallSheetAttachment>(
                                                              production, callSheetAttachmentUUID);
    if (!link) {
        return false;
    }
    // The use taken by the lookup passes to this holder, which gives it back on whichever path the
    // function leaves. Only the path after a successful commit also drops the link from the cache;
    // a refused delete leaves it there.
    RetainedRecords<CallSheetAttachment> held(production, RecordList<CallSheetAttachment>{link});
    UnitOfWork work(production);
    work.emitAfterCommit(&CallSheetChanges::callSheetAttachmentsChanged, link->stripBoardDayUUID());
    if (!work.softDelete(link) || !work.commit()) {
        work.rollback();
        return false;
    }
    held.release(true);
    return true;
}

}  // namespace kestrin
