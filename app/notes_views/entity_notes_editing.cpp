// The notes and attachments lists of a record's editor.

#include "app/notes_views/entity_notes_editing.h"

#include "app/notes_views/attachment_row_delegate.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QDesktopServices>
#include <QImage>
#include <QListWidget>
#include <QUrl>

namespace tarvo {

EntityNotesEditing::EntityNotesEditing(kestrin::Production& production, QListWidget* notes,
                                       QListWidget* attachments, QWidget* sheetParent)
    : QObject(sheetParent),
      m_production(production),
      m_notes(notes),
      m_attachments(attachments),
      m_sheetParent(sheetParent) {
    m_notes->setItemDelegate(new NoteRowDelegate(m_notes));
    m_notes->setWordWrap(true);
    m_attachments->setItemDelegate(new AttachmentRowDelegate(m_attachments));
    m_openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    auto* noteClicks = new RowButtonClicks(m_notes, &NoteRowDelegate::buttonAt);
    connect(noteClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index) { editNote(index.data(kKeyRole).toString(), false); });
    auto* attachmentClicks = new RowButtonClicks(m_attachments, &AttachmentRowDelegate::buttonAt);
    connect(attachmentClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                const QString key = index.data(kKeyRole).toString();
                if (button == QLatin1String(AttachmentRowDelegate::kOpenButton)) {
                    openAttachedFile(key);
                } else {
                    editAttachment(key, false, false);
                }
            });
    connect(m_notes, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editNote(item->data(kKeyRole).toString(), true); });
    connect(m_attachments, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        editAttachment(item->data(kKeyRole).toString(), false, true);
    });
}

bool EntityNotesEditing::ownedByUser(const QString& ownerUUID) const {
    const auto user = m_production.currentUser();
    return user && !ownerUUID.isEmpty() && user->participantUUID() == ownerUUID;
}

void EntityNotesEditing::message(const QString& title, const QString& text) {
    if (m_showMessage) {
        m_showMessage(title, text);
    } else {
        qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    }
}

QListWidgetItem* EntityNotesEditing::addNoteRow(const kestrin::Note& note) {
    auto* item = new QListWidgetItem(note.note(), m_notes);
    item->setData(kKeyRole, note.noteUUID());
    item->setData(NoteRowDelegate::PrivateRole, note.privateFlag() == 1);
    item->setData(NoteRowDelegate::EditableRole, ownedByUser(note.noteOwnerUUID()));
    return item;
}

QListWidgetItem* EntityNotesEditing::addAttachmentRow(kestrin::Attachment& attachment) {
    auto* item = new QListWidgetItem(attachment.description(), m_attachments);
    item->setData(kKeyRole, attachment.attachmentUUID());
    item->setData(AttachmentRowDelegate::PrivateRole, attachment.privateFlag() == 1);
    item->setData(AttachmentRowDelegate::EditableRole,
                  ownedByUser(attachment.attachmentOwnerUUID()));
    const auto owner = kestrin::getRecordForUUID<kestrin::Participant>(
        m_production, attachment.attachmentOwnerUUID());
    item->setData(AttachmentRowDelegate::OwnerNameRole,
                  owner ? kestrin::fullName(*owner) : QString());
    if (const auto thumbnail = kestrin::getThumbnail(attachment)) {
        item->setData(Qt::DecorationRole, QImage::fromData(*thumbnail));
    }
    return item;
}

AddEditNoteSheet* EntityNotesEditing::addNote() {
    m_editingNote.reset();
    auto* sheet = new AddEditNoteSheet(m_production, nullptr);
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_sheetParent);
    return sheet;
}

AddEditNoteSheet* EntityNotesEditing::editNote(const QString& noteUUID, bool ownOnly) {
    const auto note = kestrin::getRecordForUUID<kestrin::Note>(m_production, noteUUID);
    if (!note || (ownOnly && !ownedByUser(note->noteOwnerUUID()))) {
        return nullptr;
    }
    m_editingNote = note;
    auto* sheet = new AddEditNoteSheet(m_production, note);
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_sheetParent);
    return sheet;
}

void EntityNotesEditing::addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) {
    m_editingNote.reset();
    sheet->dismiss();
}

void EntityNotesEditing::addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) {
    const auto note = std::exchange(m_editingNote, nullptr);
    bool written = false;
    if (note) {
        written =
            kestrin::changeNoteText(m_production, note, sheet->noteText(), sheet->isPrivate());
    } else {
        const auto user = m_production.currentUser();
        const auto added = kestrin::addNoteForEntityUUID(m_production, m_entityUUID,
                                                         user ? user->participantUUID() : QString(),
                                                         sheet->noteText(), sheet->isPrivate());
        written = added != nullptr;
        if (added) {
            // The cache keeps the new note while the list shows it.
            kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Note>{added}, false);
        }
    }
    sheet->dismiss();
    if (!written) {
        message(tr("Save Note"), tr("The note could not be saved."));
        return;
    }
    Q_EMIT changed();
}

AddAttachmentSheet* EntityNotesEditing::addAttachment() {
    m_editingAttachment.reset();
    auto* sheet = new AddAttachmentSheet(nullptr);
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_sheetParent);
    return sheet;
}

AddAttachmentSheet* EntityNotesEditing::editAttachment(const QString& attachmentUUID,
                                                       bool editingContent, bool ownOnly) {
    const auto attachment =
        kestrin::getRecordForUUID<kestrin::Attachment>(m_production, attachmentUUID);
    if (!attachment || (ownOnly && !ownedByUser(attachment->attachmentOwnerUUID()))) {
        return nullptr;
    }
    m_editingAttachment = attachment;
    auto* sheet = new AddAttachmentSheet(attachment, editingContent);
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_sheetParent);
    return sheet;
}

AddAttachmentSheet* EntityNotesEditing::openAttachedFile(const QString& attachmentUUID) {
    const auto attachment =
        kestrin::getRecordForUUID<kestrin::Attachment>(m_production, attachmentUUID);
    if (!attachment) {
        return nullptr;
    }
    const QString path = kestrin::writeAttachedFileForEditing(attachment);
    if (path.isEmpty()) {
        message(tr("Open Attachment"), tr("The attached file could not be written out."));
        return nullptr;
    }
    if (m_openFile) {
        m_openFile(path);
    }
    return editAttachment(attachmentUUID, true, false);
}

void EntityNotesEditing::addAttachmentViewWantsToCancel(AddAttachmentSheet* sheet) {
    m_editingAttachment.reset();
    sheet->dismiss();
}

void EntityNotesEditing::addAttachmentViewWantsToSave(AddAttachmentSheet* sheet) {
    const auto attachment = std::exchange(m_editingAttachment, nullptr);
    bool written = false;
    if (attachment) {
        written = sheet->editedContentStored() &&
                  kestrin::changeAttachment(attachment, sheet->description(), sheet->fileName(),
                                            sheet->isPrivate());
    } else {
        const auto added =
            kestrin::addAttachmentToEntityUUID(m_production, m_entityUUID, sheet->description(),
                                               sheet->fileName(), sheet->isPrivate());
        written = added != nullptr;
        if (written) {
            kestrin::addInsertedRecord(m_production, added);
            kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Attachment>{added},
                                    false);
        }
    }
    sheet->dismiss();
    if (!written) {
        message(tr("Save Attachment"), tr("The attachment could not be saved: the file could "
                                          "not be read or the attachment not written."));
        return;
    }
    Q_EMIT changed();
}

}  // namespace tarvo
