/*
 * Collects the production's phases that are not deleted, sorts them, and can leave out those that
 * a list of calendar phases already refers to. The filter walks the sorted result, so what remains
 * keeps its order.
 */
#include "app/calendar_views/calendar_phase_choices.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/core/merge_sort.h"

namespace tarvo {

using namespace kestrin;

std::vector<PhasePtr> productionPhasesInOrder(Production& production) {
    // The open production keeps every live phase cached; a production that was not set up for
    // use reads them from the table.
    std::vector<PhasePtr> phases;
    RetainedRecords<Phase> read(production);
    // Must run before the loop below, which looks only in the cache.
    if (production.cache(Phase::tableDef()).isEmpty()) {
        read.retainAll();
    }
    for (const RecordPtr& record : production.cache(Phase::tableDef()).records()) {
        const auto phase = std::static_pointer_cast<Phase>(record);
        if (phase->deletedFlag() == 0) {
            phases.push_back(phase);
        }
    }
    sortWithComparison(phases, &sortBySortOrder);
    return phases;
}

std::vector<PhasePtr> phasesWithoutCalendarPhase(Production& production,
                                                 const RecordList<CalendarPhase>& phases) {
    std::vector<PhasePtr> missing;
    for (const PhasePtr& phase : productionPhasesInOrder(production)) {
        bool used = false;
        // With production phases A, B and C and one calendar phase naming B, the result is A and
        // C; an empty list leaves all three.
        for (const auto& calendarPhase : phases) {
            used = used || calendarPhase->phaseUUID() == phase->phaseUUID();
        }
        if (!used) {
            missing.push_back(phase);
        }
    }
    return missing;
}

}  // namespace tarvo
