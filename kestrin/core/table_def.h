// Column and table metadata of the record catalogue. The instances are generated at build time from
// the table declarations (schema/catalogue/*.tables); everything that needs to know a table's
// columns, statement texts or data-sharing numbers reads them from here.

#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

namespace kestrin {

class Record;

// The data type codes of record columns, as data sharing numbers them.
enum class ColumnType : int {
    None = 0,
    Text = 1,
    Integer = 2,
    Real = 3,
    Date = 4,
    Time = 5,
    DateTime = 6,
    FileBlob = 7,
    ThumbnailBlob = 8,
};

enum class DatabaseKind { Production, Master };

// How a column reaches a file: in the CREATE TABLE, added by the verification, added by an upgrade
// step, or only in the record class.
enum class ColumnOrigin { Created, Verification, Upgrade, ClassOnly };

// Which statement creates a table.
enum class TableCreation { Verification, Upgrade, Continuity, Never, MasterOpen };

inline constexpr qint64 kColumnNotFound = std::numeric_limits<qint64>::max();

struct ColumnDef {
    const char* name;
    const char* declaration;  // SQL after the name: "varchar(50) NOT NULL DEFAULT ''"
    ColumnType type;
    int number;  // position in the record class's column list; -1 when not in the class
    ColumnOrigin origin;
    int upgradeStep;  // the step that adds it, for ColumnOrigin::Upgrade
};

// A record-class column: where its value lives in a record object.
struct ClassColumn {
    const char* name;
    const char* property;
    ColumnType type;
    int slot;     // index into the record's text, integer or real values; -1 for blobs
    bool inFile;  // false for a column that only the class has
    // false for a stored column that data-sharing record texts leave out (peers read the texts
    // without it)
    bool inRecordText;

    // Whether the record pattern reads and writes it: blobs and class-only columns it leaves out.
    bool isStored() const { return slot >= 0 && inFile; }
};

struct IndexDef {
    const char* name;
    const char* sql;  // "CREATE INDEX IF NOT EXISTS ..."
    int upgradeStep;  // the step that makes it; 0 for one the verification or its step makes
};

struct TableDef {
    int catalogueIndex;     // position in the whole catalogue, for per-table state of databases
    const char* name;       // "tblSetting"
    const char* className;  // "Setting"; empty for a table without a record class
    int number;             // data-sharing table number; -1 when none
    DatabaseKind database;
    TableCreation creation;
    int creationStep;  // for TableCreation::Upgrade
    bool keyIndexAfterAddedColumns;

    std::span<const ColumnDef> fileColumns;     // in file order
    std::span<const ClassColumn> classColumns;  // in column-number order
    std::span<const IndexDef> indexes;          // the key index first

    int textSlots;
    int integerSlots;
    int realSlots;

    // Statement texts of the record pattern.
    const char* createSql;            // CREATE TABLE IF NOT EXISTS with the created columns
    const char* selectByKeySql;       // every class column but the key, by key (blobs left out)
    const char* selectRowSql;         // every class column, key first, by key
    const char* selectAllSql;         // every class column, key first, all rows
    const char* selectKeysSql;        // the key of every row
    const char* selectKeyByKeySql;    // the key of the row with that key
    const char* selectRowsByKeysSql;  // every class column, key first, of the keys of a JSON array
    const char* insertSql;
    const char* deleteSql;  // soft delete

    std::shared_ptr<Record> (*create)();

    bool hasRecordClass() const { return className[0] != '\0'; }
    const char* keyColumn() const { return classColumns.empty() ? "" : classColumns[0].name; }

    // Column metadata of the record class.
    qint64 columnNumberForColumnName(std::string_view column) const;
    qint64 columnNumberForColumnName(const QString& column) const;
    QString columnNameForColumnNumber(qint64 columnNumber) const;
    ColumnType dataTypeForColumnNumber(qint64 columnNumber) const;
    const ColumnDef* fileColumn(std::string_view column) const;
};

}  // namespace kestrin
