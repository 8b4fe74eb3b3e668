// A production pick-list entry made from its master twin: the master key, title and sort order
// copied (Record::copyFromTwin), ProductionUUID and DeletedFlag left as they were, so the
// production row carries the master row's key. Equal values mark nothing dirty.

#pragma once

#include "kestrin/records/cost_type.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/disposition_type.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/master_cost_type.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/records/master_disposition_type.h"
#include "kestrin/records/master_int_ext.h"
#include "kestrin/records/master_report_pickup.h"
#include "kestrin/records/report_pickup.h"

namespace kestrin {

inline void copyFromMasterIntExt(IntExt& entry, const MasterIntExt& master) {
    entry.copyFromTwin(master);
}

inline void copyFromMasterDayNight(DayNight& entry, const MasterDayNight& master) {
    entry.copyFromTwin(master);
}

inline void copyFromMasterCostType(CostType& entry, const MasterCostType& master) {
    entry.copyFromTwin(master);
}

inline void copyFromMasterDispositionType(DispositionType& entry,
                                          const MasterDispositionType& master) {
    entry.copyFromTwin(master);
}

inline void copyFromMasterReportPickup(ReportPickup& entry, const MasterReportPickup& master) {
    entry.copyFromTwin(master);
}

}  // namespace kestrin
