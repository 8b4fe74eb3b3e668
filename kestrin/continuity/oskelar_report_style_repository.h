// Continuity report styles and their fields, in a production and in the master file: the copies
// of master styles and fields into a production, the order by title and the finders by type, by
// title and by style. No finder orders its rows.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_oskelar_report_style.h"
#include "kestrin/records/master_oskelar_report_style_field.h"
#include "kestrin/records/oskelar_report_style.h"
#include "kestrin/records/oskelar_report_style_field.h"

#include <QString>

namespace kestrin {

// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const OskelarReportStyle& first, const OskelarReportStyle& second);
int sortByTitle(const MasterOskelarReportStyle& first, const MasterOskelarReportStyle& second);

// Through the setters (only changed columns become dirty): a style takes the master's key, title,
// type and width, keeping its LockedFlag, DeletedFlag and ProductionUUID; a field takes the
// master's key, style and every place and size.
void copyFromMasterOskelarReportStyle(OskelarReportStyle& style,
                                      const MasterOskelarReportStyle& master);
void copyFromMasterOskelarReportStyleField(OskelarReportStyleField& field,
                                           const MasterOskelarReportStyleField& master);

// The live styles of the type.
void retainOskelarReportStylesForReportStyleType(Production& production,
                                                 RecordList<OskelarReportStyle>& list,
                                                 qint64 reportStyleType);
void retainMasterOskelarReportStylesForReportStyleType(MasterData& masterData,
                                                       RecordList<MasterOskelarReportStyle>& list,
                                                       qint64 reportStyleType);
// The live master styles of the type whose title is exactly the text, case included.
void retainMasterOskelarReportStylesForTitleForReportStyleType(
    MasterData& masterData, RecordList<MasterOskelarReportStyle>& list, const QString& title,
    qint64 reportStyleType);

// The live fields of the style.
void retainOskelarReportStyleFieldsForOskelarReportStyleUUID(
    Production& production, RecordList<OskelarReportStyleField>& list,
    const QString& oskelarReportStyleUUID);
void retainMasterOskelarReportStyleFieldsForMasterOskelarReportStyleUUID(
    MasterData& masterData, RecordList<MasterOskelarReportStyleField>& list,
    const QString& masterOskelarReportStyleUUID);

}  // namespace kestrin
