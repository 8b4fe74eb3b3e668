/*
 * Copies the open database to the target, then opens the copy and deletes its unsent and in-flight
 * log rows, so the production itself is only read. A copy that cannot be cleared is removed.
 */
#include "kestrin/sharing/sharing_snapshot.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/database_copy.h"
#include "kestrin/core/statement.h"

#include <QFile>

namespace kestrin {

bool writeSharingSnapshot(Production& production, const QString& target, QString* error) {
    if (!writeDatabaseCopy(production.database(), target, error)) {
        return false;
    }
    Connection copy;
    QString openError;
    bool cleared = copy.open(target, Connection::Mode::ReadWrite, &openError);
    if (cleared) {
        Statement unsent;
        cleared = unsent.prepare(copy.handle(),
                                 "DELETE FROM tblDataChangeLog WHERE ServerBatchID IN (0, ?)");
        if (cleared) {
            unsent.bindInteger(1, kInFlightServerBatchID);
            cleared = unsent.step() == SQLITE_DONE;
        }
        // The message is read while the handle is still open. The statement is finalized before
        // the close because a live statement can keep SQLite from closing the connection.
        openError = sqliteMessage(copy.handle());
        unsent.finalize();
        cleared = copy.close() == SQLITE_OK && cleared;
    }
    if (!cleared) {
        QFile::remove(target);
        if (error) {
            *error = openError;
        }
    }
    return cleared;
}

}  // namespace kestrin
