// The writes of the production reports window and its editor: shoot days added to a report and
// taken off it, a report saved with the production's scripted totals, and a report's versions
// added and deleted. Each is one unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_version.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// One new day link of the report for each shoot day, in the order given; none of them when one
// fails. The links join no cache (the next read finds them). Nothing for an unstored report.
bool addProductionReportDaysForStripBoardDayUUIDs(Production& production,
                                                  const QString& productionReportUUID,
                                                  const QStringList& stripBoardDayUUIDs);
// Soft-deletes one day link (no delete group) and drops it from the cache, so the shoot day can
// be picked again.
bool deleteProductionReportDay(Production& production, const QString& productionReportDayUUID);

// What the report editor saves.
struct ProductionReportEdit {
    qint64 scriptedSceneCount = 0;
    qint64 scriptedEighths = 0;
    QString productionReportDate;  // "MM/dd/yyyy"
    qint64 addedScenes = 0;
    qint64 addedEighths = 0;
    qint64 cutScenes = 0;
    qint64 cutEighths = 0;
};
// The production's scripted totals and the report's date and counts; a report without a key is
// inserted with a new one. All or nothing: on failure the report and the production keep what the
// file holds.
bool saveProductionReport(Production& production, const ProductionReportPtr& report,
                          const ProductionReportEdit& edit);

// A new version of a stored report made at `versionDateTime` ("MM/dd/yyyy HH:mm:ss") in
// `versionColor`; it joins the cache with one use for the caller. Null for a report without a key
// and when the write failed.
ProductionReportVersionPtr addProductionReportVersion(Production& production,
                                                      const QString& productionReportUUID,
                                                      const QString& versionDateTime,
                                                      const QString& versionColor);
// Soft-deletes the version, its approvals and the attachment holding its PDF under one new delete
// group, all or none; they leave their caches.
bool deleteProductionReportVersion(Production& production,
                                   const QString& productionReportVersionUUID);

}  // namespace kestrin
