// The stripboard delete as a named background operation ("DeleteStripBoard") of the serial
// operation queue. It opens its own connection and its own Production on the production file,
// soft-deletes the board with its days and dependants under one delete group in one transaction,
// closes both, and then tells its delegate once how it ended.
//
// Made on the owner's thread from a record of the document's Production, of which it keeps only
// the key; the record is handed back untouched in the finish call.

#pragma once

#include "kestrin/platform/operation_queue.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/strip_board_copy.h"

#include <QString>

namespace kestrin {

class DeleteStripBoard;

// Called on the operation's thread; see CopyStripBoardDelegate.
class DeleteStripBoardDelegate {
public:
    virtual ~DeleteStripBoardDelegate();
    // Before each step: "Deleting day 3...", "Deleting strip crew: <name>...", "Deleting stripboard
    // extras...", "Deleting the stripboard...".
    virtual void deleteStripBoardSendsStatusMessage(DeleteStripBoard& operation,
                                                    const QString& text) = 0;
    // Once, last, whatever the outcome (operation.result()).
    virtual void deleteStripBoardDidFinishDeleting(const StripBoardPtr& board,
                                                   DeleteStripBoard& operation) = 0;
};

class DeleteStripBoard final : public Operation {
public:
    static constexpr char kOperationName[] = "DeleteStripBoard";

    // An empty delete group is replaced by a new one when the job runs.
    DeleteStripBoard(StripBoardPtr board, QString fileName, QString deleteGroupUUID);

    void setDelegate(DeleteStripBoardDelegate* delegate) { m_delegate = delegate; }
    const StripBoardPtr& deletingStripBoard() const { return m_board; }
    const QString& fileName() const { return m_fileName; }
    // The group every soft delete carried; read once the finish call has come.
    const QString& deleteGroup() const { return m_deleteGroup; }

    StripBoardJobResult result() const { return m_result; }
    const QString& errorText() const { return m_errorText; }

    void main() override;

private:
    StripBoardPtr m_board;
    QString m_boardUUID;
    QString m_fileName;
    QString m_deleteGroup;
    DeleteStripBoardDelegate* m_delegate = nullptr;
    StripBoardJobResult m_result = StripBoardJobResult::Failed;
    QString m_errorText;
};

}  // namespace kestrin
