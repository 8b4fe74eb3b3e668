/*
 * Finds report styles and their fields by type, title or owning style, and copies master ones into
 * a production. Each finder binds its values to one constant SQL text and hands the query to
 * retainRecords, which fills the caller's list. The master texts are marked DatabaseKind::Master
 * and run against a MasterData, the others against a Production, so a text and its source must
 * stay paired. None of the SQL has an ORDER BY; a caller that needs an order sorts with
 * sortByTitle.
 */
#include "kestrin/continuity/oskelar_report_style_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/sort_orders.h"

namespace kestrin {

namespace {

const FinderText kStylesOfType(
    "SELECT OskelarReportStyleUUID FROM tblOskelarReportStyle WHERE ReportStyleType = ? AND "
    "DeletedFlag = 0");
const FinderText kMasterStylesOfType(
    "SELECT MasterOskelarReportStyleUUID FROM tblMasterOskelarReportStyle WHERE ReportStyleType "
    "= ? AND DeletedFlag = 0",
    DatabaseKind::Master);
// Placeholders are filled by position, so the title comes before the type both here and in the
// finder's value list.
const FinderText kMasterStylesOfTitleAndType(
    "SELECT MasterOskelarReportStyleUUID FROM tblMasterOskelarReportStyle WHERE Title = ? AND "
    "ReportStyleType = ? AND DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kFieldsOfStyle(
    "SELECT OskelarReportStyleFieldUUID FROM tblOskelarReportStyleField WHERE "
    "OskelarReportStyleUUID = ? AND DeletedFlag = 0");
const FinderText kFieldsOfMasterStyle(
    "SELECT MasterOskelarReportStyleFieldUUID FROM tblMasterOskelarReportStyleField WHERE "
    "MasterOskelarReportStyleUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

// Both overloads share one comparison, so production and master lists sort alike; "Wide" and
// "WIDE" compare equal and give 0.
int sortByTitle(const OskelarReportStyle& first, const OskelarReportStyle& second) {
    return compareTitlesIgnoringCase(first, second);
}

int sortByTitle(const MasterOskelarReportStyle& first, const MasterOskelarReportStyle& second) {
    return compareTitlesIgnoringCase(first, second);
}

void copyFromMasterOskelarReportStyle(OskelarReportStyle& style,
                                      const MasterOskelarReportStyle& master) {
    // These columns are taken besides the key. LockedFlag is not among them, so the production's
    // style keeps its own; a further column is copied only once it is named here.
    style.copyFromTwin(master, {"Title", "ReportStyleType", "Width"});
}

void copyFromMasterOskelarReportStyleField(OskelarReportStyleField& field,
                                           const MasterOskelarReportStyleField& master) {
    // No column list here, unlike the style, so the field follows its master in every place and
    // size.
    field.copyFromTwin(master);
}

void retainOskelarReportStylesForReportStyleType(Production& production,
                                                 RecordList<OskelarReportStyle>& list,
                                                 qint64 reportStyleType) {
    retainRecords(production, list, Query(kStylesOfType, {reportStyleType}));
}

void retainMasterOskelarReportStylesForReportStyleType(MasterData& masterData,
                                                       RecordList<MasterOskelarReportStyle>& list,
                                                       qint64 reportStyleType) {
    retainRecords(masterData, list, Query(kMasterStylesOfType, {reportStyleType}));
}

void retainMasterOskelarReportStylesForTitleForReportStyleType(
    MasterData& masterData, RecordList<MasterOskelarReportStyle>& list, const QString& title,
    qint64 reportStyleType) {
    retainRecords(masterData, list, Query(kMasterStylesOfTitleAndType, {title, reportStyleType}));
}

void retainOskelarReportStyleFieldsForOskelarReportStyleUUID(
    Production& production, RecordList<OskelarReportStyleField>& list,
    const QString& oskelarReportStyleUUID) {
    retainRecords(production, list, Query(kFieldsOfStyle, {oskelarReportStyleUUID}));
}

void retainMasterOskelarReportStyleFieldsForMasterOskelarReportStyleUUID(
    MasterData& masterData, RecordList<MasterOskelarReportStyleField>& list,
    const QString& masterOskelarReportStyleUUID) {
    retainRecords(masterData, list, Query(kFieldsOfMasterStyle, {masterOskelarReportStyleUUID}));
}

}  // namespace kestrin
