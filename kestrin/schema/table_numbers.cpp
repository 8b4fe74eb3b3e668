// Table and column numbers of data sharing. The table list is part of the wire format between all
// copies of a shared production: its order never changes. Numbers and names that come from a
// received file are resolved here against the list and the catalogue; anything unknown is refused
// with a logged message, so only declared names ever reach SQL.

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/platform/logging.h"
#include "kestrin/schema/catalogue.h"

namespace kestrin {

namespace {

// A table's number is its zero-based position here: tblProduction is 0, tblPhase is 1 and
// tblScheduledTransportation is 155. A new table can only go at the end, because an entry put in
// or taken out earlier shifts the number of each one after it. tblShotLookType stands twice, at
// 111 and 141. Both numbers resolve to that name, while a look-up by name stops at the first and
// gives 111. The second entry has to stay, as without it tblScratchPad would move from 142 to 141.
constexpr const char* kTablesList[] = {
    "tblProduction",
    "tblPhase",
    "tblUnit",
    "tblSetting",
    "tblStripStripColor",
    "tblStripBorderColor",
    "tblStripTextColor",
    "tblCostType",
    "tblDispositionType",
    "tblScriptRevision",
    "tblScene",
    "tblScriptPart",
    "tblIntExt",
    "tblSceneLocation",
    "tblDayNight",
    "tblScriptElement",
    "tblCharacter",
    "tblCharacterInScene",
    "tblCharacterElementDepartment",
    "tblActor",
    "tblDepartment",
    "tblParticipant",
    "tblDepartmentParticipantTitle",
    "tblDepartmentGroup",
    "tblDepartmentGroupDepartment",
    "tblUnitParticipant",
    "tblUnitParticipantRole",
    "tblStrip",
    "tblStripScene",
    "tblLocation",
    "tblStripCharacter",
    "tblExtraType",
    "tblStripExtra",
    "tblStripScriptPart",
    "tblStripScriptPartSelection",
    "tblStripDepartment",
    "tblElement",
    "tblElementLink",
    "tblElementScriptPart",
    "tblStripDepartmentElement",
    "tblStripBoardStripDepartmentParticipant",
    "tblStripBoard",
    "tblStripBoardDay",
    "tblStripBoardDayStrip",
    "tblStripBoardApproval",
    "tblStripBoardDayExtraTypeActor",
    "tblStripBoardDaySharedExtraType",
    "tblAdditionalCrew",
    "tblCalendar",
    "tblCalendarPhase",
    "tblUnitCalendar",
    "tblCalendarDateBlocked",
    "tblEntityAvailabilityDate",
    "tblAttachment",
    "tblObjectForum",
    "tblNote",
    "tblDefaultAttachment",
    "tblDefaultNote",
    "tblCallSheet",
    "tblCallSheetApproval",
    "tblCallSheetAttachment",
    "tblScheduledActor",
    "tblScheduledDepartment",
    "tblScheduledParticipant",
    "tblScheduledDepartmentParticipant",
    "tblScheduledDepartmentItem",
    "tblScheduledExtra",
    "tblScheduledExtraScheduledActor",
    "tblCallSheetTransportationNote",
    "tblCallSheetOnSiteNote",
    "tblOnSiteItem",
    "tblReportPickup",
    "tblEntityBump",
    "tblBump",
    "tblStripType",
    "tblNoteColorCode",
    "tblStripStyle",
    "tblStripStyleField",
    "tblBanner",
    "tblNoteScriptPart",
    "tblSceneLocationElementDepartment",
    "tblShotLook",
    "tblSceneShot",
    "tblCharacterType",
    "tblCallSheetProductionNote",
    "tblProductionReport",
    "tblProductionReportDay",
    "tblCallSheetSceneNote",
    "tblElementDepartment",
    "tblDepartmentGroupRole",
    "tblStripBoardDayCoverSetStrip",
    "tblStripDepartmentAdditionalCrew",
    "tblScheduledDepartmentAdditionalCrew",
    "tblSidesLog",
    "tblSpecialEquipment",
    "tblStripDepartmentSpecialEquipment",
    "tblEpisode",
    "tblProductionReportVersion",
    "tblProductionReportVersionApproval",
    "tblCallSheetCastNote",
    "tblCallSheetHeaderNote",
    "tblCallSheetFooterNote",
    "tblCallSheetCrewColorCode",
    "tblScheduledExtraTime",
    "tblSceneNote",
    "tblSceneCredited",
    "tblEighthsChanged",
    "tblShot",
    "tblShotScene",
    "tblTake",
    "tblTakeType",
    "tblShotLookType",
    "tblActionNote",
    "tblActionNoteTake",
    "tblDialogChange",
    "tblDialogChangeTake",
    "tblSceneArrow",
    "tblSceneArrowTake",
    "tblSceneLine",
    "tblSceneLineTake",
    "tblCameraLine",
    "tblCameraLinePart",
    "tblSlate",
    "tblCameraModeType",
    "tblCamera",
    "tblCameraType",
    "tblCameraRoll",
    "tblFilmStockType",
    "tblCameraSetting",
    "tblTakeCameraSetting",
    "tblLensType",
    "tblFilterType",
    "tblFOrTStopType",
    "tblFrameRateType",
    "tblShutterAngleType",
    "tblColorTemperatureType",
    "tblISOType",
    "tblTakePhoto",
    "tblClip",
    "tblSelectType",
    "tblCharacterOnSet",
    "tblShotLookType",
    "tblScratchPad",
    "tblOskelarReportGroup",
    "tblOskelarReportGroupParticipant",
    "tblAttachmentLine",
    "tblAttachmentArrow",
    "tblStripBoardDayNote",
    "tblCallSheetNote",
    "tblOskelarReportGroupReport",
    "tblStripShot",
    "tblOskelarReportStyle",
    "tblOskelarReportStyleField",
    "tblOskelarReport",
    "tblTransportationType",
    "tblScheduledTransportation",
};
// Stops the build when an entry is added or dropped without this count being changed too. It can't
// see two entries swapped or a name misspelt, since the count stays at 156.
static_assert(std::size(kTablesList) == 156);

}  // namespace

const QStringList& SchedulingDatabaseTables::tablesList() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The language makes the initialisation of a local static happen once, even when
    // several threads make the first call together.
    static const QStringList list = [] {
        QStringList names;
        for (const char* name : kTablesList) {
            names.append(QString::fromLatin1(name));
        }
        return names;
    }();
    return list;
}

// The inverse of tableNameForTableNumber, except for the name listed twice. The match is exact and
// case-sensitive, so "tblscene" is refused where "tblScene" gives 10.
qint64 SchedulingDatabaseTables::tableNumberForTable(const QString& tableName) {
    const qsizetype position = tablesList().indexOf(tableName);
    // Zero is a real number (tblProduction), so only a negative position means the name isn't in
    // the list.
    if (position < 0) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("No table number for the table name \"%1\"").arg(tableName);
        // The not-found value for columns serves for tables as well. Callers have to compare with
        // it before they use the result as a number.
        return kColumnNotFound;
    }
    return position;
}

QString SchedulingDatabaseTables::tableNameForTableNumber(qint64 tableNumber) {
    // QList::at needs an index inside the list and reports no error of its own, so both ends are
    // checked first. With 156 entries, 155 is the last number accepted, and 156 and -1 are
    // refused.
    if (tableNumber < 0 || tableNumber >= tablesList().size()) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("Unknown table number %1").arg(tableNumber);
        // The null text counts as empty, which is how tableDefForTableNumber recognises a refused
        // number.
        return {};
    }
    return tablesList().at(tableNumber);
}

// Goes from number to name through the list, then from name to definition through the production
// catalogue. Null means refused, and the reason has been logged by then, here or in
// tableNameForTableNumber.
const TableDef* SchedulingDatabaseTables::tableDefForTableNumber(qint64 tableNumber) {
    const QString name = tableNameForTableNumber(tableNumber);
    if (name.isEmpty()) {
        return nullptr;
    }
    const TableDef* table = catalogue::tableNamed(DatabaseKind::Production, name);
    // Being in the list isn't enough: a listed name is still refused when the catalogue has no
    // definition for it or the definition has no record class. The number stays taken in the list
    // all the same.
    if (!table || !table->hasRecordClass()) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("Table number %1 (%2) has no table").arg(tableNumber).arg(name);
        return nullptr;
    }
    return table;
}

qint64 SchedulingDatabaseTables::columnNumberForTable(const QString& tableName,
                                                      const QString& columnName) {
    // The list is asked before the catalogue, so a production table that has a definition but no
    // number in the list is refused like an unknown name.
    const TableDef* table = tablesList().contains(tableName)
                                ? catalogue::tableNamed(DatabaseKind::Production, tableName)
                                : nullptr;
    if (!table || !table->hasRecordClass()) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("No row class for the table \"%1\"").arg(tableName);
        return kColumnNotFound;
    }
    // The table is known from here on. An unknown column name is left to this call, and its result
    // goes back unchanged.
    return table->columnNumberForColumnName(columnName);
}

QString SchedulingDatabaseTables::columnNameForTable(qint64 tableNumber, qint64 columnNumber) {
    const TableDef* table = tableDefForTableNumber(tableNumber);
    // No message here, because tableDefForTableNumber has already logged why the number was
    // refused.
    if (!table) {
        return {};
    }
    // Column numbers are zero-based positions in classColumns, so a table with five of them
    // accepts 0 to 4. The size is cast so that both sides of the comparison are signed 64-bit
    // values.
    if (columnNumber < 0 || columnNumber >= static_cast<qint64>(table->classColumns.size())) {
        qCWarning(lcKestrin).noquote() << QStringLiteral("Unknown column number %1 of %2")
                                              .arg(columnNumber)
                                              .arg(QString::fromLatin1(table->name));
        return {};
    }
    return table->columnNameForColumnNumber(columnNumber);
}

}  // namespace kestrin
