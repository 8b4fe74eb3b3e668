// The notes and attachments pane of a record's editor: its two lists and buttons, the rules and
// rights the host gives, the lists read and given back, the rows' keys and owners, the delete
// questions and the user's own notes dragged into a new order.

#include "app/notes_views/entity_notes_editing.h"

#include "app/common/reorder_list_view.h"
#include "app/notes_views/linked_attachments.h"
#include "app/notes_views/row_buttons.h"
#include "app/notes_views/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_deletion.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/entity_notes_writes.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/notes/master_note_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvo {

using notes_views::Tr;

namespace {

// The page of a list with its add and delete buttons below.
QWidget* listPage(QWidget* parent, QListView* list, QPushButton* add, QPushButton* remove) {
    auto* page = new QWidget(parent);
    // The constructor makes the list and both buttons without a parent. From here the page, itself
    // a child of the host, owns and deletes them.
    list->setParent(page);
    add->setParent(page);
    remove->setParent(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The list has the column's one stretch factor, so it takes the spare height and the button
    // row keeps its natural size.
    column->addWidget(list, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    column->addLayout(row);
    return page;
}

// Rows wrap their text, so a row's height depends on the list's width. Adjust lays the rows out
// again on a resize, and non-uniform sizes let each row be measured by itself instead of taking
// the first row's height. Without edit triggers a double click starts no inline editor and is left
// to the pane's own handler.
void setUpList(QListView* list, const char* name) {
    list->setObjectName(QLatin1String(name));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    list->setUniformItemSizes(false);
}

}  // namespace

// The two public constructors each pass one database and a null for the other. isSaved() tests
// m_master for the whole life of the pane, and the code that dereferences m_production or m_master
// relies on exactly one of them being set.
EntityNotesEditing::EntityNotesEditing(kestrin::Production& production, QWidget* host)
    : EntityNotesEditing(&production, nullptr, host) {}

EntityNotesEditing::EntityNotesEditing(kestrin::MasterData& masterData, QWidget* host)
    : EntityNotesEditing(nullptr, &masterData, host) {}

// Builds in an order that matters: widgets first, then the facts and record lists of the models,
// then the models on the views, and last the connections to the selection models, which exist only
// once a view has its model.
EntityNotesEditing::EntityNotesEditing(kestrin::Production* production,
                                       kestrin::MasterData* masterData, QWidget* host)
    : QObject(host), m_production(production), m_master(masterData), m_host(host) {
    // Kept under its own type as well, because the rowsDropped signal connected further down is
    // not part of the QListView that m_tvNotes points to.
    auto* notes = new ReorderListView;
    m_tvNotes = notes;
    m_tvAttachments = new QListView;
    setUpList(m_tvNotes, "tvNotes");
    setUpList(m_tvAttachments, "tvAttachments");
    m_cmdAddNote = new QPushButton(Tr::tr("Add"));
    m_cmdAddNote->setObjectName(QStringLiteral("cmdAddNote"));
    m_cmdDeleteNote = new QPushButton(Tr::tr("Delete"));
    m_cmdDeleteNote->setObjectName(QStringLiteral("cmdDeleteNote"));
    m_cmdAddAttachment = new QPushButton(Tr::tr("Add"));
    m_cmdAddAttachment->setObjectName(QStringLiteral("cmdAddAttachment"));
    m_cmdDeleteAttachment = new QPushButton(Tr::tr("Delete"));
    m_cmdDeleteAttachment->setObjectName(QStringLiteral("cmdDeleteAttachment"));
    m_notesPage = listPage(host, m_tvNotes, m_cmdAddNote, m_cmdDeleteNote);
    m_attachmentsPage = listPage(host, m_tvAttachments, m_cmdAddAttachment, m_cmdDeleteAttachment);

    // Ownership is looked up on each call and not fixed here, so a row is judged by whoever is the
    // current user at that moment.
    const auto editable = [this](const QString& owner) { return ownedByUser(owner); };
    m_notesModel.setFacts(
        {[editable](const kestrin::Note& note) { return editable(note.noteOwnerUUID()); }, {}, {}});
    // Saved notes have no owner to compare, so each one counts as editable.
    m_masterNotesModel.setFacts({[](const kestrin::MasterNote&) { return true; }, {}, {}});
    // The three facts are whether the row may be edited, its owner's name and its thumbnail. The
    // first goes through mayEditAttachment, which reads m_rules when called, so rules set later
    // apply without setting the facts again.
    m_attachmentsModel.setFacts(
        {[this](const kestrin::Attachment& attachment) {
             return mayEditAttachment(attachment.attachmentOwnerUUID(), true);
         },
         [this](const kestrin::Attachment& attachment) {
             // m_production may be dereferenced here because this model is given records only in a
             // production pane. An owner key that finds no participant gives an empty name.
             const auto owner = kestrin::getRecordForUUID<kestrin::Participant>(
                 *m_production, attachment.attachmentOwnerUUID());
             return owner ? kestrin::fullName(*owner) : QString();
         },
         [](const kestrin::Attachment& attachment) { return kestrin::getThumbnail(attachment); }});
    m_masterAttachmentsModel.setFacts(
        {[this](const kestrin::MasterAttachment&) { return mayEditAttachment(QString(), true); },
         {},
         [](const kestrin::MasterAttachment& attachment) {
             return kestrin::getThumbnail(attachment);
         }});
    // The models get the address of the pane's own lists. Whoever refills or clears a list must
    // therefore call reload() on its model afterwards, as the refresh methods and cleanHouse do.
    // Only the pair for the pane's database gets records and a view.
    if (isSaved()) {
        m_masterNotesModel.setRecords(&m_masterNotes);
        m_masterAttachmentsModel.setRecords(&m_masterAttachments);
        m_tvNotes->setModel(&m_masterNotesModel);
        m_tvAttachments->setModel(&m_masterAttachmentsModel);
    } else {
        m_notesModel.setRecords(&m_notes);
        m_attachmentsModel.setRecords(&m_attachments);
        m_tvNotes->setModel(&m_notesModel);
        m_tvAttachments->setModel(&m_attachmentsModel);
    }
    m_tvNotes->setItemDelegate(new NoteRowDelegate(m_tvNotes));
    // Dragging starts switched off, and setRules turns it on when the host asks for it.
    allowNoteReorder(false);
    connect(notes, &ReorderListView::rowsDropped, this,
            [this](const QStringList& texts, int dropRow) { reorderNotes(texts, dropRow); });
    m_attachmentDelegate = new AttachmentRowDelegate(m_tvAttachments);
    m_tvAttachments->setItemDelegate(m_attachmentDelegate);
    m_tvAttachments->setDragDropMode(QAbstractItemView::DragOnly);
    m_tvAttachments->setDefaultDropAction(Qt::CopyAction);
    // Drops from outside go to the viewport's filter below (the mode above refused them all).
    m_tvAttachments->viewport()->setAcceptDrops(true);
    m_tvAttachments->viewport()->installEventFilter(this);

    m_openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // The buttons stand where the list's delegate draws them (the strip notes pane has its own).
    m_noteClicks = new RowButtonClicks(
        m_tvNotes, [this](const QModelIndex& index, const QRect& row, const QPoint& point) {
            // The delegate is asked for at each click, since setNoteRowDelegate may have replaced
            // it. One that is not a NoteRowDelegate yields an empty button name.
            const auto* rows = qobject_cast<const NoteRowDelegate*>(m_tvNotes->itemDelegate());
            return rows ? rows->buttonAt(index, row, point) : QString();
        });
    connect(m_noteClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index) { editNote(noteKeyAt(index.row()), false); });
    m_attachmentClicks = new RowButtonClicks(m_tvAttachments, &AttachmentRowDelegate::buttonAt);
    connect(m_attachmentClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                const QString key = attachmentKeyAt(index.row());
                if (button == QLatin1String(AttachmentRowDelegate::kOpenButton)) {
                    openAttachedFile(key);
                } else {
                    editAttachment(key, false, false);
                }
            });
    // A double click can land on any row, another participant's included, so it passes true for
    // ownOnly, where the row's button passes false.
    connect(m_tvNotes, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editNote(noteKeyAt(index.row()), true); });
    connect(m_tvAttachments, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        editAttachment(attachmentKeyAt(index.row()), false, true);
    });
    connect(m_cmdAddNote, &QPushButton::clicked, this, [this] { addNote(); });
    connect(m_cmdAddAttachment, &QPushButton::clicked, this, [this] { addAttachment(); });
    connect(m_cmdDeleteNote, &QPushButton::clicked, this, &EntityNotesEditing::deleteNote);
    connect(m_cmdDeleteAttachment, &QPushButton::clicked, this,
            &EntityNotesEditing::deleteAttachment);
    // This has to follow the setModel calls: a view gets a new selection model with each model,
    // and a connection to the earlier one would no longer report anything.
    for (QListView* list : {m_tvNotes, m_tvAttachments}) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            // Clearing the other list makes its selection model signal as well, and that nested
            // call ends here. Without the flag it would clear the row just selected, and
            // selectionChanged would go out more than once for one click.
            if (m_quietSelection) {
                return;
            }
            // Selecting in one list clears the other's selection.
            m_quietSelection = true;
            (list == m_tvNotes ? m_tvAttachments : m_tvNotes)->clearSelection();
            m_quietSelection = false;
            configureButtons();
            Q_EMIT selectionChanged();
        });
    }
    configureButtons();
}

EntityNotesEditing::~EntityNotesEditing() {
    // Covers a host that never gave the lists back itself. After an earlier cleanHouse the lists
    // are empty, so nothing is released twice. The database must still exist at this point.
    cleanHouse();
}

// The rules are stored first because everything after reads m_rules. The closing refresh is needed
// since the listing, the sort order, the drag-out and the button rights may all have changed. A
// saved record's notes cannot be reordered, whatever the host asks for.
void EntityNotesEditing::setRules(NotesPaneRules rules) {
    m_rules = std::move(rules);
    m_attachmentDelegate->setFittedHeight(m_rules.fittedAttachmentRows);
    // Set on the viewport directly: the view's mode stays DragOnly, and setting that mode again
    // would switch drops off.
    m_tvAttachments->viewport()->setAcceptDrops(m_rules.takesDrops);
    allowNoteReorder(m_rules.reorderNotes && !isSaved());
    refresh();
}

// Model and view are switched together, so that the rows' drag permission and the view's behaviour
// agree. Only the production model is touched, since saved notes have no reordering.
void EntityNotesEditing::allowNoteReorder(bool allowed) {
    m_notesModel.setDragAllowed(allowed);
    m_tvNotes->setDragEnabled(allowed);
    m_tvNotes->setAcceptDrops(allowed);
    m_tvNotes->setDragDropMode(allowed ? QAbstractItemView::DragDrop
                                       : QAbstractItemView::NoDragDrop);
}

// An empty key is allowed: the refresh gives the old records back and leaves both lists empty.
void EntityNotesEditing::setEntityUUID(const QString& entityUUID) {
    m_entityUUID = entityUUID;
    refresh();
}

void EntityNotesEditing::setNoteRowDelegate(QStyledItemDelegate* delegate) {
    // setItemDelegate does not take ownership, so the list is made the parent explicitly. The old
    // delegate goes only after the new one is in place, and through deleteLater, so it survives an
    // event still using it. Passing the current delegate again deletes nothing.
    delegate->setParent(m_tvNotes);
    QAbstractItemDelegate* old = m_tvNotes->itemDelegate();
    m_tvNotes->setItemDelegate(delegate);
    if (old && old != delegate) {
        old->deleteLater();
    }
}

kestrin::DatabaseObject& EntityNotesEditing::database() const {
    if (m_master) {
        return *m_master;
    }
    return *m_production;
}

// False for a saved record's pane, when nobody is the current user, and for a record without an
// owner, which thus belongs to no one.
bool EntityNotesEditing::ownedByUser(const QString& ownerUUID) const {
    const auto user = m_production ? m_production->currentUser() : nullptr;
    return user && !ownerUUID.isEmpty() && user->participantUUID() == ownerUUID;
}

bool EntityNotesEditing::mayAdd() const {
    return !m_rules.mayAdd || m_rules.mayAdd();
}

// A host rule decides alone, and ownOnly is then ignored. Without one, take user A and an
// attachment of B in a production: ownOnly true refuses it, ownOnly false lets it open.
bool EntityNotesEditing::mayEditAttachment(const QString& ownerUUID, bool ownOnly) const {
    if (m_rules.mayEditAttachment) {
        return m_rules.mayEditAttachment(ownerUUID);
    }
    return !ownOnly || isSaved() || ownedByUser(ownerUUID);
}

// A host rule again replaces the defaults entirely. By default a user whose fileOwnerFlag is 1 may
// delete anyone's record, and another user only their own.
bool EntityNotesEditing::mayDelete(const QString& ownerUUID) const {
    if (m_rules.mayDelete) {
        return m_rules.mayDelete(ownerUUID);
    }
    if (isSaved()) {
        return true;
    }
    // No current user means no rights.
    const auto user = m_production->currentUser();
    return user && (user->fileOwnerFlag() == 1 || ownedByUser(ownerUUID));
}

void EntityNotesEditing::refresh() {
    refreshNotes();
    refreshAttachments();
}

// The old records are given back before the list is cleared, because the list is what names them.
// The reload at the end runs even with an empty key, so the view drops its old rows.
void EntityNotesEditing::refreshNotes() {
    if (isSaved()) {
        kestrin::releaseRecords(*m_master, m_masterNotes, false);
        m_masterNotes.clear();
        if (!m_entityUUID.isEmpty()) {
            kestrin::retainMasterNotesForMasterEntityUUID(*m_master, m_masterNotes, m_entityUUID);
            kestrin::sortWithComparison(m_masterNotes, &kestrin::sortByCreatedDateNote);
        }
        m_masterNotesModel.reload();
    } else {
        kestrin::releaseRecords(*m_production, m_notes, false);
        m_notes.clear();
        if (!m_entityUUID.isEmpty()) {
            const auto user = m_production->currentUser();
            // EveryOwner is tested first and needs no current user. Otherwise the listing is made
            // for the current user's key, and with no user it falls back to the public notes.
            if (m_rules.noteListing == NotesPaneRules::NoteListing::EveryOwner) {
                kestrin::retainNotesForEntityUUID(*m_production, m_notes, m_entityUUID);
            } else if (user) {
                kestrin::retainNotesForEntityUUIDNoteOwnerUUID(*m_production, m_notes, m_entityUUID,
                                                               user->participantUUID());
            } else {
                kestrin::retainPublicNotesForEntityUUID(*m_production, m_notes, m_entityUUID);
            }
            // Notes a user may reorder keep that order after a save too: sorted by date there,
            // the next drag would renumber the user's own order by creation date.
            if (m_rules.reorderNotes) {
                kestrin::sortWithComparison<kestrin::Note>(m_notes, &kestrin::sortBySortOrder);
            } else {
                kestrin::sortWithComparison(m_notes, &kestrin::sortByCreatedDateNote);
            }
        }
        m_notesModel.reload();
    }
    // The selected row may now stand for another record or none, so the delete button's right has
    // to be worked out again.
    configureButtons();
}

void EntityNotesEditing::refreshAttachments() {
    // The kind becomes the prefix of a dragged row's text, as in "Attachment:<key>:<key>". It
    // stays empty when the host allows no drag-out, and setDragEnabled below follows the same
    // rule.
    const QString dragKind = m_rules.dragOut ? (isSaved() ? QStringLiteral("MasterAttachment")
                                                          : QStringLiteral("Attachment"))
                                             : QString();
    if (isSaved()) {
        kestrin::releaseRecords(*m_master, m_masterAttachments, false);
        m_masterAttachments.clear();
        if (!m_entityUUID.isEmpty()) {
            kestrin::retainMasterAttachmentsForEntityUUID(*m_master, m_masterAttachments,
                                                          m_entityUUID);
            kestrin::sortWithComparison(m_masterAttachments,
                                        &kestrin::sortMasterAttachmentByDescription);
        }
        m_masterAttachmentsModel.setDragOut(dragKind, m_entityUUID);
        m_masterAttachmentsModel.reload();
    } else {
        kestrin::releaseRecords(*m_production, m_attachments, false);
        m_attachments.clear();
        if (!m_entityUUID.isEmpty()) {
            const auto user = m_production->currentUser();
            // Host links take precedence over attachmentListing, which is not consulted when they
            // are set.
            if (m_rules.linkedAttachments) {
                m_rules.linkedAttachments->retainAttachments(m_attachments);
            } else if (m_rules.attachmentListing == NotesPaneRules::AttachmentListing::EveryOwner) {
                kestrin::retainAttachmentsForEntityUUID(*m_production, m_attachments, m_entityUUID);
            } else {
                // The public attachments and the user's own private ones.
                kestrin::retainAttachmentsForEntityUUID(*m_production, m_attachments, m_entityUUID,
                                                        user ? user->participantUUID() : QString());
            }
            kestrin::sortWithComparison<kestrin::Attachment>(m_attachments,
                                                             &kestrin::sortByDescription);
        }
        m_attachmentsModel.setDragOut(dragKind, m_entityUUID);
        m_attachmentsModel.reload();
    }
    m_tvAttachments->setDragEnabled(m_rules.dragOut);
    configureButtons();
}

// Gives the records back but keeps m_entityUUID, so a later refresh() lists the same record again.
// The reloads keep the views from showing rows whose records are gone.
void EntityNotesEditing::cleanHouse() {
    if (isSaved()) {
        kestrin::releaseRecords(*m_master, m_masterNotes, false);
        kestrin::releaseRecords(*m_master, m_masterAttachments, false);
        m_masterNotes.clear();
        m_masterAttachments.clear();
        m_masterNotesModel.reload();
        m_masterAttachmentsModel.reload();
    } else {
        kestrin::releaseRecords(*m_production, m_notes, false);
        kestrin::releaseRecords(*m_production, m_attachments, false);
        m_notes.clear();
        m_attachments.clear();
        m_notesModel.reload();
        m_attachmentsModel.reload();
    }
}

int EntityNotesEditing::noteCount() const {
    return static_cast<int>(isSaved() ? m_masterNotes.size() : m_notes.size());
}

int EntityNotesEditing::attachmentCount() const {
    return static_cast<int>(isSaved() ? m_masterAttachments.size() : m_attachments.size());
}

QString EntityNotesEditing::noteKeyAt(int row) const {
    // Both branches are converted to the common RecordPtr, as the two models return different
    // pointer types. A null record becomes an empty key, which deleteNote takes as nothing to
    // delete.
    const auto record = isSaved() ? kestrin::RecordPtr(m_masterNotesModel.recordAt(row))
                                  : kestrin::RecordPtr(m_notesModel.recordAt(row));
    return record ? record->key() : QString();
}

QString EntityNotesEditing::attachmentKeyAt(int row) const {
    const auto record = isSaved() ? kestrin::RecordPtr(m_masterAttachmentsModel.recordAt(row))
                                  : kestrin::RecordPtr(m_attachmentsModel.recordAt(row));
    return record ? record->key() : QString();
}

QString EntityNotesEditing::noteOwnerAt(int row) const {
    const auto note = isSaved() ? nullptr : m_notesModel.recordAt(row);
    return note ? note->noteOwnerUUID() : QString();
}

QString EntityNotesEditing::attachmentOwnerAt(int row) const {
    const auto attachment = isSaved() ? nullptr : m_attachmentsModel.recordAt(row);
    return attachment ? attachment->attachmentOwnerUUID() : QString();
}

int EntityNotesEditing::selectedRow(const QListView* list) const {
    // -1 stands for no selection. If several rows were selected, the first one reported would
    // count.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// With the flag up the selection handler returns early, so neither clearing emits
// selectionChanged. The handler's button update is skipped too, which is why it is done here.
void EntityNotesEditing::clearSelection() {
    m_quietSelection = true;
    m_tvNotes->clearSelection();
    m_tvAttachments->clearSelection();
    m_quietSelection = false;
    configureButtons();
}

void EntityNotesEditing::configureButtons() {
    const bool adding = mayAdd();
    m_cmdAddNote->setVisible(adding);
    m_cmdAddAttachment->setVisible(adding);
    const int note = selectedRow(m_tvNotes);
    // The row is checked against the list before its owner is looked up, so -1 never reaches
    // noteOwnerAt. Without the right to add, the delete button stays hidden even where mayDelete
    // would agree.
    m_cmdDeleteNote->setVisible(adding && note >= 0 && note < noteCount() &&
                                mayDelete(noteOwnerAt(note)));
    const int attachment = selectedRow(m_tvAttachments);
    m_cmdDeleteAttachment->setVisible(adding && attachment >= 0 && attachment < attachmentCount() &&
                                      mayDeleteAttachmentAt(attachment));
}

bool EntityNotesEditing::mayDeleteAttachmentAt(int row) const {
    if (m_rules.linkedAttachments) {
        return m_rules.linkedAttachments->mayRemove(attachmentKeyAt(row));
    }
    return mayDelete(attachmentOwnerAt(row));
}

void EntityNotesEditing::message(const QString& title, const QString& text) {
    if (m_showMessage) {
        m_showMessage(title, text);
    } else {
        AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, title, text,
                                                  nullptr, m_host);
    }
}

AlertViewController* EntityNotesEditing::popoverAlert() const {
    // Null once the popover is gone, as the QPointer clears itself, and also when its content is
    // not an alert.
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void EntityNotesEditing::ask(const QString& name, const QString& title, const QString& text,
                             QListView* list, int row, std::function<void()> onYes) {
    // One question at a time: an open one is closed unanswered before the next appears.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(name, title, text, Tr::tr("No"), Tr::tr("Yes"), QString(), 1, 0);
    alert->setAnswer(answerWhileAlive(this, [this, onYes = std::move(onYes)](AlertAnswer button) {
        // The popover closes before onYes runs, because onYes reloads the list the popover is
        // anchored to and may show a message of its own.
        if (m_popover) {
            m_popover->close();
        }
        // "Yes" is the second button text given to the alert. Any other answer leaves the record
        // alone.
        if (button == AlertAnswer::Second) {
            onYes();
        }
    }));
    // visualRect is in viewport coordinates, so the popover is placed relative to the viewport and
    // not the list.
    m_popover = alert->showInPopoverRelativeToRect(
        stripThroughRowMiddle(list->visualRect(list->model()->index(row, 0))), list->viewport());
}

void EntityNotesEditing::deleteNote() {
    const int row = selectedRow(m_tvNotes);
    const QString key = noteKeyAt(row);
    // The rights are checked here as well as by the button's visibility, since the method is
    // public. The key is captured for the answer instead of the row, because the list may be read
    // again while the question is open.
    if (key.isEmpty() || !mayAdd() || !mayDelete(noteOwnerAt(row))) {
        return;
    }
    ask(kDeleteNoteAlert, Tr::tr("Delete Note"),
        Tr::tr("Are you sure you want to delete this note?"), m_tvNotes, row, [this, key] {
            const bool deleted = isSaved() ? kestrin::deleteMasterNoteWithUUID(*m_master, key)
                                           : kestrin::deleteNoteWithNoteUUID(*m_production, key);
            // Read again on success and failure alike, so the list shows what the database holds
            // before a message appears or changed() goes out.
            refreshNotes();
            if (!deleted) {
                message(Tr::tr("Delete Note"), Tr::tr("The note could not be deleted."));
                return;
            }
            Q_EMIT changed();
        });
}

void EntityNotesEditing::deleteAttachment() {
    const int row = selectedRow(m_tvAttachments);
    const QString key = attachmentKeyAt(row);
    if (key.isEmpty() || !mayAdd() || !mayDeleteAttachmentAt(row)) {
        return;
    }
    ask(kDeleteAttachmentAlert, Tr::tr("Delete Attachment"),
        Tr::tr("Are you sure you want to delete this attachment?"), m_tvAttachments, row,
        [this, key] {
            // A linked attachment loses only its link; it asks the host's rule again.
            const bool unlinked = m_rules.linkedAttachments != nullptr;
            bool deleted = false;
            if (unlinked) {
                deleted = m_rules.linkedAttachments->mayRemove(key) &&
                          m_rules.linkedAttachments->remove(key);
            } else {
                deleted = isSaved()
                              ? kestrin::deleteMasterAttachmentWithUUID(*m_master, key)
                              : kestrin::deleteAttachmentWithAttachmentUUID(*m_production, key);
            }
            refreshAttachments();
            if (!deleted) {
                message(Tr::tr("Delete Attachment"),
                        Tr::tr("The attachment could not be deleted."));
                return;
            }
            // An unlinked attachment still exists, so attachmentDeleted is sent only when the
            // record itself was deleted. changed() follows in both cases.
            if (!unlinked) {
                Q_EMIT attachmentDeleted(key);
            }
            Q_EMIT changed();
        });
}

bool EntityNotesEditing::reorderNotes(const QStringList& texts, int dropRow) {
    if (!m_rules.reorderNotes || isSaved() || m_entityUUID.isEmpty()) {
        return false;
    }
    // Only the user's own notes move; a text naming another's note is passed over.
    QStringList own;
    for (const QString& text : texts) {
        const auto note =
            kestrin::getRecordForUUID<kestrin::Note>(*m_production, keyOfDragText(text));
        // The text must be of the Note kind, its key must find a note, and the user must own it.
        // Given "Note:a", "Note:b" and "Attachment:c", with b another participant's, own ends up
        // holding "Note:a" alone.
        if (dragTextField(text, 0) == QLatin1String("Note") && note &&
            ownedByUser(note->noteOwnerUUID())) {
            own << text;
        }
    }
    if (own.isEmpty() || !m_notesModel.moveDraggedRows(own, dropRow)) {
        return false;
    }
    // The move has already changed m_notes, so the order is taken from it, other participants'
    // listed notes included. With a, b, c listed and the user's c dropped above row 0, the order
    // passed on is c, a, b.
    QStringList order;
    for (const auto& note : m_notes) {
        order << note->noteUUID();
    }
    const auto stored = kestrin::renumberEntityNotes(*m_production, m_entityUUID, order);
    // The list already shows the new order, so a failed store reads it again to bring back the
    // stored one. Any other result counts as success.
    if (stored == kestrin::NoteOrderEdit::Failed || stored == kestrin::NoteOrderEdit::NotFound) {
        refreshNotes();
        message(Tr::tr("Move Note"), Tr::tr("The new order of the notes could not be saved."));
        return false;
    }
    Q_EMIT changed();
    return true;
}

}  // namespace tarvo
