/*
 * Finds, renames, deletes and rebuilds the eighths changes of scenes. Each finder binds its
 * arguments to one of the fixed SQL texts and lets retainRecords fill the list; the writing
 * functions start from these finders and then work on the records. Renaming saves through a
 * UnitOfWork, while deleting and rebuilding use a Transaction that is committed as the last step,
 * so an early return leaves the file unchanged. A rebuild depends on its order: old changes go
 * first, then the earliest revision is found, then the new rows are inserted.
 */
#include "kestrin/scenes/eighths_changed_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_revision_repository.h"

namespace kestrin {

namespace {

// The episode is reached through the revision, so a change whose revision is deleted or absent is
// not found. The placeholders take the scene number first and the episode second, and the finder
// must list its values in that order.
const FinderText kChangesForNumberInEpisode(
    "SELECT tblEighthsChanged.EighthsChangedUUID FROM tblEighthsChanged JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblEighthsChanged.ScriptRevisionUUID WHERE "
    "tblEighthsChanged.SceneNumber = ? AND tblScriptRevision.EpisodeUUID = ? AND "
    "tblEighthsChanged.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0");
const FinderText kChangesForEpisode(
    "SELECT tblEighthsChanged.EighthsChangedUUID FROM tblEighthsChanged JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblEighthsChanged.ScriptRevisionUUID WHERE "
    "tblScriptRevision.EpisodeUUID = ? AND tblEighthsChanged.DeletedFlag = 0 AND "
    "tblScriptRevision.DeletedFlag = 0");
// The revision's own DeletedFlag plays no part here, so its changes are found whether or not the
// revision itself is already deleted.
const FinderText kChangesForRevision(
    "SELECT EighthsChangedUUID FROM tblEighthsChanged WHERE ScriptRevisionUUID = ? AND "
    "DeletedFlag = 0");
// Without the join the number matches in any episode, so scene 12 of two episodes gives the
// changes of both.
const FinderText kChangesForNumber(
    "SELECT EighthsChangedUUID FROM tblEighthsChanged WHERE SceneNumber = ? AND DeletedFlag = 0");
// Soft-deleted rows are dropped by the retain.
const FinderText kChangesForStripBoardDay(
    "SELECT EighthsChangedUUID FROM tblEighthsChanged WHERE StripBoardDayUUID = ?");

// Gives 0 without a production or a matching revision, which sorts such a change ahead of
// revisions with positive import orders.
qint64 importOrderOf(Production* production, const QString& scriptRevisionUUID) {
    if (!production) {
        return 0;
    }
    const auto revision = getRecordForUUID<ScriptRevision>(*production, scriptRevisionUUID);
    return revision ? revision->importOrder() : 0;
}

// A baseline change of the scene, inserted with a new key.
bool insertBaselineChange(Production& production, const Scene& scene, qint64 changeType,
                          const QString& scriptRevisionUUID, const QString& today) {
    EighthsChanged change;
    change.setScriptRevisionUUID(scriptRevisionUUID);
    change.setSceneNumber(scene.sceneNumber());
    change.setMethod(QStringLiteral("I"));
    // A scene of 12 eighths gets 12 in its added change and 12 again in its cut change; the change
    // type, not a sign, tells them apart.
    change.setEighths(scene.scriptedEighths());
    change.setChangeType(changeType);
    change.setChangeDate(today);
    return change.insertIntoDatabase(production, true);
}

}  // namespace

int sortBySceneRevision(const EighthsChanged& first, const EighthsChanged& second) {
    if (first.sceneNumber() == second.sceneNumber()) {
        return importOrderOf(first.production(), first.scriptRevisionUUID()) <
                       importOrderOf(second.production(), second.scriptRevisionUUID())
                   ? -1
                   : 1;
    }
    // The size of the compare result carries no meaning, so it is brought down to its sign: -7
    // becomes 0 - 1, which is -1.
    const int result = QString::compare(first.sceneNumber(), second.sceneNumber());
    return (result > 0) - (result < 0);
}

void retainEighthsChangedsForSceneNumberInEpisodeUUID(Production& production,
                                                      RecordList<EighthsChanged>& list,
                                                      const QString& sceneNumber,
                                                      const QString& episodeUUID) {
    retainRecords(production, list, Query(kChangesForNumberInEpisode, {sceneNumber, episodeUUID}));
}

void retainEighthsChangedsForEpisodeUUID(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& episodeUUID) {
    retainRecords(production, list, Query(kChangesForEpisode, {episodeUUID}));
}

void retainEighthsChangedsForScriptRevisionUUID(Production& production,
                                                RecordList<EighthsChanged>& list,
                                                const QString& scriptRevisionUUID) {
    retainRecords(production, list, Query(kChangesForRevision, {scriptRevisionUUID}));
}

void retainEighthsChangedsForSceneNumber(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& sceneNumber) {
    retainRecords(production, list, Query(kChangesForNumber, {sceneNumber}));
}

void retainEighthsChangedsForStripBoardDayUUID(Production& production,
                                               RecordList<EighthsChanged>& list,
                                               const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kChangesForStripBoardDay, {stripBoardDayUUID}));
}

bool updateEighthsChangesForSceneNumberNewSceneNumberInEpisodeUUID(Production& production,
                                                                   const QString& sceneNumber,
                                                                   const QString& newSceneNumber,
                                                                   const QString& episodeUUID) {
    UnitOfWork work(production);
    RetainedRecords<EighthsChanged> changes(production);
    retainEighthsChangedsForSceneNumberInEpisodeUUID(production, changes.list(), sceneNumber,
                                                     episodeUUID);
    // The list was read before the first rename, so saving a new number doesn't affect which
    // changes are visited. Changes that already carry the new number stay: renaming 12 to 12A
    // where 12A has changes puts both sets under 12A.
    for (const auto& change : changes) {
        change->setSceneNumber(newSceneNumber);
        if (!work.save(change)) {
            work.rollback();
            return false;
        }
    }
    return work.commit();
}

bool deleteEighthsChangedForScriptRevisionUUIDWithDeletedGroupUUID(
    Production& production, const QString& scriptRevisionUUID, const QString& deleteGroupUUID) {
    Transaction transaction(production.database());
    RetainedRecords<EighthsChanged> changes(production);
    retainEighthsChangedsForScriptRevisionUUID(production, changes.list(), scriptRevisionUUID);
    // The commit is reached when the deletes succeeded; otherwise the transaction ends uncommitted
    // and its writes are undone.
    return deleteRecordsWithGroupUUID(changes, deleteGroupUUID) && transaction.commit();
}

bool resetEighthsChangesForEpisodeUUID(Production& production, const QString& episodeUUID) {
    Transaction transaction(production.database());
    const QString deleteGroup = stringWithUUID();
    // This must run before the baseline rows are inserted: the finder would match those too, and
    // they would be deleted with the old ones.
    RetainedRecords<EighthsChanged> changes(production);
    retainEighthsChangedsForEpisodeUUID(production, changes.list(), episodeUUID);
    if (!deleteRecordsWithGroupUUID(changes, deleteGroup)) {
        return false;
    }

    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    // The sort brings the lowest import order to the front, which the next step takes as the
    // baseline; an episode without revisions gets an empty key, as front() needs an element.
    sortWithComparison(revisions.list(), sortByImportOrder);
    const QString baseline =
        revisions.empty() ? QString() : revisions.front()->scriptRevisionUUID();

    // The episode's own current scenes, whatever else the scene cache holds.
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    // Read once, so every row of the reset has the same date even when the run passes midnight.
    const QString today = dateStringForTransportingFromDate(QDateTime::currentDateTime());
    for (const auto& scene : scenes) {
        if (!insertBaselineChange(production, *scene, kSceneAdded, baseline, today)) {
            return false;
        }
        // The cut comes on top of the added change, not in its place: an episode with 10 current
        // scenes, 2 of them omitted, ends with 12 rows.
        if (scene->includedFlag() == 0 &&
            !insertBaselineChange(production, *scene, kSceneCut, baseline, today)) {
            return false;
        }
    }
    return transaction.commit();
}

}  // namespace kestrin
