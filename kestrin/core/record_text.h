// The data-sharing record text: the forms in which a record's values travel inside change files.
// A full record is the table number, the key and the numbered column values between markers; an
// insert carries the column part alone; an update carries one column's value.
//
//   full record:  <number><e T><key><e T>1<v T><value><c T>2<v T><value>...<n><v T><value>
//   list:         each full record, then <r T>
//
// T is a token the writer chooses per change file, such that no marker occurs in any value it
// separates (chooseRecordTextToken), so a value can never be read back as a marker.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrin {

QString fieldEndMarker(const QString& token);
QString valueStartMarker(const QString& token);
QString columnEndMarker(const QString& token);
QString recordEndMarker(const QString& token);

// One column of an insert text: its number in the record class and its value in record-text form.
struct RecordTextColumn {
    qint64 number;
    QString value;

    bool operator==(const RecordTextColumn& other) const = default;
};

// Whether any of the four markers of the token occurs in the text, plain or scrambled (a reader
// finds records by the scrambled end marker, so a value holding it would cut its record).
bool containsRecordTextMarker(const QString& text, const QString& token);
// Whether the token's markers, plain or scrambled, occur in none of the texts.
bool recordTextTokenIsClear(const QString& token, const QStringList& texts);
// A marker token (two characters of the special set, longer when needed) whose markers occur in
// none of the texts.
QString chooseRecordTextToken(const QStringList& texts);

// Reads the record texts of rows of one owner, each statement prepared once: for the many rows
// of one change file. Used on the owner's thread; the owner outlives it.
class RecordTextReader {
public:
    explicit RecordTextReader(DatabaseObject& owner);
    ~RecordTextReader();
    RecordTextReader(const RecordTextReader&) = delete;
    RecordTextReader& operator=(const RecordTextReader&) = delete;

    // As columnValueFor.
    std::optional<QString> columnValue(const TableDef& table, const QString& columnName,
                                       const QString& key);
    // The columns an insert text of the row with that key carries; nothing without the row.
    std::optional<std::vector<RecordTextColumn>> insertColumns(const TableDef& table,
                                                               const QString& key);

private:
    // The statement stepped to the row of the key (its one parameter); null without a row.
    Statement* keyedStatement(const std::string& sql, const QString& key);

    DatabaseObject& m_owner;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_statements;
};

// `columnValueFor...:`: the current stored value of one column of the row with that key, in
// record-text form (deleted rows included). Nothing for a name that is not a column of the class,
// a blob column, or a key without a row.
std::optional<QString> columnValueFor(DatabaseObject& owner, const TableDef& table,
                                      const QString& columnName, const QString& key);
// The columns joined as an insert text: number, value marker, value; column markers between.
QString insertText(const std::vector<RecordTextColumn>& columns, const QString& token);

// `dataSharingInsertFor...:`: the column part of the row with that key, not scrambled; nothing
// when no row has that key.
std::optional<QString> dataSharingInsertFor(DatabaseObject& owner, const TableDef& table,
                                            const QString& token, const QString& key);
// Whether the table has a data-sharing number; no, logged, for one without: no reader knows its
// records, and no number is made up for them.
bool tableHasDataSharingNumber(const TableDef& table);
// `initial...DataSharingRecords:`: every row of the table as a full record, each scrambled and
// followed by the scrambled record end. Nothing for a table without a data-sharing number (logged
// once per call).
QString initialDataSharingRecords(DatabaseObject& owner, const TableDef& table,
                                  const QString& token);

}  // namespace kestrin
