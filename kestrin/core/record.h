// The record engine: one object per table row, generic over the table's column metadata. The
// generated record classes (kestrin/records/*.h) only add typed accessors; loading, saving,
// inserting, soft-deleting and change logging are written once here.
//
// A record is used on the thread of its database object and takes no locks. Its owner (the
// Production or MasterData it was loaded from or inserted into) must outlive it: the owner's caches
// are emptied and its statements finalized before the owner goes away.

#pragma once

#include "kestrin/core/table_def.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

namespace kestrin {

class DatabaseObject;

class Record {
public:
    explicit Record(const TableDef& table);
    virtual ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const TableDef& table() const { return *m_table; }

    bool isDirty() const { return m_isDirty; }
    void setIsDirty(bool dirty) { m_isDirty = dirty; }
    qint64 userCount() const { return m_userCount; }
    void setUserCount(qint64 count) { m_userCount = count; }

    DatabaseObject* owner() const { return m_owner; }
    void setOwner(DatabaseObject* owner) { m_owner = owner; }

    // Column 0, the record's key.
    const QString& key() const { return m_texts[0]; }
    void setKey(const QString& key) { setTextSlot(0, 0, key); }
    // Column 1 (DeletedFlag) of every record table.
    qint64 deletedFlagValue() const;
    // Sets DeletedFlag in the object only, as the row stands after a written soft delete or its
    // rollback; no change to save.
    void setDeletedFlagInMemory(qint64 value);
    // Whether a soft delete of this object waits in an open transaction.
    void setRememberedForUndo(bool remembered) { m_rememberedForUndo = remembered; }

    // Values by column number, whatever the column's type; for code that works on any table.
    // A setter gives whether the value was taken (see setTextSlot for dates and times).
    QString textAt(int column) const;
    qint64 integerAt(int column) const;
    double realAt(int column) const;
    bool setTextAt(int column, const QString& value);
    bool setIntegerAt(int column, qint64 value);
    bool setRealAt(int column, double value);

    bool isColumnDirty(int column) const;
    void clearDirtyFlags();
    // The row holds `value` in the integer column now, written by a statement over many rows:
    // the field and its stored value take it and the column has no change left to save; the
    // other columns keep theirs. The derived working state is worked out again, as after a load.
    void takeStoredIntegerAt(int column, qint64 value);

    // The column values as the file held them when the record was last read or written, as far
    // as the record knows: its changed columns give their values from before the change.
    struct StoredValues {
        std::vector<QString> texts;
        std::vector<qint64> integers;
        std::vector<float> reals;
    };
    StoredValues storedValues() const;
    // Takes the values back (all but the key) and clears the dirty flags.
    void restoreStoredValues(const StoredValues& values);
    // Puts the record back as the file holds it after a write that was not kept: its row read
    // again, or, when the row cannot be read (gone, or the file locked by another connection),
    // `stored`. Either way nothing is left to save.
    void putBack(DatabaseObject& owner, const StoredValues& stored);

    // Loads the row with this key through the owner's select slot. Without a row the record
    // keeps its defaults with the given key. Gives whether a row was read.
    bool loadFromPrimaryKey(const QString& key, DatabaseObject& owner);
    // Loads the record from the current row of a statement whose columns are those of the
    // table's selectRowSql (key first), as a list of records is read in one query.
    void loadFromRow(const class Statement& statement, DatabaseObject& owner);
    // The same with the record's columns from `firstColumn` on and its key, read from that
    // column already, given: a row may hold the rows of more than one table side by side.
    void loadFromRow(const class Statement& statement, DatabaseObject& owner, int firstColumn,
                     const QString& key);
    // The three writes give whether the row now holds the record's change. In a published file
    // each write and its change-log rows are kept together or not at all: a log row that cannot
    // be written fails the write. A write that does not happen (failed: logged; read-only file:
    // not logged) inside a caller's transaction leaves the change in memory, dirty, for the
    // caller's unit of work to put back; a save made alone puts the record back as the file
    // holds it. A save or soft delete that finds no row with the key has not happened either.
    // Writes the dirty columns; a record with nothing to write is saved already.
    [[nodiscard]] bool save();
    // Inserts the whole record, with a new key when generateID. A failed insert takes the new key
    // back, so nothing can link children to a row that does not exist.
    [[nodiscard]] bool insertIntoDatabase(DatabaseObject& owner, bool generateID);
    // Soft delete (DeletedFlag 1); once written, the object reads as deleted too, so a finder
    // that does not filter the flag never hands it out again.
    [[nodiscard]] bool deleteFromDatabaseWithGroupUUID(const QString& deleteGroupUUID);
    // Copies from a twin record (a master record into its production counterpart), taking its
    // key. Each column is read from the twin's column of the same name, or else of the name with
    // "Master" in front (DepartmentUUID from MasterDepartmentUUID). Without a column list every
    // column that the twin has is copied but the owner columns and DeletedFlag; with one, exactly
    // the listed columns.
    void copyFromTwin(const Record& twin, std::initializer_list<const char*> columns = {});
    // The same stored straight into the fields: the record's and its columns' dirty flags stay
    // as they were, so a copy into a new record leaves it clean for its insert, which writes every
    // column, and a copy into a loaded clean record makes a save write nothing.
    void copyFromTwinIntoFields(const Record& twin,
                                std::initializer_list<const char*> columns = {});

protected:
    // Runs at the end of every load, found or not: a class whose catalogue table names an
    // `afterload` operation works out its derived working state there.
    virtual void didLoad() {}
    // Reads the fields that every load reads with the row (the rowid, a joined title), from the
    // result column after the stored ones; a class whose catalogue table declares such fields
    // has it generated.
    virtual void readLoadedFields(const class Statement& statement, int firstColumn) {
        (void)statement;
        (void)firstColumn;
    }
    // Takes the rowid SQLite gave the row this record has just inserted; a class whose catalogue
    // table declares a rowid field has it generated, so a new record sorts by insertion at once.
    virtual void didInsertRow(qint64 rowID) { (void)rowID; }

    const QString& textSlot(int slot) const { return m_texts[slot]; }
    qint64 integerSlot(int slot) const { return m_integers[slot]; }
    float realSlot(int slot) const { return m_reals[slot]; }
    // A date, time or date-time column takes the empty text (none) or a text of its property
    // form ("MM/dd/yyyy", "HH:mm:ss", "MM/dd/yyyy HH:mm:ss"); any other text is refused (logged,
    // the old value kept), so no value is ever turned into NULL by accident.
    bool setTextSlot(int column, int slot, const QString& value);
    bool setIntegerSlot(int column, int slot, qint64 value);
    bool setRealSlot(int column, int slot, float value);
    // A new record's value of a column before any change (not dirty); a load overwrites it.
    void initialTextSlot(int slot, const QString& value) { m_texts[slot] = value; }
    void initialIntegerSlot(int slot, qint64 value) { m_integers[slot] = value; }
    void initialRealSlot(int slot, float value) { m_reals[slot] = value; }

private:
    void markDirty(int column);
    void bindColumn(class Statement& statement, int parameter, int column) const;
    void readColumn(const class Statement& statement, int resultColumn, int column);
    // Reads every stored column but the key from the row, from `firstResultColumn` on, then the
    // loaded fields after them.
    void readStoredColumns(const class Statement& statement, int firstResultColumn);

    const TableDef* m_table;
    DatabaseObject* m_owner = nullptr;
    std::vector<QString> m_texts;
    std::vector<qint64> m_integers;
    std::vector<float> m_reals;
    std::vector<bool> m_dirtyColumns;
    // The values before the first change since the record was last clean; none while clean, so
    // only a changed record pays for them.
    std::unique_ptr<StoredValues> m_beforeChange;
    bool m_isDirty = false;
    bool m_rememberedForUndo = false;
    qint64 m_userCount = 0;
};

using RecordPtr = std::shared_ptr<Record>;

// The property form (pattern) of a date-like column type; empty for the other types.
const QString& propertyPatternForColumnType(ColumnType type);

}  // namespace kestrin
