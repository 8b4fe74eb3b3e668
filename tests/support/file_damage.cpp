/*
 * Alters SQLite files on disk so that tests can meet damaged or unusual ones. The damaging
 * functions locate their target by scanning the file's bytes or by asking SQLite over a read-only
 * connection, which is closed before the file is written through QFile, past SQLite's own checks.
 * They return false when the target is not found. Extra schema SQL instead goes through SQLite
 * itself.
 */
#include "support/file_damage.h"

#include <sqlite3.h>
#include <QFile>

namespace tarvo::test {

namespace {

// The first integer of the first row of a query on the file, or -1.
qint64 integerIn(const QString& path, const char* sql, const QByteArray& parameter) {
    sqlite3* database = nullptr;
    qint64 value = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, parameter.constData(), int(parameter.size()),
                              SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                value = sqlite3_column_int64(statement, 0);
            }
        }
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so the close is outside the condition.
    sqlite3_close(database);
    return value;
}

// Flips the lowest bit of the byte at `offset`.
bool flipBitAt(QFile& file, qint64 offset) {
    char byte = 0;
    // Reading the byte moves the position on by one, so a second seek is needed to write over it.
    if (!file.seek(offset) || !file.getChar(&byte) || !file.seek(offset)) {
        return false;
    }
    return file.putChar(static_cast<char>(byte ^ 1));
}

}  // namespace

// Works on the CREATE TABLE text that SQLite stores as written, so the column name must have a
// space on both sides there.
bool flipBitInStoredColumnName(const QString& path, const char* table, const char* column) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    const qsizetype text = bytes.indexOf(QByteArray("CREATE TABLE ") + table + ' ');
    const QByteArray name = QByteArray(" ") + column + ' ';
    const qsizetype at = text < 0 ? -1 : bytes.indexOf(name, text);
    // The offset picks the name's last letter: for " id " (size 4) it is at + 2, where 'd' becomes
    // 'e'.
    return at >= 0 && flipBitAt(file, at + name.size() - 2);
}

bool flipBitInPrimaryKeyIndex(const QString& path, const char* table, const QString& key) {
    const qint64 pageSize = integerIn(path, "PRAGMA page_size", {});
    // SQLite gives this name to the table's first automatic index, such as the one behind a text
    // primary key.
    const qint64 root = integerIn(path, "SELECT rootpage FROM sqlite_master WHERE name = ?",
                                  QByteArray("sqlite_autoindex_") + table + "_1");
    QFile file(path);
    // Pages count from 1, so page 3 of 4096 bytes starts at offset 8192. Page 1 holds the schema,
    // and -1 means the index was not found.
    if (pageSize <= 0 || root <= 1 || !file.open(QIODevice::ReadWrite) ||
        !file.seek((root - 1) * pageSize)) {
        return false;
    }
    const QByteArray page = file.read(pageSize);
    constexpr char kIndexLeaf = 0x0a;  // a root that is a leaf holds every key
    const qsizetype at = page.indexOf(key.toUtf8());
    // The last byte of the key's first occurrence in the page is flipped; an index grown beyond
    // one leaf page is refused.
    return !page.isEmpty() && page.at(0) == kIndexLeaf && at >= 0 &&
           flipBitAt(file, (root - 1) * pageSize + at + key.toUtf8().size() - 1);
}

bool overwriteLastPageOf(const QString& path, const char* table) {
    const qint64 pageSize = integerIn(path, "PRAGMA page_size", {});
    // dbstat exists only when SQLite is built with it; otherwise the query fails, gives -1 and the
    // function returns false.
    const qint64 last =
        integerIn(path, "SELECT MAX(pageno) FROM dbstat WHERE name = ?", QByteArray(table));
    QFile file(path);
    if (pageSize <= 0 || last <= 1 || !file.open(QIODevice::ReadWrite) ||
        !file.seek((last - 1) * pageSize)) {
        return false;
    }
    return file.write(QByteArray(pageSize, '\xff')) == pageSize;
}

// A missing file is created by the open. Statements before a failing one keep their effect unless
// the SQL wraps them in a transaction.
bool addSchemaSql(const QString& path, const char* sql) {
    sqlite3* database = nullptr;
    const bool added = sqlite3_open(QFile::encodeName(path).constData(), &database) == SQLITE_OK &&
                       sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return added;
}

}  // namespace tarvo::test
