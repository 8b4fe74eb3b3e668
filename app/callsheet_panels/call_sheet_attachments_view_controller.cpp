// The call sheet's attachments pane.

#include "app/callsheet_panels/call_sheet_attachments_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/notes_views/entity_notes_editing.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_attachment_writes.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_settings.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace tarvo {

// Builds only an empty layout, because the shared pane needs a production and so waits for
// setCallSheetViewController(). Until then m_pane is null, which refreshAttachments() and
// cleanHouse() allow for.
CallSheetAttachmentsViewController::CallSheetAttachmentsViewController(QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetAttachmentsViewController"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
}

CallSheetAttachmentsViewController::~CallSheetAttachmentsViewController() {
    // Connections go first, so that no announcement reaches the handler that uses m_pane while the
    // pane is being taken down.
    m_changes.clear();
    cleanHouse();
    // The shared pane asks this pane's rules: it goes while they still stand.
    delete m_pane;
    m_pane = nullptr;
}

// The base takes the host first, and only then is the production asked for. The pane, its rules
// and the change connection are made once: a call without a production leaves them to a later
// call, and a call after they exist does nothing beyond the base's part, so the handler is never
// connected twice.
void CallSheetAttachmentsViewController::setCallSheetViewController(CallSheetPaneHost* host) {
    CallSheetPane::setCallSheetViewController(host);
    kestrin::Production* production = currentProduction();
    if (m_pane || !production) {
        return;
    }
    m_pane = new EntityNotesEditing(*production, this);
    layout()->addWidget(m_pane->attachmentsPage());
    m_pane->notesPage()->hide();
    NotesPaneRules rules;
    rules.mayAdd = [this] { return mayAdd(); };
    rules.fittedAttachmentRows = false;
    rules.privateBox = NotesPaneRules::PrivateBox::Hidden;
    // The pane lists, adds and removes through this object's LinkedAttachments overrides. It is a
    // plain pointer back to the pane's owner, one more reason for the destructor to delete the
    // pane itself.
    rules.linkedAttachments = this;
    m_pane->setRules(std::move(rules));
    // Another window's change to the day's links reads the list again; the pane's own writes
    // read it once they are done.
    m_changes.add(connect(&production->changes<kestrin::CallSheetChanges>(),
                          &kestrin::CallSheetChanges::callSheetAttachmentsChanged, this,
                          [this](const QString& stripBoardDayUUID) {
                              // With no day set dayUUID() is empty, and an announcement with an
                              // empty key would compare equal to it; the isEmpty() test rules that
                              // out.
                              if (!m_writing && !dayUUID().isEmpty() &&
                                  stripBoardDayUUID == dayUUID()) {
                                  m_pane->refreshAttachments();
                              }
                          }));
}

// A null day is passed to the base but reads nothing: the list and the links held stay as they are
// until cleanHouse() or the next day.
void CallSheetAttachmentsViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (stripBoardDay) {
        refreshAttachments();
    }
}

void CallSheetAttachmentsViewController::refreshAttachments() {
    if (m_pane) {
        // The day's key only names the list; the links decide what it holds.
        m_pane->setEntityUUID(dayUUID());
    }
}

// Empties the pane and then gives back the links. It also runs from the destructor and before any
// pane exists, so it must work with m_pane null and when called twice.
void CallSheetAttachmentsViewController::cleanHouse() {
    if (m_pane) {
        m_pane->cleanHouse();
    }
    releaseLinks();
}

QString CallSheetAttachmentsViewController::dayUUID() const {
    return stripBoardDay() ? stripBoardDay()->stripBoardDayUUID() : QString();
}

// Gives back the one use held of each link. Clearing the list afterwards keeps a second call from
// releasing the same use again; without a production the list is only emptied.
void CallSheetAttachmentsViewController::releaseLinks() {
    if (kestrin::Production* production = currentProduction()) {
        kestrin::releaseRecords(*production, m_links, false);
    }
    m_links.clear();
}

// removableLink() searches m_links alone, so an attachment just added could not be removed before
// the next listing if its link were not kept here. Callers pass the key of a failed add too, which
// is empty; only a record that is found is kept.
void CallSheetAttachmentsViewController::keepLink(const QString& linkUUID) {
    kestrin::Production* production = currentProduction();
    if (const auto link = production ? kestrin::getRecordForUUID<kestrin::CallSheetAttachment>(
                                           *production, linkUUID)
                                     : nullptr) {
        m_links.push_back(link);
    }
}

// The role is looked up in the unit of the shown strip board, so being department head in another
// unit does not count. Without a production, user or board the answer is false.
bool CallSheetAttachmentsViewController::isDepartmentHead() const {
    kestrin::Production* production = currentProduction();
    const auto user = production ? production->currentUser() : nullptr;
    return user && stripBoard() &&
           kestrin::participantUUIDHasRoleInUnitUUID(*production, user->participantUUID(),
                                                     stripBoard()->unitUUID(),
                                                     kestrin::kUnitRoleDepartmentHead);
}

bool CallSheetAttachmentsViewController::mayAdd() const {
    return stripBoardDay() && (canManageCallSheet() || isDepartmentHead());
}

// Fills two lists for the same day: `list` for the pane to show and m_links for removableLink() to
// judge removals by. They must be read together, or Delete would be decided on the links of an
// earlier listing. The old links are given back first; with no day or production m_links ends
// empty and `list` is left as it came.
void CallSheetAttachmentsViewController::retainAttachments(
    kestrin::RecordList<kestrin::Attachment>& list) {
    releaseLinks();
    kestrin::Production* production = currentProduction();
    if (!production || dayUUID().isEmpty()) {
        return;
    }
    kestrin::retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        *production, m_links, dayUUID());
    kestrin::retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        *production, list, dayUUID());
}

bool CallSheetAttachmentsViewController::addFile(const QString& description, const QString& path) {
    kestrin::Production* production = currentProduction();
    const auto user = production ? production->currentUser() : nullptr;
    if (!user || !mayAdd()) {
        return false;
    }
    // A manager's link belongs to the whole call sheet, a department head's to their department.
    const QString department = canManageCallSheet() ? QString() : user->permissionsDepartmentUUID();
    // Holds m_writing true for the rest of the method and puts the old value back on each way out,
    // so the change handler ignores the announcement of this write.
    const QScopedValueRollback writing(m_writing, true);
    const QString link = kestrin::addCallSheetAttachmentFromFile(*production, dayUUID(), path,
                                                                 description, department);
    keepLink(link);
    return !link.isEmpty();
}

// Returns the file names that were not attached. A user who may not add gets all of them back,
// without their folders: "/plans/map.pdf" is returned as "map.pdf".
QStringList CallSheetAttachmentsViewController::addFiles(const QStringList& paths) {
    kestrin::Production* production = currentProduction();
    if (!production || !mayAdd()) {
        QStringList refused;
        for (const QString& path : paths) {
            refused << QFileInfo(path).fileName();
        }
        return refused;
    }
    const QScopedValueRollback writing(m_writing, true);
    const auto added = kestrin::addCallSheetAttachmentsFromFiles(
        *production, dayUUID(), paths,
        kestrin::callSheetAttachmentDepartmentOfCurrentUser(*production));
    for (const QString& link : added.linkUUIDs) {
        keepLink(link);
    }
    return added.refused;
}

// The shared frame of addImage() and addText(): it checks the right, marks the write, picks the
// department and keeps the new link, while `add` does the actual write. `add` runs before this
// returns, so the callers' lambdas may capture their arguments by reference.
bool CallSheetAttachmentsViewController::addDropped(
    const std::function<QString(kestrin::Production&, const QString& departmentUUID)>& add) {
    kestrin::Production* production = currentProduction();
    if (!production || !mayAdd()) {
        return false;
    }
    const QScopedValueRollback writing(m_writing, true);
    const QString link =
        add(*production, kestrin::callSheetAttachmentDepartmentOfCurrentUser(*production));
    keepLink(link);
    return !link.isEmpty();
}

bool CallSheetAttachmentsViewController::addImage(const QByteArray& imageData) {
    return addDropped([&](kestrin::Production& production, const QString& department) {
        return kestrin::addCallSheetAttachmentFromImageData(
            production, dayUUID(), imageData, kestrin::maxDroppedPhotoDimension(production),
            department);
    });
}

bool CallSheetAttachmentsViewController::addText(const QString& rtf) {
    return addDropped([&](kestrin::Production& production, const QString& department) {
        return kestrin::addCallSheetAttachmentFromRTFString(production, dayUUID(), rtf, department);
    });
}

// Several links may lead to one attachment, so the search goes on past a link the user may not
// remove. If an attachment is linked to the whole call sheet and to department D, a head of D who
// is no manager skips the first link and gets the second.
kestrin::CallSheetAttachmentPtr CallSheetAttachmentsViewController::removableLink(
    const QString& attachmentUUID) const {
    kestrin::Production* production = currentProduction();
    const auto user = production ? production->currentUser() : nullptr;
    if (!user || attachmentUUID.isEmpty()) {
        return nullptr;
    }
    const bool manager = canManageCallSheet();
    const bool head = isDepartmentHead();
    for (const auto& link : m_links) {
        if (link->attachmentUUID() != attachmentUUID) {
            continue;
        }
        const QString& department = link->departmentUUID();
        // A user without a department has an empty key, which would equal the empty key of a
        // whole-call-sheet link; the isEmpty() test keeps a department head from removing such a
        // link that way.
        if ((manager && department.isEmpty()) ||
            (head && !department.isEmpty() && department == user->permissionsDepartmentUUID())) {
            return link;
        }
    }
    return nullptr;
}

bool CallSheetAttachmentsViewController::mayRemove(const QString& attachmentUUID) {
    return removableLink(attachmentUUID) != nullptr;
}

// The right is worked out again here and does not rest on an earlier mayRemove(). m_links is not
// changed: the removed link stays in it until the next listing.
bool CallSheetAttachmentsViewController::remove(const QString& attachmentUUID) {
    kestrin::Production* production = currentProduction();
    const auto link = removableLink(attachmentUUID);
    const QScopedValueRollback writing(m_writing, true);
    return production && link &&
           kestrin::removeCallSheetAttachmentLink(*production, link->callSheetAttachmentUUID());
}

}  // namespace tarvo

// The key is the same string as the object name set in the constructor; keep the two alike.
TARVO_CALL_SHEET_PANE("callSheetAttachmentsViewController",
                      [] { return new tarvo::CallSheetAttachmentsViewController; })
