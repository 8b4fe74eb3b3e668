// The shoot days that production reports cover: their production-report days by shoot day, by
// report and all at once.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

// Every live day link in the order the links were made; and the live shoot days that live day links
// name, each once: read in one statement each, for a list of every report's days.
void retainProductionReportDaysAll(Production& production, RecordList<ProductionReportDay>& list);
void retainStripBoardDaysOfProductionReportDays(Production& production,
                                                RecordList<StripBoardDay>& list);

void retainProductionReportDaysForStripBoardDayUUID(Production& production,
                                                    RecordList<ProductionReportDay>& list,
                                                    const QString& stripBoardDayUUID);
// The report's day links in the order they were made.
void retainProductionReportDaysForProductionReportUUID(Production& production,
                                                       RecordList<ProductionReportDay>& list,
                                                       const QString& productionReportUUID);

}  // namespace kestrin
