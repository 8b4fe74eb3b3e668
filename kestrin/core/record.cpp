#include "kestrin/core/record.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/logged_write.h"
#include "kestrin/core/soft_delete_undo.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"

#include <sqlite3.h>

#include <algorithm>

namespace kestrin {

namespace {

bool isDateLike(ColumnType type) {
    return type == ColumnType::Date || type == ColumnType::Time || type == ColumnType::DateTime;
}

bool isTextLike(ColumnType type) {
    return type == ColumnType::Text || isDateLike(type);
}

}  // namespace

const QString& propertyPatternForColumnType(ColumnType type) {
    // Made once: every read of a date-like column asks for its pattern.
    static const QString date = QString::fromLatin1(kDatePattern);
    static const QString time = QString::fromLatin1(kTimePattern);
    static const QString dateTime = QString::fromLatin1(kDateTimePattern);
    static const QString none;
    switch (type) {
        case ColumnType::Date:
            return date;
        case ColumnType::Time:
            return time;
        case ColumnType::DateTime:
            return dateTime;
        default:
            return none;
    }
}

Record::Record(const TableDef& table)
    : m_table(&table),
      m_texts(static_cast<size_t>(std::max(table.textSlots, 1)), QStringLiteral("")),
      m_integers(static_cast<size_t>(table.integerSlots), 0),
      m_reals(static_cast<size_t>(table.realSlots), 0.0f),
      m_dirtyColumns(table.classColumns.size(), false) {}

Record::~Record() {
    if (m_rememberedForUndo) {
        soft_delete_undo::forget(*this);
    }
}

qint64 Record::deletedFlagValue() const {
    return integerAt(1);
}

void Record::setDeletedFlagInMemory(qint64 value) {
    if (m_table->classColumns.size() > 1 &&
        std::string_view(m_table->classColumns[1].name) == "DeletedFlag") {
        m_integers[m_table->classColumns[1].slot] = value;
    }
}

QString Record::textAt(int column) const {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return QString();
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return QString();
    }
    if (isTextLike(info.type)) {
        return m_texts[info.slot];
    }
    if (info.type == ColumnType::Integer) {
        return QString::number(m_integers[info.slot]);
    }
    return QString::number(m_reals[info.slot], 'f', 6);
}

qint64 Record::integerAt(int column) const {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return 0;
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return 0;
    }
    if (info.type == ColumnType::Integer) {
        return m_integers[info.slot];
    }
    if (info.type == ColumnType::Real) {
        return static_cast<qint64>(m_reals[info.slot]);
    }
    return m_texts[info.slot].toLongLong();
}

double Record::realAt(int column) const {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return 0.0;
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return 0.0;
    }
    if (info.type == ColumnType::Real) {
        return m_reals[info.slot];
    }
    if (info.type == ColumnType::Integer) {
        return static_cast<double>(m_integers[info.slot]);
    }
    return m_texts[info.slot].toDouble();
}

bool Record::setTextAt(int column, const QString& value) {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return false;
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return false;
    }
    if (isTextLike(info.type)) {
        return setTextSlot(column, info.slot, value);
    }
    if (info.type == ColumnType::Integer) {
        return setIntegerSlot(column, info.slot, value.toLongLong());
    }
    return setRealSlot(column, info.slot, value.toFloat());
}

bool Record::setIntegerAt(int column, qint64 value) {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return false;
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return false;
    }
    if (info.type == ColumnType::Integer) {
        return setIntegerSlot(column, info.slot, value);
    }
    if (info.type == ColumnType::Real) {
        return setRealSlot(column, info.slot, static_cast<float>(value));
    }
    return setTextSlot(column, info.slot, QString::number(value));
}

bool Record::setRealAt(int column, double value) {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size())) {
        return false;
    }
    const ClassColumn& info = m_table->classColumns[column];
    if (info.slot < 0) {
        return false;
    }
    if (info.type == ColumnType::Real) {
        return setRealSlot(column, info.slot, static_cast<float>(value));
    }
    if (info.type == ColumnType::Integer) {
        return setIntegerSlot(column, info.slot, static_cast<qint64>(value));
    }
    return setTextSlot(column, info.slot, QString::number(value, 'f', 6));
}

bool Record::isColumnDirty(int column) const {
    return column >= 0 && column < static_cast<int>(m_dirtyColumns.size()) &&
           m_dirtyColumns[column];
}

void Record::clearDirtyFlags() {
    std::fill(m_dirtyColumns.begin(), m_dirtyColumns.end(), false);
    m_isDirty = false;
    m_beforeChange.reset();
}

void Record::takeStoredIntegerAt(int column, qint64 value) {
    if (column < 0 || column >= static_cast<int>(m_table->classColumns.size()) ||
        m_table->classColumns[column].type != ColumnType::Integer) {
        return;
    }
    const int slot = m_table->classColumns[column].slot;
    m_integers[slot] = value;
    if (m_beforeChange) {
        m_beforeChange->integers[slot] = value;
    }
    m_dirtyColumns[column] = false;
    if (std::none_of(m_dirtyColumns.begin(), m_dirtyColumns.end(),
                     [](bool dirty) { return dirty; })) {
        clearDirtyFlags();
    }
    didLoad();
}

Record::StoredValues Record::storedValues() const {
    if (m_beforeChange) {
        return *m_beforeChange;
    }
    return StoredValues{m_texts, m_integers, m_reals};
}

void Record::restoreStoredValues(const StoredValues& values) {
    const QString currentKey = key();
    m_texts = values.texts;
    m_integers = values.integers;
    m_reals = values.reals;
    m_texts[0] = currentKey;
    clearDirtyFlags();
    didLoad();
}

void Record::putBack(DatabaseObject& owner, const StoredValues& stored) {
    if (!loadFromPrimaryKey(key(), owner)) {
        restoreStoredValues(stored);
    }
}

void Record::markDirty(int column) {
    // Called before the new value is stored. Only a record of a file has stored values to keep:
    // one being made for an insert has none. The key is set on every load, so its change keeps no
    // copy: the key is never written by a save and a rollback keeps it.
    if (column > 0 && m_owner && !m_beforeChange) {
        m_beforeChange = std::make_unique<StoredValues>(StoredValues{m_texts, m_integers, m_reals});
    }
    m_isDirty = true;
    m_dirtyColumns[column] = true;
}

bool Record::setTextSlot(int column, int slot, const QString& value) {
    // A text property is never absent: a null text is taken as the empty text.
    if (m_texts[slot] == value) {
        return true;
    }
    const ColumnType type = m_table->classColumns[column].type;
    if (isDateLike(type) && !value.isEmpty() &&
        !dateStringForSavingFromFormat(value, propertyPatternForColumnType(type))) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("Error: \"%1\" is not a value of %2.%3; the old value is kept")
                   .arg(value, QString::fromLatin1(m_table->name),
                        QString::fromLatin1(m_table->classColumns[column].name));
        return false;
    }
    markDirty(column);
    m_texts[slot] = value.isNull() ? QStringLiteral("") : value;
    return true;
}

bool Record::setIntegerSlot(int column, int slot, qint64 value) {
    if (m_integers[slot] != value) {
        markDirty(column);
        m_integers[slot] = value;
    }
    return true;
}

bool Record::setRealSlot(int column, int slot, float value) {
    if (m_reals[slot] != value) {
        markDirty(column);
        m_reals[slot] = value;
    }
    return true;
}

void Record::bindColumn(Statement& statement, int parameter, int column) const {
    const ClassColumn& info = m_table->classColumns[column];
    switch (info.type) {
        case ColumnType::Integer:
            statement.bindInteger(parameter, m_integers[info.slot]);
            break;
        case ColumnType::Real:
            statement.bindDouble(parameter, m_reals[info.slot]);
            break;
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime: {
            const auto saved = dateStringForSavingFromFormat(
                m_texts[info.slot], propertyPatternForColumnType(info.type));
            if (saved) {
                statement.bindText(parameter, *saved);
            } else {
                statement.bindNull(parameter);
            }
            break;
        }
        default:
            statement.bindText(parameter, m_texts[info.slot]);
            break;
    }
}

void Record::readColumn(const Statement& statement, int resultColumn, int column) {
    const ClassColumn& info = m_table->classColumns[column];
    switch (info.type) {
        case ColumnType::Integer:
            m_integers[info.slot] = statement.columnInteger(resultColumn);
            break;
        case ColumnType::Real:
            m_reals[info.slot] = static_cast<float>(statement.columnDouble(resultColumn));
            break;
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime: {
            const auto shown = dateStringForDisplayWithFormat(
                statement.columnText(resultColumn), propertyPatternForColumnType(info.type));
            m_texts[info.slot] = shown ? *shown : QStringLiteral("");
            break;
        }
        default:
            m_texts[info.slot] = statement.columnText(resultColumn);
            break;
    }
}

bool Record::loadFromPrimaryKey(const QString& key, DatabaseObject& owner) {
    setKey(key);
    m_owner = &owner;
    bool found = false;
    if (Statement* statement = owner.statementSlot(*m_table, StatementSlot::Init)) {
        statement->bindText(1, key);
        const int result = statement->step();
        if (result == SQLITE_ROW) {
            readStoredColumns(*statement, 0);
            found = true;
        } else if (result != SQLITE_DONE) {
            qCWarning(lcKestrinDatabase).noquote()
                << QStringLiteral("Error: %1").arg(sqliteMessage(owner.database()));
        }
        statement->reset();
    }
    clearDirtyFlags();
    didLoad();
    return found;
}

void Record::loadFromRow(const Statement& statement, DatabaseObject& owner) {
    loadFromRow(statement, owner, 0, statement.columnText(0));
}

void Record::loadFromRow(const Statement& statement, DatabaseObject& owner, int firstColumn,
                         const QString& key) {
    // The key of a row is never a change: taken as it is, as a load takes every column.
    m_texts[0] = key;
    m_owner = &owner;
    readStoredColumns(statement, firstColumn + 1);
    clearDirtyFlags();
    didLoad();
}

void Record::readStoredColumns(const Statement& statement, int firstResultColumn) {
    int resultColumn = firstResultColumn;
    for (int column = 1; column < static_cast<int>(m_table->classColumns.size()); ++column) {
        if (m_table->classColumns[column].isStored()) {
            readColumn(statement, resultColumn++, column);
        }
    }
    readLoadedFields(statement, resultColumn);
}

bool Record::save() {
    if (!m_isDirty) {
        return true;
    }
    std::vector<int> columns;
    for (int column = 1; column < static_cast<int>(m_table->classColumns.size()); ++column) {
        if (m_dirtyColumns[column] && m_table->classColumns[column].isStored()) {
            columns.push_back(column);
        }
    }
    if (columns.empty()) {
        // Only the key (which is never written by a save) or nothing writable was changed.
        clearDirtyFlags();
        return true;
    }
    if (!m_owner) {
        qCWarning(lcKestrinDatabase, "Error: %s record saved without a database; left unsaved",
                  m_table->className);
        return false;
    }
    LoggedWrite write(*m_owner);
    bool written = false;
    if (write.canStart()) {
        if (Statement* statement = m_owner->saveStatement(*m_table, columns)) {
            int parameter = 1;
            for (int column : columns) {
                bindColumn(*statement, parameter++, column);
            }
            statement->bindText(parameter, key());
            const int result = statement->step();
            statement->reset();
            written = rowWriteOutcome(m_owner->database(), result, m_table->name, key()) ==
                      WriteOutcome::Written;
        }  // else logged by the database object
    }
    if (written && write.isPublished()) {
        const QString tableName = QString::fromLatin1(m_table->name);
        const QString update = QStringLiteral("U");
        for (int column : columns) {
            if (!write.log(update, tableName, key(),
                           QString::fromLatin1(m_table->classColumns[column].name), QString())) {
                break;
            }
        }
    }
    if (!write.finish(written)) {
        // Inside a caller's transaction the caller puts the record back with the rest of its
        // action; alone, memory goes back to what the file holds here.
        if (write.isAlone()) {
            putBack(*m_owner, storedValues());
        }
        return false;
    }
    clearDirtyFlags();
    return true;
}

bool Record::insertIntoDatabase(DatabaseObject& owner, bool generateID) {
    m_owner = &owner;
    const QString previousKey = key();
    const bool keyWasDirty = isColumnDirty(0);
    if (generateID) {
        setKey(stringWithUUID());
    }
    auto takeBackKey = [&] {
        if (generateID) {
            m_texts[0] = previousKey;
            m_dirtyColumns[0] = keyWasDirty;
        }
        return false;
    };
    LoggedWrite write(owner);
    if (!write.canStart()) {
        return takeBackKey();
    }
    Statement* statement = owner.statementSlot(*m_table, StatementSlot::Insert);
    if (!statement) {
        unpreparedWriteOutcome(owner.database());
        return takeBackKey();
    }
    int parameter = 1;
    for (int column = 0; column < static_cast<int>(m_table->classColumns.size()); ++column) {
        if (m_table->classColumns[column].isStored()) {
            bindColumn(*statement, parameter++, column);
        }
    }
    const int result = statement->step();
    statement->reset();
    const bool written = writeOutcome(owner.database(), result) == WriteOutcome::Written;
    const qint64 rowID = written ? sqlite3_last_insert_rowid(owner.database()) : 0;
    if (written) {
        write.log(QStringLiteral("I"), QString::fromLatin1(m_table->name), key(), QString(),
                  QString());
    }
    if (!write.finish(written)) {
        return takeBackKey();
    }
    didInsertRow(rowID);
    clearDirtyFlags();
    return true;
}

bool Record::deleteFromDatabaseWithGroupUUID(const QString& deleteGroupUUID) {
    if (!m_owner) {
        return false;
    }
    LoggedWrite write(*m_owner);
    if (!write.canStart()) {
        return false;
    }
    Statement* statement = m_owner->statementSlot(*m_table, StatementSlot::Delete);
    if (!statement) {
        return false;  // logged by the slot
    }
    statement->bindText(1, key());
    const int result = statement->step();
    statement->reset();
    const bool written =
        rowWriteOutcome(m_owner->database(), result, m_table->name, key()) == WriteOutcome::Written;
    if (written) {
        write.log(QStringLiteral("D"), QString::fromLatin1(m_table->name), key(), QString(),
                  deleteGroupUUID);
    }
    if (!write.finish(written)) {
        return false;  // the object was not marked: it reads as live, as its row does
    }
    // The row says deleted now; so does the object, without a change of its own to save, until a
    // rollback of the transaction it was written in.
    soft_delete_undo::remember(m_owner->database(), *this, deletedFlagValue());
    setDeletedFlagInMemory(1);
    return true;
}

void Record::copyFromTwin(const Record& twin, std::initializer_list<const char*> columns) {
    setKey(twin.key());
    const TableDef& source = twin.table();
    auto copyColumn = [&](int column) {
        const ClassColumn& info = m_table->classColumns[column];
        if (info.slot < 0) {
            return;
        }
        qint64 sourceColumn = source.columnNumberForColumnName(std::string_view(info.name));
        if (sourceColumn == kColumnNotFound) {
            const std::string prefixed = std::string("Master") + info.name;
            sourceColumn = source.columnNumberForColumnName(std::string_view(prefixed));
        }
        if (sourceColumn == kColumnNotFound || sourceColumn == 0) {
            return;
        }
        switch (info.type) {
            case ColumnType::Integer:
                setIntegerAt(column, twin.integerAt(static_cast<int>(sourceColumn)));
                break;
            case ColumnType::Real:
                setRealAt(column, twin.realAt(static_cast<int>(sourceColumn)));
                break;
            default:
                setTextAt(column, twin.textAt(static_cast<int>(sourceColumn)));
                break;
        }
    };
    if (columns.size() > 0) {
        for (const char* name : columns) {
            const qint64 column = m_table->columnNumberForColumnName(std::string_view(name));
            if (column != kColumnNotFound && column > 0) {
                copyColumn(static_cast<int>(column));
            }
        }
        return;
    }
    for (int column = 1; column < static_cast<int>(m_table->classColumns.size()); ++column) {
        const std::string_view name(m_table->classColumns[column].name);
        if (name != "DeletedFlag" && name != "ProductionUUID" && name != "TarvoSystemUserUUID") {
            copyColumn(column);
        }
    }
}

void Record::copyFromTwinIntoFields(const Record& twin,
                                    std::initializer_list<const char*> columns) {
    const std::vector<bool> dirtyColumns = m_dirtyColumns;
    const bool wasDirty = m_isDirty;
    std::unique_ptr<StoredValues> beforeChange = std::move(m_beforeChange);
    copyFromTwin(twin, columns);
    m_dirtyColumns = dirtyColumns;
    m_isDirty = wasDirty;
    m_beforeChange = std::move(beforeChange);
}

}  // namespace kestrin
