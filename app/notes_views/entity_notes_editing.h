// The one notes and attachments pane of a record's editor (a character, a stripboard, an actor, a
// saved actor, an extra type): the two lists over the shared record rows with their add and
// delete buttons, the note and attachment sheets for a new or an existing record, the rows' edit
// and open-file buttons, the double-click on the user's own rows, the delete questions, drops of
// files, images and text on the attachments list and, where the host allows it, attachment rows
// dragged out as text, and, where the host allows it, note rows dragged into a new order. The host
// gives its key, its database (the production, or the master database for a saved record), the
// listing rules, the rights, the row heights, the private box, the drag-out and the reorder; a
// host whose attachments hang on link rows of its own (a call sheet's day) gives those links.

#pragma once

#include "app/notes_views/add_attachment_sheet.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/notes_pane_models.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QListView;
class QMimeData;
class QPushButton;
class QStyledItemDelegate;

namespace tarvo {

class AlertViewController;
class LinkedAttachments;
class Popover;
class RowButtonClicks;

// What the host decides about its pane.
struct NotesPaneRules {
    enum class NoteListing {
        SeenByUser,  // public notes and the user's own private ones
        EveryOwner,  // every live note of the record
    };
    NoteListing noteListing = NoteListing::SeenByUser;
    enum class AttachmentListing {
        SeenByUser,  // public attachments and the user's own private ones
        EveryOwner,  // every live attachment of the record, others' private ones too
    };
    AttachmentListing attachmentListing = AttachmentListing::SeenByUser;
    // The attachment sheet's private box; hidden, it keeps the record's flag (0 for a new one).
    enum class PrivateBox { Shown, HiddenOnAdd, Hidden };
    PrivateBox privateBox = PrivateBox::Shown;
    // Attachments listed, added and removed through the host's links instead of by the record's
    // key (production records only); the host outlives the pane.
    LinkedAttachments* linkedAttachments = nullptr;
    // Whether the user may add now; none: always.
    std::function<bool()> mayAdd;
    // Whether the user may delete a record of the owner ("" for a saved record); none: the file
    // owner or the record's owner in a production, always for a saved record.
    std::function<bool(const QString& ownerUUID)> mayDelete;
    // Whether the user may open an attachment of the owner ("" for a saved record) in its sheet,
    // by every path: a double click, the row's Edit button, after opening its stored file. None:
    // the double click and the Edit button on the user's own rows only (any row of a saved
    // record), the sheet after opening the file for everyone.
    std::function<bool(const QString& ownerUUID)> mayEditAttachment;
    // Attachment rows fitted to their descriptions, or all of the list's own height.
    bool fittedAttachmentRows = true;
    // Dropped files, images and text become attachments, or the list takes no drops.
    bool takesDrops = true;
    // Attachment rows may be dragged out as "Attachment:<key>:<key>" (or "MasterAttachment:").
    bool dragOut = false;
    // Production notes listed by their sort order, the user's own rows dragged within the list
    // into a new order, which is stored at once (SortOrder 1, 2, 3...).
    bool reorderNotes = false;
    // A new production note keeps sort order 0, so that the list puts it first.
    bool newNotesFirst = false;
};

// Main thread only. The database outlives the pane.
class EntityNotesEditing : public QObject,
                           public AddEditNoteViewDelegate,
                           public AddAttachmentDelegate {
    Q_OBJECT

public:
    static inline const QString kDeleteNoteAlert = QStringLiteral("deleteNote");
    static inline const QString kDeleteAttachmentAlert = QStringLiteral("deleteAttachment");

    // A production record's pane, and a saved record's (master database).
    EntityNotesEditing(kestrin::Production& production, QWidget* host);
    EntityNotesEditing(kestrin::MasterData& masterData, QWidget* host);
    ~EntityNotesEditing() override;

    void setRules(NotesPaneRules rules);
    // The record whose notes are listed; lists them again.
    void setEntityUUID(const QString& entityUUID);
    const QString& entityUUID() const { return m_entityUUID; }
    // Replaces the note rows' painter (a host's row height); the pane's list owns it.
    void setNoteRowDelegate(QStyledItemDelegate* delegate);
    // Shows a failed write; a message popover on the host unless replaced.
    void setMessageHandler(std::function<void(const QString&, const QString&)> handler) {
        m_showMessage = std::move(handler);
    }
    // Opens a file written out for editing; the desktop's application unless replaced (tests).
    void setFileOpener(std::function<void(const QString&)> opener) {
        m_openFile = std::move(opener);
    }

    // The two lists read again, and given back (the host's unload).
    void refresh();
    void refreshNotes();
    void refreshAttachments();
    void cleanHouse();
    // The buttons by the rules and the selected rows.
    void configureButtons();
    // Clears both selections without telling selectionChanged (another pane was selected).
    void clearSelection();

    QWidget* notesPage() const { return m_notesPage; }
    QWidget* attachmentsPage() const { return m_attachmentsPage; }
    QListView* tvNotes() const { return m_tvNotes; }
    QListView* tvAttachments() const { return m_tvAttachments; }
    QPushButton* cmdAddNote() const { return m_cmdAddNote; }
    QPushButton* cmdDeleteNote() const { return m_cmdDeleteNote; }
    QPushButton* cmdAddAttachment() const { return m_cmdAddAttachment; }
    QPushButton* cmdDeleteAttachment() const { return m_cmdDeleteAttachment; }
    RowButtonClicks* noteClicks() const { return m_noteClicks; }
    RowButtonClicks* attachmentClicks() const { return m_attachmentClicks; }
    // The keys and owners of the rows, in row order ("" owners for saved records).
    QString noteKeyAt(int row) const;
    QString attachmentKeyAt(int row) const;
    int noteCount() const;
    int attachmentCount() const;
    // The listed attachments of a production record, in row order (none for a saved record).
    const kestrin::RecordList<kestrin::Attachment>& attachments() const { return m_attachments; }

    AddEditNoteSheet* addNote();
    // Opens the note's sheet; `ownOnly` refuses another participant's note (the double-click).
    AddEditNoteSheet* editNote(const QString& noteUUID, bool ownOnly);
    AddAttachmentSheet* addAttachment();
    AddAttachmentSheet* editAttachment(const QString& attachmentUUID, bool editingContent,
                                       bool ownOnly);
    // Writes the stored file out, opens it and opens the sheet to read the changes back.
    AddAttachmentSheet* openAttachedFile(const QString& attachmentUUID);
    // Ask about the selected row; "Yes" deletes the record asked about.
    void deleteNote();
    void deleteAttachment();
    AlertViewController* popoverAlert() const;

    // Moves the user's own notes the dragged texts ("Note:<key>") name for a drop between rows
    // above `dropRow` and stores the list's new order; false when nothing moved or the order was
    // not stored (the list is then read again).
    bool reorderNotes(const QStringList& texts, int dropRow);

    // A drop on the attachments list: whether it would be taken, and the attachments it made.
    bool canDropOnAttachments(const QMimeData* dropped) const;
    int dropOnAttachments(const QMimeData* dropped);

    void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) override;
    void addAttachmentViewWantsToCancel(AddAttachmentSheet* sheet) override;
    void addAttachmentViewWantsToSave(AddAttachmentSheet* sheet) override;

Q_SIGNALS:
    // A note or attachment was written; the lists show it already.
    void changed();
    // The attachment of the key was stored again, or deleted (a host's photo may show it).
    void attachmentChanged(const QString& attachmentUUID);
    void attachmentDeleted(const QString& attachmentUUID);
    // The user selected a row of either list.
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EntityNotesEditing(kestrin::Production* production, kestrin::MasterData* masterData,
                       QWidget* host);
    bool isSaved() const { return m_master != nullptr; }
    kestrin::DatabaseObject& database() const;
    bool ownedByUser(const QString& ownerUUID) const;
    bool mayAdd() const;
    bool mayDelete(const QString& ownerUUID) const;
    // `ownOnly`: the double click's and the Edit button's question, where only the owner edits.
    bool mayEditAttachment(const QString& ownerUUID, bool ownOnly) const;
    QString noteOwnerAt(int row) const;
    QString attachmentOwnerAt(int row) const;
    bool mayDeleteAttachmentAt(int row) const;
    // Note rows dragged within their list, or not at all.
    void allowNoteReorder(bool allowed);
    // Hides the private box as the rules say, then shows the sheet with the pane as delegate.
    void presentAttachmentSheet(AddAttachmentSheet* sheet, bool adding);
    // The edited attachment's row shown again where it stands, the list not sorted again.
    void reloadAttachmentRow(const QString& attachmentUUID);
    int dropOnLinkedAttachments(const QMimeData* dropped);
    // Names the dropped files that were refused, or says a dropped image or text was not added.
    void tellDropRefusals(const QStringList& refusedFiles, bool failed);
    int selectedRow(const QListView* list) const;
    void message(const QString& title, const QString& text);
    void ask(const QString& name, const QString& title, const QString& text, QListView* list,
             int row, std::function<void()> onYes);
    // Keeps a record the pane wrote in its database's cache while it is listed.
    template <class R>
    void keepInserted(const std::shared_ptr<R>& record);

    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_master = nullptr;
    QPointer<QWidget> m_host;
    NotesPaneRules m_rules;
    QString m_entityUUID;
    kestrin::RecordList<kestrin::Note> m_notes;
    kestrin::RecordList<kestrin::Attachment> m_attachments;
    kestrin::RecordList<kestrin::MasterNote> m_masterNotes;
    kestrin::RecordList<kestrin::MasterAttachment> m_masterAttachments;
    NoteRowsModel<kestrin::Note> m_notesModel;
    NoteRowsModel<kestrin::MasterNote> m_masterNotesModel;
    AttachmentRowsModel<kestrin::Attachment> m_attachmentsModel;
    AttachmentRowsModel<kestrin::MasterAttachment> m_masterAttachmentsModel;
    kestrin::NotePtr m_editingNote;
    kestrin::AttachmentPtr m_editingAttachment;
    kestrin::MasterNotePtr m_editingMasterNote;
    kestrin::MasterAttachmentPtr m_editingMasterAttachment;
    QWidget* m_notesPage = nullptr;
    QWidget* m_attachmentsPage = nullptr;
    QListView* m_tvNotes = nullptr;
    QListView* m_tvAttachments = nullptr;
    QPushButton* m_cmdAddNote = nullptr;
    QPushButton* m_cmdDeleteNote = nullptr;
    QPushButton* m_cmdAddAttachment = nullptr;
    QPushButton* m_cmdDeleteAttachment = nullptr;
    RowButtonClicks* m_noteClicks = nullptr;
    RowButtonClicks* m_attachmentClicks = nullptr;
    AttachmentRowDelegate* m_attachmentDelegate = nullptr;
    QPointer<Popover> m_popover;
    bool m_quietSelection = false;
    std::function<void(const QString&, const QString&)> m_showMessage;
    std::function<void(const QString&)> m_openFile;
};

template <class R>
void EntityNotesEditing::keepInserted(const std::shared_ptr<R>& record) {
    // The cache keeps the new record while the list shows it; the list takes its own use.
    kestrin::releaseRecords(database(), kestrin::RecordList<R>{record}, false);
}

}  // namespace tarvo
