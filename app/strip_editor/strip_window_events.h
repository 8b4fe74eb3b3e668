// What the stripboard windows and the strip window ask of each other about the strip shown, one
// object per open production (production.changes<StripWindowEvents>()). The board's requests
// that follow a write are emitted after its commit (UnitOfWork::emitAfterCommit), never on
// rollback; the others are emitted by the window that starts them.

#pragma once

#include <QObject>
#include <QString>

namespace tarvo {

class StripWindowEvents final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A new scene strip waits for its scenes: its strip window opens the scene choice.
    void selectScenesForStrip(const QString& stripUUID);
    // A strip was copied or made after another while that one's window is open: the window steps
    // to the new strip.
    void stripCopiedFromStrip(const QString& originalStripUUID, const QString& newStripUUID);
    // The strip window opened from a board shows the strip: that board selects its row.
    void stripSelected(const QString& stripBoardUUID, const QString& stripUUID);
};

}  // namespace tarvo
