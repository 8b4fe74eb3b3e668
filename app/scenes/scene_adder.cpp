// Scenes added by hand.

#include "app/scenes/scene_adder.h"

#include "app/scenes/tr.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/scenes/scene_adding.h"
#include "kestrin/scenes/scene_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

// Checks the typed count and first number, proposes a first number, and adds the scenes in a unit
// of work that either commits as a whole or is rolled back. The count is judged first, so when
// both fields are wrong only the count is reported.
AddScenesRefusal checkAddScenes(const QString& countText, const QString& startingText) {
    // A count below 1 would make a revision and nothing to put under it.
    if (kestrin::longLongValue(countText) < 1) {
        return AddScenesRefusal::NumberOfScenes;
    }
    if (kestrin::longLongValue(startingText) == 0) {
        return AddScenesRefusal::StartingSceneNumber;
    }
    return AddScenesRefusal::None;
}

qint64 proposedStartingSceneNumber(kestrin::Production& production, const QString& episodeUUID) {
    // With scenes 1, 2 and 14A the highest leading integer is 14, so 15 is proposed.
    return kestrin::highestSceneNumberForEpisode(production, episodeUUID) + 1;
}

kestrin::RecordList<kestrin::Scene> addScenesToEpisode(kestrin::Production& production,
                                                       const QString& episodeUUID, qint64 count,
                                                       qint64 firstNumber) {
    kestrin::UnitOfWork work(production);
    auto added = kestrin::addScenesToEpisode(production, episodeUUID, count, firstNumber,
                                             Tr::tr("MANUALLY ADDED"), Tr::tr("GENERIC"), work);
    // An empty list already means failure, so no commit is tried then.
    if (added.empty() || !work.commit()) {
        work.rollback();
        return {};
    }
    // The scenes enter the production's cache only after the commit; otherwise a rollback would
    // leave cached scenes that the database does not have.
    for (const auto& scene : added) {
        kestrin::addInsertedRecord(production, scene);
    }
    return added;
}

}  // namespace tarvo
