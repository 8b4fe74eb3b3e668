/*
 * Saves a crew colour code, a production's own or a user's master code, through one template that
 * writes the title and both colours. The public functions supply the database object to write
 * through and a callback that gives a new code its owner and its place.
 */
#include "kestrin/callsheet/crew_color_code_writes.h"

#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"
#include "kestrin/core/record_change.h"

namespace kestrin {

namespace {

// `placeNew` gives a new code its owner and its place after the last code.
template <class Code, class PlaceNew>
bool storeCode(DatabaseObject& owner, const std::shared_ptr<Code>& code,
               const CrewColorCodeValues& values, PlaceNew placeNew) {
    // Settled before the write starts, so the lambda doesn't depend on when the key is assigned.
    // The null test only guards the key lookup.
    const bool inserting = code && code->key().isEmpty();
    return writeRecordChangeAlone(owner, code, [&](Code& record) {
        record.setTitle(values.title);
        record.setFillColor(values.fillColor);
        record.setTextColor(values.textColor);
        // An existing code keeps its owner and place; running the callback for it would move it,
        // say from 2 to 6 in a list that ends at 5.
        if (inserting) {
            placeNew(record);
        }
    });
}

}  // namespace

bool storeCallSheetCrewColorCode(Production& production, const CallSheetCrewColorCodePtr& code,
                                 const CrewColorCodeValues& values) {
    return storeCode(production, code, values, [&](CallSheetCrewColorCode& record) {
        record.setProductionUUID(production.productionUUID());
        record.setSortOrder(maxSortOrderForCallSheetCrewColorCode(production) + 1);
    });
}

bool storeMasterCallSheetCrewColorCode(MasterData& masterData,
                                       const MasterCallSheetCrewColorCodePtr& code,
                                       const QString& tarvoSystemUserUUID,
                                       const CrewColorCodeValues& values) {
    return storeCode(masterData, code, values, [&](MasterCallSheetCrewColorCode& record) {
        record.setTarvoSystemUserUUID(tarvoSystemUserUUID);
        record.setSortOrder(maxSortOrderForMasterCallSheetCrewColorCode(masterData) + 1);
    });
}

}  // namespace kestrin
