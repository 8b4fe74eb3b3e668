// The production phases that calendars are made of: all of them in their SortOrder (the order of
// a new calendar's calendar phases) and those that a calendar has no calendar phase for yet (what
// the phase sheet offers and whether the editor shows its add-phase button).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"

#include <vector>

namespace tarvo {

// The live production phases by SortOrder; not held for the caller.
std::vector<kestrin::PhasePtr> productionPhasesInOrder(kestrin::Production& production);
// Those of them that no calendar phase of the list names (compared by PhaseUUID).
std::vector<kestrin::PhasePtr> phasesWithoutCalendarPhase(
    kestrin::Production& production, const kestrin::RecordList<kestrin::CalendarPhase>& phases);

}  // namespace tarvo
