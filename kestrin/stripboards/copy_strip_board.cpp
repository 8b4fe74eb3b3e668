/*
 * Runs the copy on a job file opened for this one run and finds both boards there by key, since
 * the caller's records belong to another Production. The constructor takes a detached snapshot of
 * the source; main() copies the rows, closes the file, sets the snapshot's fields on the caller's
 * target if the copy finished, and calls the delegate last.
 */
#include "kestrin/stripboards/copy_strip_board.h"

#include "kestrin/core/repository.h"
#include "kestrin/stripboards/strip_board_job_file.h"

namespace kestrin {

CopyStripBoardDelegate::~CopyStripBoardDelegate() = default;

// m_targetUUID is read from m_target after `target` has been moved into it, so m_target must stay
// declared first.
CopyStripBoard::CopyStripBoard(const StripBoard& source, StripBoardPtr target, QString fileName)
    : Operation(QString::fromLatin1(kOperationName)),
      m_target(std::move(target)),
      m_targetUUID(m_target ? m_target->stripBoardUUID() : QString()),
      m_fileName(std::move(fileName)) {
    m_sourceFields.setKey(source.stripBoardUUID());
    copyStripBoardFields(m_sourceFields, source);
}

void CopyStripBoard::main() {
    StripBoardJobFile file;
    if (!file.open(m_fileName)) {
        m_errorText = file.errorText();
        m_result = StripBoardJobResult::Failed;
    } else {
        Production& production = file.production();
        // Both are looked up again in the job's own Production, because either board may have gone
        // between the making of the operation and its run.
        const auto source = getRecordForUUID<StripBoard>(production, m_sourceFields.key());
        const auto target = getRecordForUUID<StripBoard>(production, m_targetUUID);
        if (!source || !target) {
            m_errorText = QStringLiteral("The stripboard to copy from or to is not in the file.");
            m_result = StripBoardJobResult::Failed;
        } else {
            StripBoardJobProgress progress;
            progress.status = [this](const QString& text) {
                if (m_delegate) {
                    m_delegate->copyStripBoardSendsStatusMessage(*this, text);
                }
            };
            progress.isCancelled = [this] { return isCancelled(); };
            m_result = copyStripBoardRows(production, *target, *source, progress);
            if (m_result == StripBoardJobResult::Failed) {
                m_errorText = QStringLiteral("The stripboard could not be copied.");
            }
        }
        file.close();
    }
    if (m_target && m_result == StripBoardJobResult::Finished) {
        copyStripBoardFields(*m_target, m_sourceFields);
    }
    if (m_delegate) {
        m_delegate->copyStripBoardDidFinishCopy(m_target, *this);
    }
}

}  // namespace kestrin
