#include "kestrin/core/database_file_check.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

#include <QFileInfo>

namespace kestrin {

namespace {

// One run of SQLite's check on a read-only connection. `hotJournal` is set when SQLite refused to
// read because a hot journal needs rolling back, which a read-only connection can't do.
DatabaseFileState runCheck(const QString& path, IntegrityCheck depth, QString* detail,
                           bool* hotJournal) {
    Connection connection;
    QString error;
    if (!connection.open(path, Connection::Mode::ReadOnly, &error)) {
        if (detail) {
            *detail = error;
        }
        return DatabaseFileState::Unreadable;
    }
    const auto failure = [&](bool prepared) {
        const int code = sqlite3_extended_errcode(connection.handle());
        if (detail) {
            *detail = sqliteMessage(connection.handle());
        }
        if (code == SQLITE_READONLY_ROLLBACK) {
            *hotJournal = true;
            return DatabaseFileState::Unreadable;
        }
        const int primary = code & 0xff;
        if (!prepared) {
            return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT
                       ? DatabaseFileState::Damaged
                       : DatabaseFileState::Unreadable;
        }
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
                       primary == SQLITE_PERM || primary == SQLITE_IOERR ||
                       primary == SQLITE_READONLY
                   ? DatabaseFileState::Unreadable
                   : DatabaseFileState::Damaged;
    };
    const bool full =
        depth == IntegrityCheck::Full || QFileInfo(path).size() <= kFullCheckSizeLimit;
    if (full) {
        // A cache that holds a file of the size limit: the index look-ups then never read a page
        // twice from the file. Its failure only costs time; the check below reports the file.
        executeStatement(connection.handle(), "PRAGMA cache_size = -16384");
    }
    // Both checks answer one row "ok", or rows that name what is wrong; a file that is not a
    // database fails to prepare or step with SQLITE_NOTADB.
    Statement check;
    if (!check.prepare(connection.handle(),
                       full ? "PRAGMA integrity_check" : "PRAGMA quick_check")) {
        return failure(false);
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
        return failure(true);
    }
    if (!findings.isEmpty()) {
        if (detail) {
            *detail = findings;
        }
        return DatabaseFileState::Damaged;
    }
    return DatabaseFileState::Sound;
}

// Lets SQLite roll a hot journal back: the first read on a connection that may write does it, and
// removes the journal. False with SQLite's words when the file can't be written.
bool rollBackHotJournal(const QString& path, QString* error) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadWrite, error)) {
        return false;
    }
    Statement read;
    if (!read.prepare(connection.handle(), "PRAGMA schema_version") || read.step() != SQLITE_ROW) {
        if (error) {
            *error = sqliteMessage(connection.handle());
        }
        return false;
    }
    return true;
}

}  // namespace

DatabaseFileState checkDatabaseFile(const QString& path, QString* detail, IntegrityCheck depth) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return DatabaseFileState::Missing;
    }
    if (!info.isFile() || !info.isReadable()) {
        return DatabaseFileState::Unreadable;
    }
    bool hotJournal = false;
    const DatabaseFileState state = runCheck(path, depth, detail, &hotJournal);
    if (!hotJournal) {
        return state;
    }
    QString error;
    if (!rollBackHotJournal(path, &error)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the interrupted write of \"%1\" can't be rolled back: %2")
                   .arg(path, error);
        if (detail) {
            *detail = error;
        }
        return DatabaseFileState::Interrupted;
    }
    qCInfo(lcKestrinDatabase).noquote()
        << QStringLiteral(
               "\"%1\" was rolled back to its last saved state after an interrupted "
               "write")
               .arg(path);
    hotJournal = false;
    const DatabaseFileState checked = runCheck(path, depth, detail, &hotJournal);
    return hotJournal ? DatabaseFileState::Interrupted : checked;
}

}  // namespace kestrin
