// A full disk as SQLite's page limit makes it, for code that opens connections of its own (an
// import's job): every connection opened while the object lives can't grow its file past the
// pages it has now (`PRAGMA max_page_count`, taken by SQLite as at least the file's page count).
// One at a time; main thread.

#pragma once

#include <sqlite3.h>
#include <QByteArray>

namespace tarvo::test {

class NewConnectionsCantGrow {
public:
    // `pages`: the file's page count now (a smaller number counts as it).
    explicit NewConnectionsCantGrow(qint64 pages) {
        limit() = pages;
        sqlite3_auto_extension(entry());
    }
    ~NewConnectionsCantGrow() { sqlite3_cancel_auto_extension(entry()); }
    NewConnectionsCantGrow(const NewConnectionsCantGrow&) = delete;
    NewConnectionsCantGrow& operator=(const NewConnectionsCantGrow&) = delete;

private:
    static qint64& limit() {
        static qint64 pages = 0;
        return pages;
    }
    static int limitPages(sqlite3* database, const char**, const sqlite3_api_routines*) {
        const QByteArray pragma = "PRAGMA max_page_count = " + QByteArray::number(limit());
        return sqlite3_exec(database, pragma.constData(), nullptr, nullptr, nullptr);
    }
    // SQLite takes the entry point as a plain function pointer.
    static void (*entry())() { return reinterpret_cast<void (*)()>(&limitPages); }
};

}  // namespace tarvo::test
