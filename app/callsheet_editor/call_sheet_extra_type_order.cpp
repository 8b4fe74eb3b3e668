// The earliest strip of a day that carries an extra type.

#include "app/callsheet_editor/call_sheet_extra_type_order.h"

namespace tarvo {

// The scan keeps a running minimum in which 0 means none yet, so the next placement replaces it.
// With start 0 and orders 7, 3, 5 it goes to 7, then 3, and stays there; a day without placements
// gives start back.
qint64 earliestStripOrderForExtraType(kestrin::Production& production,
                                      const QString& stripBoardDayUUID,
                                      const QString& extraTypeUUID, qint64 start) {
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
    kestrin::retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(
        production, placements.list(), stripBoardDayUUID, extraTypeUUID);
    qint64 earliest = start;
    for (const auto& placement : placements) {
        if (placement->sortOrder() < earliest || earliest == 0) {
            earliest = placement->sortOrder();
        }
    }
    return earliest;
}

}  // namespace tarvo
