// The shoot days that a production report covers: its production-report days by shoot day and by
// report.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/production_report_day.h"

#include <QString>

namespace kestrin {

void retainProductionReportDaysForStripBoardDayUUID(Production& production,
                                                    RecordList<ProductionReportDay>& list,
                                                    const QString& stripBoardDayUUID);
void retainProductionReportDaysForProductionReportUUID(Production& production,
                                                       RecordList<ProductionReportDay>& list,
                                                       const QString& productionReportUUID);

}  // namespace kestrin
