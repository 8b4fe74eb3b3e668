// Texts read from a statement's rows: each row's own text, whatever the row before held in that
// column, so that a text shared with the row before never stands in for a different one.

#include "kestrin/core/statement.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

namespace kestrin {
namespace {

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};

TEST(StatementTest, EachRowReadsItsOwnTextWhateverTheRowBeforeHeld) {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &opened), SQLITE_OK);
    const std::unique_ptr<sqlite3, DatabaseCloser> database(opened);
    // Each row against the one before it: the same text, another of the same length, "é", whose
    // two bytes read as Latin-1 spell the text before it, NULL and the empty text; then keys as
    // long as the file's, the same, differing in their last, middle or first character, and one
    // whose bytes from "é" on read as Latin-1 spell the key before it.
    const QStringList rows{QStringLiteral("key-1"),
                           QStringLiteral("key-1"),
                           QStringLiteral("key-2"),
                           QStringLiteral("Ã©"),
                           QStringLiteral("é"),
                           QStringLiteral("é"),
                           QString(),
                           QStringLiteral(""),
                           QStringLiteral("key-2"),
                           QStringLiteral("0f8cc825-4cb1-4521-8b65-ce498f9bfaaa"),
                           QStringLiteral("0f8cc825-4cb1-4521-8b65-ce498f9bfaaa"),
                           QStringLiteral("0f8cc825-4cb1-4521-8b65-ce498f9bfaab"),
                           QStringLiteral("0f8cc825-4cb1-4521-9b65-ce498f9bfaab"),
                           QStringLiteral("1f8cc825-4cb1-4521-9b65-ce498f9bfaab"),
                           QStringLiteral("1f8cc825-4cb1-4521-9b65-ce498f9bfÃ©b"),
                           QStringLiteral("1f8cc825-4cb1-4521-9b65-ce498f9bféb"),
                           QStringLiteral("1f8cc825-4cb1-4521-9b65-ce498f9bféb")};
    ASSERT_EQ(executeStatement(database.get(), "CREATE TABLE t (n INTEGER, v TEXT)"), SQLITE_DONE);
    Statement insert(database.get(), "INSERT INTO t VALUES (?, ?)");
    for (int n = 0; n < rows.size(); ++n) {
        insert.bindInteger(1, n);
        if (rows[n].isNull()) {
            insert.bindNull(2);
        } else {
            insert.bindText(2, rows[n]);
        }
        ASSERT_EQ(insert.step(), SQLITE_DONE);
        insert.reset();
    }

    Statement select(database.get(), "SELECT v, n FROM t ORDER BY n");
    // Read twice: a reset statement reads its rows as the first time.
    for (int pass = 0; pass < 2; ++pass) {
        QStringList read;
        while (select.step() == SQLITE_ROW) {
            read << select.columnText(0);
            EXPECT_FALSE(read.back().isNull());
            // A number read as text is its digits.
            EXPECT_EQ(select.columnText(1), QString::number(read.size() - 1));
        }
        select.reset();
        QStringList expected = rows;
        expected[6] = QStringLiteral("");
        EXPECT_EQ(read, expected) << "pass " << pass;
    }
}

}  // namespace
}  // namespace kestrin
