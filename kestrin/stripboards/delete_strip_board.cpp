/*
 * Runs the delete on a job file opened for this one run, handing the board's key, the delete group
 * and the progress callbacks to deleteStripBoardRows. The delegate is called last in every
 * outcome, once the file is closed.
 */
#include "kestrin/stripboards/delete_strip_board.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/stripboards/strip_board_job_file.h"

namespace kestrin {

DeleteStripBoardDelegate::~DeleteStripBoardDelegate() = default;

// m_boardUUID is read from m_board after the move, so m_board must stay declared first; a null
// board gives an empty key.
DeleteStripBoard::DeleteStripBoard(StripBoardPtr board, QString fileName, QString deleteGroupUUID)
    : Operation(QString::fromLatin1(kOperationName)),
      m_board(std::move(board)),
      m_boardUUID(m_board ? m_board->stripBoardUUID() : QString()),
      m_fileName(std::move(fileName)),
      m_deleteGroup(std::move(deleteGroupUUID)) {}

void DeleteStripBoard::main() {
    // Settled before the file is opened, so deleteGroup() has a value even when the open fails.
    if (m_deleteGroup.isEmpty()) {
        m_deleteGroup = stringWithUUID();
    }
    StripBoardJobFile file;
    if (!file.open(m_fileName)) {
        m_errorText = file.errorText();
        m_result = StripBoardJobResult::Failed;
    } else {
        StripBoardJobProgress progress;
        progress.status = [this](const QString& text) {
            if (m_delegate) {
                m_delegate->deleteStripBoardSendsStatusMessage(*this, text);
            }
        };
        progress.isCancelled = [this] { return isCancelled(); };
        m_result = deleteStripBoardRows(file.production(), m_boardUUID, m_deleteGroup, progress);
        if (m_result == StripBoardJobResult::Failed) {
            m_errorText = QStringLiteral("The stripboard could not be deleted.");
        }
        file.close();
    }
    if (m_delegate) {
        m_delegate->deleteStripBoardDidFinishDeleting(m_board, *this);
    }
}

}  // namespace kestrin
