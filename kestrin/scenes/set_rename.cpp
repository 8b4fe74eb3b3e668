/*
 * Renames a set to an upper-cased title, after checking that it is a real change and that no other
 * set has that title. The checks come before the unit of work opens, so a refusal writes nothing.
 * After a commit the cached sets are sorted again.
 */
#include "kestrin/scenes/set_rename.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/scenes/scene_changes.h"

#include <algorithm>

namespace kestrin {

SetRename renameSceneLocation(Production& production, const SceneLocationPtr& sceneLocation,
                              const QString& title) {
    const QString upper = title.toUpper();
    if (!sceneLocation || sceneLocation->title() == upper) {
        return sceneLocation ? SetRename::Unchanged : SetRename::Failed;
    }
    RetainedRecords<SceneLocation> sameTitle(production);
    retainSceneLocationForTitle(production, sameTitle.list(), upper);
    const QString key = sceneLocation->sceneLocationUUID();
    // The set's own row is left out by key, so only a different set can block the rename.
    if (std::any_of(sameTitle.begin(), sameTitle.end(),
                    [&key](const SceneLocationPtr& set) { return set->key() != key; })) {
        return SetRename::TitleTaken;
    }
    UnitOfWork work(production);
    // Touched before the title changes, so that a rollback can restore the old one.
    work.touch(sceneLocation);
    sceneLocation->setTitle(upper);
    if (!work.save(sceneLocation)) {
        work.rollback();
        return SetRename::Failed;
    }
    work.emitAfterCommit(&SceneChanges::sceneLocationChanged, key);
    if (!work.commit()) {
        return SetRename::Failed;
    }
    // The new title may belong elsewhere in the title order, and the cache would otherwise keep
    // the set at its old place.
    production.cache(SceneLocation::tableDef())
        .sort([](const RecordPtr& first, const RecordPtr& second) {
            return sortByTitle(static_cast<const SceneLocation&>(*first),
                               static_cast<const SceneLocation&>(*second)) < 0;
        });
    return SetRename::Renamed;
}

}  // namespace kestrin
