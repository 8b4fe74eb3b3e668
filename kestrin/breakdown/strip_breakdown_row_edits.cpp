/*
 * Passes each one-row edit to the shared change and soft-delete helpers and returns their result,
 * so a caller learns of a failure from the bool alone.
 */
#include "kestrin/breakdown/strip_breakdown_row_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool setStripElementOnCallSheet(UnitOfWork& work, const StripDepartmentElementPtr& row,
                                bool onCallSheet) {
    return writeRecordChange(work, row, [&](StripDepartmentElement& record) {
        // The record holds the flag as a number, so true is written as 1 and false as 0.
        record.setIncludeOnCallSheetFlag(onCallSheet ? 1 : 0);
    });
}

bool removeStripElementRow(UnitOfWork& work, const StripDepartmentElementPtr& row) {
    return softDeleteOne(work, row);
}

bool removeStripAdditionalCrew(UnitOfWork& work, const StripDepartmentAdditionalCrewPtr& crew) {
    return softDeleteOne(work, crew);
}

bool removeStripSpecialEquipment(UnitOfWork& work,
                                 const StripDepartmentSpecialEquipmentPtr& equipment) {
    return softDeleteOne(work, equipment);
}

}  // namespace kestrin
