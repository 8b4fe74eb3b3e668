// The notes and attachments lists of a record's editor (a character, an actor, an extra type):
// their rows drawn by the note and attachment rows, their add buttons, the note and attachment
// sheets for a new or an existing record, the rows' edit and open-file buttons and the
// double-click on the user's own rows. What is written is told through changed().

#pragma once

#include "app/notes_views/add_attachment_sheet.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace tarvo {

// Main thread only. The production and the two lists outlive the object.
class EntityNotesEditing : public QObject,
                           public AddEditNoteViewDelegate,
                           public AddAttachmentDelegate {
    Q_OBJECT

public:
    // The record key of a row.
    static constexpr int kKeyRole = Qt::UserRole;

    EntityNotesEditing(kestrin::Production& production, QListWidget* notes,
                       QListWidget* attachments, QWidget* sheetParent);

    void setEntityUUID(const QString& entityUUID) { m_entityUUID = entityUUID; }
    // Shows a failed write; the owner's message window unless replaced.
    void setMessageHandler(std::function<void(const QString&, const QString&)> handler) {
        m_showMessage = std::move(handler);
    }
    // Opens a file written out for editing; the desktop's application unless replaced (tests).
    void setFileOpener(std::function<void(const QString&)> opener) {
        m_openFile = std::move(opener);
    }

    // Rows of the two lists for their records, as the user may act on them.
    QListWidgetItem* addNoteRow(const kestrin::Note& note);
    QListWidgetItem* addAttachmentRow(kestrin::Attachment& attachment);

    AddEditNoteSheet* addNote();
    // Opens the note's sheet; `ownOnly` refuses another participant's note (the double-click).
    AddEditNoteSheet* editNote(const QString& noteUUID, bool ownOnly);
    AddAttachmentSheet* addAttachment();
    AddAttachmentSheet* editAttachment(const QString& attachmentUUID, bool editingContent,
                                       bool ownOnly);
    // Writes the stored file out, opens it and opens the sheet to read the changes back.
    AddAttachmentSheet* openAttachedFile(const QString& attachmentUUID);

    void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) override;
    void addAttachmentViewWantsToCancel(AddAttachmentSheet* sheet) override;
    void addAttachmentViewWantsToSave(AddAttachmentSheet* sheet) override;

Q_SIGNALS:
    // A note or attachment was written: the owner lists them again.
    void changed();

private:
    bool ownedByUser(const QString& ownerUUID) const;
    void message(const QString& title, const QString& text);

    kestrin::Production& m_production;
    QListWidget* m_notes;
    QListWidget* m_attachments;
    QPointer<QWidget> m_sheetParent;
    QString m_entityUUID;
    kestrin::NotePtr m_editingNote;
    kestrin::AttachmentPtr m_editingAttachment;
    std::function<void(const QString&, const QString&)> m_showMessage;
    std::function<void(const QString&)> m_openFile;
};

}  // namespace tarvo
