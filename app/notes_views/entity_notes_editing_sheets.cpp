// The notes pane's sheets: a new or an existing note or attachment opened in its sheet once the
// rules allow it, an attachment's stored file written out and opened, and what a sheet's save
// writes; an edited attachment keeps its row, a new record takes its place in the sorted list.

#include "app/notes_views/entity_notes_editing.h"

#include "app/common/production_lists.h"
#include "app/notes_views/linked_attachments.h"
#include "app/notes_views/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/entity_notes_writes.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QListView>

namespace tarvo {

using notes_views::Tr;

// Both addAttachment and editAttachment end here, and adding tells them apart:
// PrivateBox::HiddenOnAdd hides the box for a new attachment but leaves it on an edited one, while
// Hidden hides it for both. Hiding the box does not stop the save from reading sheet->isPrivate(),
// so the sheet's value still counts.
void EntityNotesEditing::presentAttachmentSheet(AddAttachmentSheet* sheet, bool adding) {
    const auto box = m_rules.privateBox;
    if (box == NotesPaneRules::PrivateBox::Hidden ||
        (adding && box == NotesPaneRules::PrivateBox::HiddenOnAdd)) {
        sheet->chkPrivate()->setVisible(false);
    }
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_host);
}

// Returns null when mayAdd() refuses, so a caller must check the result before using the sheet.
AddEditNoteSheet* EntityNotesEditing::addNote() {
    if (!mayAdd()) {
        return nullptr;
    }
    // The save tells a new note from an edited one by these two fields alone. A record left here
    // from an earlier edit would have its text overwritten by the new note's.
    m_editingNote.reset();
    m_editingMasterNote.reset();
    // A saved note's owner is the master participant of the user the master database is open for.
    auto* sheet = isSaved()
                      ? new AddEditNoteSheet(*m_master, m_master->currentUserTarvoSystemUUID(),
                                             kestrin::MasterNotePtr())
                      : new AddEditNoteSheet(*m_production, nullptr);
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_host);
    return sheet;
}

// Looks the note up by UUID in the database that isSaved() selects and holds the record until the
// sheet saves or cancels. Null comes back for an empty UUID, a note that is not found or one the
// user may not edit here.
AddEditNoteSheet* EntityNotesEditing::editNote(const QString& noteUUID, bool ownOnly) {
    if (noteUUID.isEmpty()) {
        return nullptr;
    }
    AddEditNoteSheet* sheet = nullptr;
    if (isSaved()) {
        const auto note = kestrin::getRecordForUUID<kestrin::MasterNote>(*m_master, noteUUID);
        if (!note) {
            return nullptr;
        }
        m_editingMasterNote = note;
        sheet = new AddEditNoteSheet(*m_master, m_master->currentUserTarvoSystemUUID(), note);
    } else {
        const auto note = kestrin::getRecordForUUID<kestrin::Note>(*m_production, noteUUID);
        if (!note || (ownOnly && !ownedByUser(note->noteOwnerUUID()))) {
            return nullptr;
        }
        // Set only after the checks above have passed, so a refused edit leaves no record behind
        // for a later save to change.
        m_editingNote = note;
        sheet = new AddEditNoteSheet(*m_production, note);
    }
    sheet->setDelegate(this);
    sheet->presentAsSheet(m_host);
    return sheet;
}

void EntityNotesEditing::addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) {
    m_editingNote.reset();
    m_editingMasterNote.reset();
    sheet->dismiss();
}

// Which of four writes runs depends on isSaved() and on whether a record was held: a master note
// changed or added, or a production note changed or added.
void EntityNotesEditing::addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) {
    // Taking the records out empties both fields in the same step, so even a failed write leaves
    // no edit pending for the next sheet.
    const auto note = std::exchange(m_editingNote, nullptr);
    const auto masterNote = std::exchange(m_editingMasterNote, nullptr);
    // The input is copied while the sheet is still up; nothing after dismiss() touches the sheet.
    const QString text = sheet->noteText();
    const bool isPrivate = sheet->isPrivate();
    sheet->dismiss();
    bool written = false;
    if (isSaved()) {
        if (masterNote) {
            written = kestrin::changeMasterNoteText(*m_master, masterNote, text, isPrivate);
        } else if (const auto added = kestrin::addMasterNoteForEntityUUID(*m_master, m_entityUUID,
                                                                          text, isPrivate)) {
            keepInserted(added);
            written = true;
        }
    } else if (note) {
        written = kestrin::changeNoteText(*m_production, note, text, isPrivate);
    } else {
        // There may be no current user; the new note is then added with an empty owner UUID.
        const auto user = m_production->currentUser();
        // With newNotesFirst the last argument is an explicit 0. Without it no value is passed,
        // which is not the same as 0 and leaves the choice to addNoteForEntityUUID.
        const auto added = kestrin::addNoteForEntityUUID(
            *m_production, m_entityUUID, user ? user->participantUUID() : QString(), text,
            isPrivate, m_rules.newNotesFirst ? std::optional<qint64>(0) : std::nullopt);
        if (added) {
            keepInserted(added);
            written = true;
        }
    }
    // The list is read again even when the write failed, so it shows what is stored before the
    // message appears. Only a successful write goes on to emit changed().
    refreshNotes();
    if (!written) {
        message(Tr::tr("Save Note"), Tr::tr("The note could not be saved."));
        return;
    }
    Q_EMIT changed();
}

AddAttachmentSheet* EntityNotesEditing::addAttachment() {
    if (!mayAdd()) {
        return nullptr;
    }
    // With both fields empty, addAttachmentViewWantsToSave takes one of its adding branches
    // instead of changing a record.
    m_editingAttachment.reset();
    m_editingMasterAttachment.reset();
    auto* sheet = isSaved() ? new AddAttachmentSheet(kestrin::MasterAttachmentPtr())
                            : new AddAttachmentSheet(kestrin::AttachmentPtr());
    presentAttachmentSheet(sheet, true);
    return sheet;
}

// The counterpart of editNote for attachments: the record found here is the one the save will
// change. editingContent is handed on to the sheet; openAttachedFile passes true for it.
AddAttachmentSheet* EntityNotesEditing::editAttachment(const QString& attachmentUUID,
                                                       bool editingContent, bool ownOnly) {
    if (attachmentUUID.isEmpty()) {
        return nullptr;
    }
    AddAttachmentSheet* sheet = nullptr;
    if (isSaved()) {
        const auto attachment =
            kestrin::getRecordForUUID<kestrin::MasterAttachment>(*m_master, attachmentUUID);
        if (!attachment || !mayEditAttachment(QString(), ownOnly)) {
            return nullptr;
        }
        m_editingMasterAttachment = attachment;
        sheet = new AddAttachmentSheet(attachment, editingContent);
    } else {
        const auto attachment =
            kestrin::getRecordForUUID<kestrin::Attachment>(*m_production, attachmentUUID);
        if (!attachment || !mayEditAttachment(attachment->attachmentOwnerUUID(), ownOnly)) {
            return nullptr;
        }
        m_editingAttachment = attachment;
        sheet = new AddAttachmentSheet(attachment, editingContent);
    }
    presentAttachmentSheet(sheet, false);
    return sheet;
}

// Writes the stored file out, has it opened and then shows the attachment's sheet, whose save can
// read the changed file back. Null means either that no file was written, which the user is told,
// or that editAttachment refused after the file was already opened.
AddAttachmentSheet* EntityNotesEditing::openAttachedFile(const QString& attachmentUUID) {
    QString path;
    if (isSaved()) {
        path = kestrin::writeMasterAttachedFileForEditing(
            kestrin::getRecordForUUID<kestrin::MasterAttachment>(*m_master, attachmentUUID));
    } else {
        path = kestrin::writeAttachedFileForEditing(
            kestrin::getRecordForUUID<kestrin::Attachment>(*m_production, attachmentUUID));
    }
    if (path.isEmpty()) {
        message(Tr::tr("Open Attachment"), Tr::tr("The attached file could not be written out."));
        return nullptr;
    }
    // The opener is optional; without one the sheet is still shown.
    if (m_openFile) {
        m_openFile(path);
    }
    return editAttachment(attachmentUUID, true, false);
}

void EntityNotesEditing::addAttachmentViewWantsToCancel(AddAttachmentSheet* sheet) {
    m_editingAttachment.reset();
    m_editingMasterAttachment.reset();
    sheet->dismiss();
}

// Handles an edit first, then the three ways to add: through the host's links, to the master
// database or to the production. A non-empty key marks an edit for the rest of the method.
void EntityNotesEditing::addAttachmentViewWantsToSave(AddAttachmentSheet* sheet) {
    const auto attachment = std::exchange(m_editingAttachment, nullptr);
    const auto masterAttachment = std::exchange(m_editingMasterAttachment, nullptr);
    const QString description = sheet->description();
    const QString chosen = sheet->chosenFile();
    const QString field = sheet->fileName();
    const bool isPrivate = sheet->isPrivate();
    sheet->dismiss();
    // Starting from Failed lets an adding branch that gets no record simply fall through to the
    // failure message.
    auto change = kestrin::AttachmentChange::Failed;
    QString key;
    if (attachment || masterAttachment) {
        // One of the two records is set here, so a null attachment means masterAttachment is not
        // null. The ownership test below relies on this too: its || stops at masterAttachment
        // before attachment is dereferenced.
        key = attachment ? attachment->key() : masterAttachment->key();
        // A field left as it came is read again, so that a file changed in place is taken back;
        // only the user's own file name is, another's names a file of another computer.
        const bool ownFileName = masterAttachment || ownedByUser(attachment->attachmentOwnerUUID());
        // A newly chosen file wins over the field. With nothing chosen, a field of "/tmp/plan.pdf"
        // is used for the user's own attachment, but another user's gives an empty path.
        const QString path = !chosen.isEmpty() ? chosen : ownFileName ? field : QString();
        change = attachment
                     ? kestrin::changeAttachmentDetails(attachment, description, isPrivate, path)
                     : kestrin::changeMasterAttachmentDetails(masterAttachment, description, path);
        // The file the record came with may be no path (a dropped image's name): kept silently.
        if (change == kestrin::AttachmentChange::FileRefused && chosen.isEmpty()) {
            change = kestrin::AttachmentChange::Saved;
        }
        reloadAttachmentRow(key);
    } else if (m_rules.linkedAttachments) {
        // The host makes both the attachment and its link. Its addFile takes no private flag, so
        // isPrivate has no effect on this branch.
        if (m_rules.linkedAttachments->addFile(description, chosen)) {
            change = kestrin::AttachmentChange::Saved;
        }
    } else if (isSaved()) {
        if (const auto added = kestrin::addMasterAttachmentToEntityUUID(*m_master, m_entityUUID,
                                                                        description, chosen)) {
            keepInserted(added);
            change = kestrin::AttachmentChange::Saved;
        }
    } else if (const auto added = kestrin::addAttachmentToEntityUUID(
                   *m_production, m_entityUUID, description, chosen, isPrivate)) {
        kestrin::addInsertedRecord(*m_production, added);
        keepInserted(added);
        change = kestrin::AttachmentChange::Saved;
    }
    // A new attachment takes its place in the sorted list; an edited one keeps its row.
    if (key.isEmpty()) {
        refreshAttachments();
    }
    if (change == kestrin::AttachmentChange::Failed) {
        message(Tr::tr("Save Attachment"), Tr::tr("The attachment could not be saved: the file "
                                                  "could not be read or the attachment not "
                                                  "written."));
        return;
    }
    // Unlike Failed, a refused file does not return: the signals below still go out. Only a file
    // picked in this sheet gets here, since other refusals were turned into Saved above.
    if (change == kestrin::AttachmentChange::FileRefused) {
        message(Tr::tr("Save Attachment"),
                Tr::tr("The file could not be read; the attachment keeps its stored file."));
    }
    // Only an edit has a key, so a new attachment is announced by changed() alone.
    if (!key.isEmpty()) {
        Q_EMIT attachmentChanged(key);
    }
    Q_EMIT changed();
}

// Redraws one edited row without reading the list again, which is what keeps the row in its place.
void EntityNotesEditing::reloadAttachmentRow(const QString& attachmentUUID) {
    // The thumbnail must go before the row is refreshed, or the row could be drawn with the
    // picture of the replaced file. Both models drop it, but only the one for the current database
    // refreshes its row.
    m_attachmentsModel.forgetThumbnail(attachmentUUID);
    m_masterAttachmentsModel.forgetThumbnail(attachmentUUID);
    if (isSaved()) {
        m_masterAttachmentsModel.refreshRow(indexOfKey(m_masterAttachments, attachmentUUID));
    } else {
        m_attachmentsModel.refreshRow(indexOfKey(m_attachments, attachmentUUID));
    }
    // Its height follows the new description.
    m_tvAttachments->doItemsLayout();
    configureButtons();
}

}  // namespace tarvo
