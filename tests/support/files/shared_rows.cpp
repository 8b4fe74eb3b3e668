/*
 * Turns the contents of a database into sorted text, so that two copies can be compared without
 * regard to the order their rows were stored in. One function reads each table into a list with
 * one text per row, and the other takes two such results and describes where they part.
 */
#include "support/files/shared_rows.h"

#include <QSet>
#include <algorithm>

#include "support/files/catalogue_files.h"

namespace tarvo::test {

namespace {

// Columns each copy keeps for itself, by table: what it downloaded.
const QMap<QString, QSet<QString>>& perCopyColumns() {
    static const QMap<QString, QSet<QString>> columns{
        {QStringLiteral("tblProduction"), {QStringLiteral("LastDataSharingBatchIDDownloaded")}},
    };
    return columns;
}

}  // namespace

// A table without rows still gets an entry, with an empty list.
QMap<QString, QStringList> sharedRows(sqlite3* database) {
    QMap<QString, QStringList> rows;
    const QStringList tables = queryColumn(
        database, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                 "NOT LIKE 'sqlite%' AND name <> 'tblDataChangeLog'"));
    for (const QString& table : tables) {
        QStringList quoted;
        for (const QString& column : queryColumn(
                 database, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table})) {
            if (!perCopyColumns().value(table).contains(column)) {
                // quote() writes NULL as the word NULL and a blob as hex. Without it one NULL
                // would make the whole joined row NULL, and the text '1' would look like the
                // number 1. A row of 1, NULL and 'a' reads 1|NULL|'a'.
                quoted.append(QStringLiteral("quote(\"%1\")").arg(column));
            }
        }
        QStringList values =
            queryColumn(database, QStringLiteral("SELECT %1 FROM \"%2\"")
                                      .arg(quoted.join(QStringLiteral(" || '|' || ")), table));
        values.sort();
        rows.insert(table, values);
    }
    return rows;
}

QString sharedRowDifferences(const QMap<QString, QStringList>& a,
                             const QMap<QString, QStringList>& b) {
    QString text;
    for (auto table = a.cbegin(); table != a.cend(); ++table) {
        // A table that b lacks counts as one without rows.
        const QStringList& other = b.value(table.key());
        if (table.value() == other) {
            continue;
        }
        // Runs to the longer list; value() gives an empty text past the end of the shorter one, so
        // a surplus row is shown against a blank line.
        for (qsizetype row = 0; row < std::max(table.value().size(), other.size()); ++row) {
            if (table.value().value(row) != other.value(row)) {
                text += table.key() + QStringLiteral(":\n  ") + table.value().value(row) +
                        QStringLiteral("\n  ") + other.value(row) + u'\n';
                // One extra row shifts all the sorted rows after it, so later differences would
                // say little.
                break;
            }
        }
    }
    return text;
}

}  // namespace tarvo::test
