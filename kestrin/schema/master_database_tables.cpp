// The master table number list and its look-ups. Numbers that arrive from outside are resolved
// through the catalogue here, so an unknown number ends in a logged refusal and never in SQL.

#include "kestrin/schema/master_database_tables.h"

#include "kestrin/platform/logging.h"
#include "kestrin/schema/catalogue.h"

namespace kestrin {

// An entry's position is its table number: tblMasterData is 0 and tblMasterTransportationType is
// 40. Entries must keep their places; without the odd entry at 24, for example, tblMasterSetting
// would move from 25 to 24 and numbers already in records would mean other tables.
const QStringList& MasterDatabaseTables::tablesList() {
    static const QStringList list{
        QStringLiteral("tblMasterData"),
        QStringLiteral("tblMasterActor"),
        QStringLiteral("tblMasterAttachment"),
        QStringLiteral("tblMasterBanner"),
        QStringLiteral("tblMasterBump"),
        QStringLiteral("tblMasterCostType"),
        QStringLiteral("tblMasterDayNight"),
        QStringLiteral("tblMasterDefaultAttachment"),
        QStringLiteral("tblMasterDefaultNote"),
        QStringLiteral("tblMasterDepartment"),
        QStringLiteral("tblMasterDepartmentGroup"),
        QStringLiteral("tblMasterDepartmentGroupDepartment"),
        QStringLiteral("tblMasterDepartmentParticipantTitle"),
        QStringLiteral("tblMasterDispositionType"),
        QStringLiteral("tblMasterElement"),
        QStringLiteral("tblMasterElementLink"),
        QStringLiteral("tblMasterIntExt"),
        QStringLiteral("tblMasterLocation"),
        QStringLiteral("tblMasterNote"),
        QStringLiteral("tblMasterNoteColorCode"),
        QStringLiteral("tblMasterOnSiteItem"),
        QStringLiteral("tblMasterParticipant"),
        QStringLiteral("tblMasterReportPickup"),
        QStringLiteral("tblMasterReportSetting"),
        // Names no table of the file.
        QStringLiteral("tblMasterReportSettingToFile"),
        QStringLiteral("tblMasterSetting"),
        QStringLiteral("tblMasterShotLook"),
        QStringLiteral("tblMasterStripBorderColor"),
        QStringLiteral("tblMasterStripStripColor"),
        QStringLiteral("tblMasterStripTextColor"),
        QStringLiteral("tblMasterStripType"),
        QStringLiteral("tblMasterCharacterType"),
        QStringLiteral("tblMasterStripStyle"),
        QStringLiteral("tblMasterStripStyleField"),
        QStringLiteral("tblMasterDepartmentGroupRole"),
        // Two names run together: this number names no table.
        QStringLiteral("tblMasterSpecialEquipmenttblMasterOskelarReport"),
        QStringLiteral("tblMasterOskelarReportGroup"),
        QStringLiteral("tblMasterOskelarReportGroupReport"),
        QStringLiteral("tblMasterOskelarReportStyle"),
        QStringLiteral("tblMasterOskelarReportStyleField"),
        QStringLiteral("tblMasterTransportationType"),
    };
    return list;
}

// Searches the list alone and not the catalogue, so a name that stands for no table still has a
// number: tblMasterReportSettingToFile gives 24, although tableDefForTableNumber(24) gives null.
qint64 MasterDatabaseTables::tableNumberForTable(const QString& tableName) {
    const qsizetype position = tablesList().indexOf(tableName);
    // indexOf gives -1 for a missing name, which is turned into the constant that
    // columnNumberForTable compares with.
    return position < 0 ? kColumnNotFound : position;
}

QString MasterDatabaseTables::tableNameForTableNumber(qint64 tableNumber) {
    // The number may come from outside, and at() must not be called beyond the list: 40 is the
    // last one accepted, -1 and 41 are refused.
    if (tableNumber < 0 || tableNumber >= tablesList().size()) {
        qCWarning(lcKestrin) << "Unknown master table number" << tableNumber;
        return QString();
    }
    return tablesList().at(tableNumber);
}

const TableDef* MasterDatabaseTables::tableDefForTableNumber(qint64 tableNumber) {
    const QString name = tableNameForTableNumber(tableNumber);
    // No entry of the list is empty, so an empty name can only mean a number out of range, which
    // has been logged by then.
    if (name.isEmpty()) {
        return nullptr;
    }
    // Goes from position to name to catalogue table; the catalogue's own number field plays no
    // part here.
    const TableDef* table = catalogue::tableNamed(DatabaseKind::Master, name);
    // Being declared in the catalogue isn't enough: a table marked as never created is refused
    // like an unknown one, since a query on it would find nothing to run against.
    if (!table || table->creation == TableCreation::Never) {
        qCWarning(lcKestrin) << "Master table number" << tableNumber << "names no table";
        return nullptr;
    }
    return table;
}

// Gives kColumnNotFound for an unlisted table, a missing class and an unknown column alike, and
// logs none of them itself, unlike the look-ups by number.
qint64 MasterDatabaseTables::columnNumberForTable(const QString& tableName,
                                                  const QString& columnName) {
    if (tableNumberForTable(tableName) == kColumnNotFound) {
        return kColumnNotFound;
    }
    // The class name is the table name without its first three letters: tblMasterActor is looked
    // up as MasterActor.
    const TableDef* table = catalogue::tableForClass(tableName.mid(3));
    // The class map covers both databases, so a hit may belong to a production table and has to be
    // checked.
    if (!table || table->database != DatabaseKind::Master) {
        return kColumnNotFound;
    }
    return table->columnNumberForColumnName(columnName);
}

QString MasterDatabaseTables::columnNameForTable(qint64 tableNumber, qint64 columnNumber) {
    const TableDef* table = tableDefForTableNumber(tableNumber);
    // No message here, because tableDefForTableNumber has already logged why it gave null.
    if (!table) {
        return QString();
    }
    const QString column = table->columnNameForColumnNumber(columnNumber);
    // An unknown column is logged but still returned as the empty text, so a caller has to test
    // for that before building SQL with it.
    if (column.isEmpty()) {
        qCWarning(lcKestrin) << "Unknown column number" << columnNumber << "of master table"
                             << tableNumber;
    }
    return column;
}

}  // namespace kestrin
