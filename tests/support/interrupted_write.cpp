#include "support/interrupted_write.h"

#include "support/file_hash.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>

namespace tarvo::test {

namespace {

// In the child: only SQLite's C API, then _exit, so nothing of the parent's runs twice.
[[noreturn]] void writeAndDie(const QByteArray& path, const char* sql) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        _exit(2);
    }
    // A cache of a few pages: the transaction's changes can't all stay in memory.
    const bool written =
        sqlite3_exec(database, "PRAGMA cache_size = 8; BEGIN IMMEDIATE", nullptr, nullptr,
                     nullptr) == SQLITE_OK &&
        (!sql || !*sql || sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK) &&
        sqlite3_exec(database,
                     "CREATE TABLE interruptedWriteRows (v BLOB);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "4000) INSERT INTO interruptedWriteRows SELECT randomblob(300) FROM n",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    _exit(written ? 0 : 3);  // no COMMIT, no close: the journal stays hot
}

}  // namespace

InterruptedWrite interruptWriteOn(const QString& path, const char* sql) {
    InterruptedWrite result;
    const QByteArray before = fileHash(path);
    const QByteArray encoded = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        writeAndDie(encoded, sql);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return result;
    }
    result.spilled = fileHash(path) != before;
    const QFileInfo journal(path + QStringLiteral("-journal"));
    result.journalLeft = journal.exists() && journal.size() > 0;
    return result;
}

}  // namespace tarvo::test
