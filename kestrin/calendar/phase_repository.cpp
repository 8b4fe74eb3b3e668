/*
 * Answers questions about phases mostly from the production's phase cache, through one search that
 * takes a test. Look-ups that give a key or a title turn a missing phase into an empty text, those
 * that give a record return null. The functions built on getRecordForUUID are the ones that can go
 * beyond the cache.
 */
#include "kestrin/calendar/phase_repository.h"

#include "kestrin/core/repository.h"

#include <functional>

namespace kestrin {

namespace {

// Walks the cache from the front, so when two phases match, the cache order decides. The unchecked
// cast relies on the cache of Phase::tableDef() holding Phase records only.
PhasePtr firstCachedPhase(Production& production, const std::function<bool(const Phase&)>& match) {
    for (const RecordPtr& record : production.cache(Phase::tableDef()).records()) {
        const auto phase = std::static_pointer_cast<Phase>(record);
        if (match(*phase)) {
            return phase;
        }
    }
    return nullptr;
}

QString keyOf(const PhasePtr& phase) {
    return phase ? phase->phaseUUID() : QString();
}

}  // namespace

PhasePtr phaseForUUID(Production& production, const QString& phaseUUID) {
    return recordForUUID<Phase>(production, phaseUUID);
}

QString titleForPhaseUUID(Production& production, const QString& phaseUUID) {
    const PhasePtr phase = phaseForUUID(production, phaseUUID);
    return phase ? phase->title() : QString();
}

QString phaseUUIDForProductionPhase(Production& production) {
    return keyOf(getProductionPhase(production));
}

PhasePtr getProductionPhase(Production& production) {
    return firstCachedPhase(production,
                            [](const Phase& phase) { return phase.productionPhaseFlag() == 1; });
}

// Goes by SortOrder alone, not by title or flag, so renumbering the phases changes which one is
// found.
QString phaseUUIDForPreProductionPhase(Production& production) {
    return keyOf(
        firstCachedPhase(production, [](const Phase& phase) { return phase.sortOrder() == 2; }));
}

QString phaseUUIDForPostProductionPhase(Production& production) {
    return keyOf(
        firstCachedPhase(production, [](const Phase& phase) { return phase.sortOrder() == 4; }));
}

PhasePtr getPhaseForUUID(Production& production, const QString& phaseUUID) {
    return getRecordForUUID<Phase>(production, phaseUUID);
}

// A result of 0 can also be the stored SortOrder of an existing phase, so it doesn't prove that
// the phase is absent.
qint64 sortOrderForPhaseUUID(Production& production, const QString& phaseUUID) {
    const PhasePtr phase = getPhaseForUUID(production, phaseUUID);
    return phase ? phase->sortOrder() : 0;
}

int sortBySortOrder(const Phase& receiver, const Phase& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

}  // namespace kestrin
