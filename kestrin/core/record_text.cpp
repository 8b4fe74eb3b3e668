/*
 * Turns stored rows into record text, a flat string of column numbers and values set apart by
 * markers built around a token. A caller first picks a token whose markers occur in none of its
 * texts, then reads rows through a RecordTextReader or the whole-table query, and insertText joins
 * the columns. The values go in unescaped, so the text can only be split again if the token was
 * clear of them. Whole-table output is scrambled record by record, which is why markers are
 * searched for in both plain and scrambled form.
 */
#include "kestrin/core/record_text.h"

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/platform/logging.h"

#include <QStringView>
#include <algorithm>
#include <bitset>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace kestrin {

namespace {

// The kind letter keeps the four markers of one token apart: with token "#%", kind 'v' gives
// "<v#%>" and kind 'c' gives "<c#%>".
QString marker(char kind, const QString& token) {
    return QStringLiteral("<") + QLatin1Char(kind) + token + QLatin1Char('>');
}

// One stored value in record-text form; nothing for blobs.
std::optional<QString> valueText(const Statement& row, int resultColumn, ColumnType type) {
    switch (type) {
        case ColumnType::Text:
            return row.columnText(resultColumn);
        case ColumnType::Integer:
            return QString::number(row.columnInteger(resultColumn));
        case ColumnType::Real:
            // Six decimals are written: 2.5 becomes "2.500000", and 0.0000004 becomes "0.000000",
            // so smaller digits are lost in the text.
            return QString::asprintf("%f", row.columnDouble(resultColumn));
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime:
            // Dates and times leave in the property form of their type, such as "MM/dd/yyyy". A
            // stored text that cannot be converted gives an empty text rather than nullopt,
            // because nullopt means that the column has no text form at all.
            return dateStringForDisplayWithFormat(row.columnText(resultColumn),
                                                  propertyPatternForColumnType(type))
                .value_or(QString());
        default:
            return std::nullopt;
    }
}

// The columns the record text carries: 1 to the last, blobs, class-only columns and columns
// marked as left out of record texts excepted.
std::vector<int> textColumns(const TableDef& table) {
    std::vector<int> columns;
    // Starts at 1 because column 0 is the key, which is not part of the column list;
    // initialDataSharingRecords writes it in front.
    for (int column = 1; column < static_cast<int>(table.classColumns.size()); ++column) {
        if (table.classColumns[column].isStored() && table.classColumns[column].inRecordText) {
            columns.push_back(column);
        }
    }
    return columns;
}

// The columns of a row read with selectRowSql / selectAllSql (key first, then every stored
// column in column order), in record-text form.
std::vector<RecordTextColumn> rowColumns(const TableDef& table, const Statement& row) {
    const std::vector<int> columns = textColumns(table);
    std::vector<RecordTextColumn> values;
    values.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        // Each entry carries the table's column number, not its position in the list, so numbers
        // may have gaps where columns were left out.
        values.push_back(
            {column, valueText(row, static_cast<int>(i) + 1, table.classColumns[column].type)
                         .value_or(QString())});
    }
    return values;
}

// The four markers of the token, each plain and scrambled, found in a text in one pass over its
// characters: only where a character starts some marker are the markers starting with it compared.
class RecordTextMarkers {
public:
    explicit RecordTextMarkers(const QString& token) {
        for (char kind : {'e', 'v', 'c', 'r'}) {
            const QString plain = marker(kind, token);
            m_markers << plain << stringWithEncryption(plain);
        }
        for (const QString& each : std::as_const(m_markers)) {
            // The shortest of the eight markers limits how far foundIn has to look.
            m_shortest = std::min(m_shortest, each.size());
            const char16_t first = each.front().unicode();
            if (first < kAsciiEnd) {
                m_starts.set(first);
            } else {
                // One flag stands for every character from 128 up. It may let through characters
                // that start no marker, but startsAMarker still compares in full, so this costs
                // time and never a wrong match.
                m_startsBeyondAscii = true;
            }
        }
    }

    bool foundIn(QStringView text) const {
        // The last position where a marker still fits. The size is signed, so a text shorter than
        // every marker gives a negative value and the loop does not run: 3 characters against a
        // shortest marker of 5 gives -2.
        const qsizetype last = text.size() - m_shortest;
        for (qsizetype i = 0; i <= last; ++i) {
            const char16_t c = text[i].unicode();
            if ((c < kAsciiEnd ? m_starts.test(c) : m_startsBeyondAscii) &&
                startsAMarker(text.sliced(i))) {
                return true;
            }
        }
        return false;
    }

private:
    bool startsAMarker(QStringView text) const {
        for (const QString& each : m_markers) {
            if (text.startsWith(each)) {
                return true;
            }
        }
        return false;
    }

    QStringList m_markers;
    static constexpr char16_t kAsciiEnd = 128;
    std::bitset<kAsciiEnd> m_starts;
    bool m_startsBeyondAscii = false;
    qsizetype m_shortest = std::numeric_limits<qsizetype>::max();
};

}  // namespace

QString fieldEndMarker(const QString& token) {
    return marker('e', token);
}
QString valueStartMarker(const QString& token) {
    return marker('v', token);
}
QString columnEndMarker(const QString& token) {
    return marker('c', token);
}
QString recordEndMarker(const QString& token) {
    return marker('r', token);
}

bool containsRecordTextMarker(const QString& text, const QString& token) {
    return RecordTextMarkers(token).foundIn(text);
}

// Builds the markers once for all the texts, where containsRecordTextMarker builds them on each
// call. An empty list is clear.
bool recordTextTokenIsClear(const QString& token, const QStringList& texts) {
    const RecordTextMarkers markers(token);
    return std::none_of(texts.begin(), texts.end(),
                        [&markers](const QString& text) { return markers.foundIn(text); });
}

// Column ends stand between columns only, not after the last. With token T, columns 1 = "a" and 3
// = "b" give "1<vT>a<cT>3<vT>b"; no columns give an empty text.
QString insertText(const std::vector<RecordTextColumn>& columns, const QString& token) {
    const QString valueStart = valueStartMarker(token);
    const QString columnEnd = columnEndMarker(token);
    QString text;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            text += columnEnd;
        }
        text += QString::number(columns[i].number) + valueStart + columns[i].value;
    }
    return text;
}

QString chooseRecordTextToken(const QStringList& texts) {
    // Random two-character tokens first (as every change file has used); only when a text
    // happens to hold the markers of several tokens does the token grow.
    for (qint64 length = 2;; ++length) {
        // After 32 failed tokens of one length the next length is tried, so the 33rd token has
        // three characters. There is no upper limit; the function returns only with a clear token.
        for (int attempt = 0; attempt < 32; ++attempt) {
            const QString token = randomSpecialCharactersOfLength(length);
            if (recordTextTokenIsClear(token, texts)) {
                return token;
            }
        }
    }
}

RecordTextReader::RecordTextReader(DatabaseObject& owner) : m_owner(owner) {}

RecordTextReader::~RecordTextReader() = default;

// Statements are kept by their SQL, so reading many keys prepares each query once. The result
// belongs to the reader and stands on its row only until the next call with the same SQL. Null
// covers both a failed prepare and a step that gives no row.
Statement* RecordTextReader::keyedStatement(const std::string& sql, const QString& key) {
    std::unique_ptr<Statement>& statement = m_statements[sql];
    if (!statement) {
        statement = std::make_unique<Statement>();
        if (!statement->prepare(m_owner.database(), sql)) {
            // Drops the unprepared entry; otherwise the next call would find it and take it for a
            // prepared statement. The reference into the map is dead from here on.
            m_statements.erase(sql);
            return nullptr;
        }
    }
    // The statement may still stand on the row of the previous call, and SQLite refuses to bind to
    // a statement that has been stepped and not reset.
    statement->reset();
    statement->bindText(1, key);
    return statement->step() == SQLITE_ROW ? statement.get() : nullptr;
}

// Gives nullopt for an unknown or unstored column, a missing row and a column without a text form
// alike; an empty text means that the row was found.
std::optional<QString> RecordTextReader::columnValue(const TableDef& table,
                                                     const QString& columnName,
                                                     const QString& key) {
    const qint64 number = table.columnNumberForColumnName(columnName);
    if (number == kColumnNotFound || !table.classColumns[number].isStored()) {
        return std::nullopt;
    }
    // The column name is the catalogue's own text, never the caller's.
    const std::string sql = std::string("SELECT ") + table.classColumns[number].name + " FROM " +
                            table.name + " WHERE " + table.keyColumn() + "=?";
    const Statement* row = keyedStatement(sql, key);
    if (!row) {
        return std::nullopt;
    }
    return valueText(*row, 0, table.classColumns[number].type);
}

std::optional<std::vector<RecordTextColumn>> RecordTextReader::insertColumns(const TableDef& table,
                                                                             const QString& key) {
    const Statement* row =
        table.hasRecordClass() ? keyedStatement(table.selectRowSql, key) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    return rowColumns(table, *row);
}

std::optional<QString> columnValueFor(DatabaseObject& owner, const TableDef& table,
                                      const QString& columnName, const QString& key) {
    // The reader lives for this one call, so its statement is prepared anew each time; for many
    // keys, keep one RecordTextReader.
    return RecordTextReader(owner).columnValue(table, columnName, key);
}

std::optional<QString> dataSharingInsertFor(DatabaseObject& owner, const TableDef& table,
                                            const QString& token, const QString& key) {
    const auto columns = RecordTextReader(owner).insertColumns(table, key);
    if (!columns) {
        return std::nullopt;
    }
    return insertText(*columns, token);
}

bool tableHasDataSharingNumber(const TableDef& table) {
    // Zero is a valid number; only a negative one means that the table has none.
    if (table.number >= 0) {
        return true;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1 has no number in its table list; no record written")
               .arg(QString::fromLatin1(table.name));
    return false;
}

QString initialDataSharingRecords(DatabaseObject& owner, const TableDef& table,
                                  const QString& token) {
    QString output;
    Statement statement;
    if (!tableHasDataSharingNumber(table)) {
        return output;
    }
    if (!table.hasRecordClass() || !statement.prepare(owner.database(), table.selectAllSql)) {
        return output;
    }
    const QString fieldEnd = fieldEndMarker(token);
    // Scrambled once and apart from the records, so every record is followed by the same text.
    const QString recordEnd = stringWithEncryption(recordEndMarker(token));
    while (statement.step() == SQLITE_ROW) {
        // Before scrambling, a record of table 7 with key K and token T reads "7<eT>K<eT>1<vT>a",
        // continuing with its further columns.
        const QString record = QString::number(table.number) + fieldEnd + statement.columnText(0) +
                               fieldEnd + insertText(rowColumns(table, statement), token);
        output += stringWithEncryption(record);
        output += recordEnd;
    }
    return output;
}

}  // namespace kestrin
