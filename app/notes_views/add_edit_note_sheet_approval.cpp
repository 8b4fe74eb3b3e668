// The note sheet for an approval's note.

#include "app/notes_views/add_edit_note_sheet.h"

#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QLabel>

namespace tarvo {

// Shows an approval's text on the widgets the plain constructor laid out, with the approver as
// owner, and hides the private box and the date.
AddEditNoteSheet::AddEditNoteSheet(kestrin::Production& production, const QString& approverUUID,
                                   const QString& notes, QWidget* parent)
    : AddEditNoteSheet(parent) {
    // An empty UUID is not looked up; the owner is then an empty string, as it is when no
    // participant is found.
    const auto approver = approverUUID.isEmpty() ? nullptr
                                                 : kestrin::getRecordForUUID<kestrin::Participant>(
                                                       production, approverUUID);
    showNote(tr("Approval Notes"), notes, approver ? kestrin::fullName(*approver) : QString(),
             QString(), false);
    // An approval's note has no date and is never private.
    m_chkPrivate->hide();
    m_lblCreatedDate->hide();
    for (QLabel* caption : findChildren<QLabel*>()) {
        if (caption->buddy() == m_lblCreatedDate) {
            caption->hide();
        }
    }
}

}  // namespace tarvo
