#include "kestrin/core/database_file_check.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"

#include <QFileInfo>

namespace kestrin {

DatabaseFileState checkDatabaseFile(const QString& path, QString* detail) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return DatabaseFileState::Missing;
    }
    if (!info.isFile() || !info.isReadable()) {
        return DatabaseFileState::Unreadable;
    }
    Connection connection;
    QString error;
    if (!connection.open(path, Connection::Mode::ReadOnly, &error)) {
        if (detail) {
            *detail = error;
        }
        return DatabaseFileState::Unreadable;
    }
    // quick_check answers one row "ok", or rows that name what is wrong; a file that is not a
    // database fails to prepare or step with SQLITE_NOTADB.
    Statement check;
    if (!check.prepare(connection.handle(), "PRAGMA quick_check")) {
        const int code = sqlite3_errcode(connection.handle());
        if (detail) {
            *detail = sqliteMessage(connection.handle());
        }
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? DatabaseFileState::Damaged
                                                               : DatabaseFileState::Unreadable;
    }
    QString findings;
    int result;
    while ((result = check.step()) == SQLITE_ROW) {
        const QString line = check.columnText(0);
        if (line != QLatin1String("ok")) {
            findings += findings.isEmpty() ? line : QStringLiteral("; ") + line;
        }
    }
    if (result != SQLITE_DONE) {
        const int code = sqlite3_errcode(connection.handle());
        if (detail) {
            *detail = sqliteMessage(connection.handle());
        }
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_CANTOPEN ||
                       code == SQLITE_PERM || code == SQLITE_IOERR
                   ? DatabaseFileState::Unreadable
                   : DatabaseFileState::Damaged;
    }
    if (!findings.isEmpty()) {
        if (detail) {
            *detail = findings;
        }
        return DatabaseFileState::Damaged;
    }
    return DatabaseFileState::Sound;
}

}  // namespace kestrin
