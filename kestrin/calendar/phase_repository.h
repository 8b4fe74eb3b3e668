// Production phases: the production phase (found by its flag), the pre- and post-production
// phases (by SortOrder 2 and 4) and a phase's title, read from the phase cache that the set-up of
// an open production fills and keeps sorted; and the SortOrder order of phases.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/phase.h"

#include <QString>

namespace kestrin {

// Cache look-ups (no table read); the first match in cache order.
PhasePtr phaseForUUID(Production& production, const QString& phaseUUID);
QString titleForPhaseUUID(Production& production, const QString& phaseUUID);
QString phaseUUIDForProductionPhase(Production& production);
PhasePtr getProductionPhase(Production& production);
QString phaseUUIDForPreProductionPhase(Production& production);
QString phaseUUIDForPostProductionPhase(Production& production);

// The cached phase, else the live row's, not held for the caller; none when absent or deleted.
PhasePtr getPhaseForUUID(Production& production, const QString& phaseUUID);
// That phase's SortOrder; 0 when absent or deleted.
qint64 sortOrderForPhaseUUID(Production& production, const QString& phaseUUID);

// -1 when the receiver's SortOrder is smaller, else +1 (never "same").
int sortBySortOrder(const Phase& receiver, const Phase& other);

}  // namespace kestrin
