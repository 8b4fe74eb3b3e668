// Why nothing may be written to an open production: the file's lock and who holds it elsewhere,
// a job writing to it on its own connection, the note the windows' read-only bar shows, and the
// refusal of a writing command.

#include "app/shell/document.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/core/production.h"
#include "kestrin/core/write_refusal.h"
#include "kestrin/platform/file_lock.h"

#include <QFileInfo>
#include <memory>

namespace tarvo {

// Works out why an open production can't be written to, and tells the windows when that changes.
// The reason is not stored: readOnlyReason() derives it from the members on each call,
// readOnlyNote() words it, and refuseWriting() shows it in an alert. So the members must be up to
// date before a signal goes out. postReadOnlyChanged() tells of a changed state,
// postReadOnlyNoteChanged() of new text alone, such as the next percentage of a full check;
// neither signals once the document is closed.
void Document::postReadOnlyNoteChanged() {
    if (!m_closed) {
        Q_EMIT documentReadOnlyNoteChanged();
    }
}

// True means the file may be opened, not that a lock is held: after a failed attempt m_lock stays
// null. holderText is written only when the file is held elsewhere.
bool Document::takeFileLock(const QString& path, QString* holderText) {
    m_lock.reset();  // a lock of an earlier attempt is never taken for another process's
    auto lock = std::make_unique<kestrin::FileLock>(path);
    switch (lock->take()) {
        case kestrin::FileLock::Result::Taken:
            m_lock = std::move(lock);
            return true;
        case kestrin::FileLock::Result::HeldElsewhere:
            *holderText = openElsewhereText(QFileInfo(path).fileName(), lock->holder());
            return false;
        case kestrin::FileLock::Result::Failed:
            // Logged; the folder is writable, so the file opens as it would without the lock.
            return true;
    }
    return true;
}

QString Document::openElsewhereText(const QString& fileName,
                                    const kestrin::FileLockHolder& holder) {
    // Without a usable process id, the holder's other details are left out of the text.
    if (holder.processId <= 0) {
        return tr("“%1” is open in another program").arg(fileName);
    }
    const QString program =
        holder.application.isEmpty() ? tr("another program") : holder.application;
    if (holder.onThisComputer) {
        return tr("“%1” is open in %2 (process %3) on this computer")
            .arg(fileName, program)
            .arg(holder.processId);
    }
    return tr("“%1” is open in %2 (process %3) on the computer “%4”")
        .arg(fileName, program)
        .arg(holder.processId)
        .arg(holder.hostName);
}

// The order of the tests decides which reason wins when several hold. With a full check running
// and one writing job, the answer is Checking; once the check has passed, it is WritingJob until
// the job ends.
Document::ReadOnlyReason Document::readOnlyReason() const {
    if (m_readOnly) {
        return m_openElsewhereNote.isEmpty() ? ReadOnlyReason::FileNotWritable
                                             : ReadOnlyReason::OpenElsewhere;
    }
    if (m_fullCheck) {
        return ReadOnlyReason::Checking;
    }
    if (!m_uncheckedNote.isEmpty()) {
        return ReadOnlyReason::Unchecked;
    }
    return m_writingJobs > 0 ? ReadOnlyReason::WritingJob : ReadOnlyReason::None;
}

QString Document::readOnlyNote() const {
    switch (readOnlyReason()) {
        case ReadOnlyReason::None:
            return {};
        case ReadOnlyReason::FileNotWritable:
            return tr(
                "This production is open read-only: the file or its folder can't be "
                "written, so no change can be saved.");
        case ReadOnlyReason::OpenElsewhere:
            return m_openElsewhereNote;
        case ReadOnlyReason::WritingJob:
            return m_writingJobNote;
        case ReadOnlyReason::Checking:
            // The percentage is -1 until the check has run for half a second, so a short one never
            // shows a number. The fraction is cut, not rounded: 0.429 shows as 42 %.
            return m_fullCheckPercent < 0
                       ? tr("“%1” is being checked before any change can be saved to it.")
                             .arg(QFileInfo(m_filePath).fileName())
                       : tr("“%1” is being checked before any change can be saved to it: %2 %")
                             .arg(QFileInfo(m_filePath).fileName())
                             .arg(m_fullCheckPercent);
        case ReadOnlyReason::Unchecked:
            return m_uncheckedNote;
    }
    return {};
}

void Document::beginWritingJob(const QString& note) {
    // Jobs may overlap, and only the first sets up the refusal on the production's database. With
    // two jobs the count goes 1, 2, 1, 0: the second replaces the note, and refusal and note both
    // stay until the count is back at 0.
    if (++m_writingJobs == 1 && m_production) {
        m_writeRefusal = std::make_unique<kestrin::WriteRefusal>(m_production->database());
    }
    m_writingJobNote = note;
    postReadOnlyChanged();
}

void Document::endWritingJob() {
    // An end without a beginning is ignored, so the count never falls below zero.
    if (m_writingJobs == 0) {
        return;
    }
    if (--m_writingJobs == 0) {
        // Cleared before the signal below, so that a receiver asking for the reason no longer gets
        // WritingJob.
        m_writeRefusal.reset();
        m_writingJobNote.clear();
        carryOutWithdrawalLater();
    }
    postReadOnlyChanged();
}

void Document::postReadOnlyChanged() {
    if (!m_closed) {
        Q_EMIT documentReadOnlyChanged();
    }
}

void Document::refuseWriting(const QString& what) {
    const QString fileName = QFileInfo(m_filePath).fileName();
    // Every other reason has its own note, shown unchanged and without `what`. Call this only
    // while a reason holds, as the note for None is empty.
    if (readOnlyReason() != ReadOnlyReason::FileNotWritable) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Read-Only Production"),
                          readOnlyNote());
        return;
    }
    // `what` is set into the middle of a sentence, so it must be a phrase such as "renaming a
    // scene", giving "so renaming a scene can't be done".
    showDocumentAlert(
        AlertViewController::kMessageOnly, tr("Read-Only Production"),
        what.isEmpty()
            ? tr("“%1” is open read-only, so this change can't be made. Copy the file to a "
                 "folder you can write to, or ask for write access, then open it again.")
                  .arg(fileName)
            : tr("“%1” is open read-only, so %2 can't be done. Copy the file to a folder you can "
                 "write to, or ask for write access, then open it again.")
                  .arg(fileName, what));
}

}  // namespace tarvo
