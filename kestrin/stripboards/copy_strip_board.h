// The stripboard copy as a named background operation ("CopyStripBoard") of the serial operation
// queue. It opens its own connection and its own Production on the production file, copies the
// source board's days and crew rows onto the target board in one transaction, closes both, and
// then tells its delegate once how it ended.
//
// Made on the owner's thread from records of the document's Production: it keeps the keys and the
// source board's fields, and touches the target record only at the end, to set the seven copied
// fields, just before the finish call. The owner saves the target after that call.

#pragma once

#include "kestrin/platform/operation_queue.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/strip_board_copy.h"

#include <QString>
#include <memory>

namespace kestrin {

class CopyStripBoard;

// Called on the operation's thread; an application delegate moves to its own thread before it
// touches views or the document. It must outlive the operation (or cancel it and wait).
class CopyStripBoardDelegate {
public:
    virtual ~CopyStripBoardDelegate();
    // Before each step: "Copying Day 3...", the crew-gathering text, "Copying <table>: 40 of 120
    // records...".
    virtual void copyStripBoardSendsStatusMessage(CopyStripBoard& operation,
                                                  const QString& text) = 0;
    // Once, last, whatever the outcome (operation.result()).
    virtual void copyStripBoardDidFinishCopy(const StripBoardPtr& target,
                                             CopyStripBoard& operation) = 0;
};

class CopyStripBoard final : public Operation {
public:
    static constexpr char kOperationName[] = "CopyStripBoard";

    // `target` is inserted into the document's production already; `fileName` is the production
    // file's path.
    CopyStripBoard(const StripBoard& source, StripBoardPtr target, QString fileName);

    void setDelegate(CopyStripBoardDelegate* delegate) { m_delegate = delegate; }
    const StripBoardPtr& copyToStripBoard() const { return m_target; }
    const QString& fileName() const { return m_fileName; }

    // Finished, Failed (the file did not open, a board is missing or a write failed) or Cancelled;
    // read once the finish call has come.
    StripBoardJobResult result() const { return m_result; }
    // Why it failed, for the owner's message; empty otherwise.
    const QString& errorText() const { return m_errorText; }

    void main() override;

private:
    StripBoard m_sourceFields;  // a detached copy of the source's key and copied fields
    StripBoardPtr m_target;
    QString m_targetUUID;
    QString m_fileName;
    CopyStripBoardDelegate* m_delegate = nullptr;
    StripBoardJobResult m_result = StripBoardJobResult::Failed;
    QString m_errorText;
};

}  // namespace kestrin
