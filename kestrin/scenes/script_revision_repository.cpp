/*
 * Finds script revisions and answers which is first, latest or still to be imported. The episode
 * finders load the live rows through one query, sort that list by import order and then walk it
 * from the end they need. Whether a revision counts as imported rests on its import date alone, so
 * one with a high order but no date is passed over by the searches for the latest.
 */
#include "kestrin/scenes/script_revision_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"
#include "kestrin/scenes/scene_queries.h"

namespace kestrin {

namespace {

const FinderText kScriptRevisionsForEpisode(
    "SELECT ScriptRevisionUUID FROM tblScriptRevision WHERE EpisodeUUID = ? AND DeletedFlag = 0");
const FinderText kTotalScriptRevisions(
    "SELECT COUNT(*) FROM tblScriptRevision WHERE DeletedFlag = 0");

// The one test of the imported state here; the other functions go through it, so the rule changes
// in a single place.
bool isImported(const ScriptRevision& revision) {
    return !revision.importDate().isEmpty();
}

// The last imported revision of a list in import order.
ScriptRevisionPtr latestImported(RecordList<ScriptRevision>& revisions) {
    // Sorts the caller's list in place, which the walk from the end relies on. With orders 1 and 2
    // imported and 3 not, the walk skips 3 and answers 2.
    sortWithComparison(revisions, sortByImportOrder);
    for (auto revision = revisions.rbegin(); revision != revisions.rend(); ++revision) {
        if (isImported(**revision)) {
            return *revision;
        }
    }
    return nullptr;
}

}  // namespace

// The flags are cleared after the date is set, so the default date alone does not make the new
// record look edited.
ScriptRevisionPtr newScriptRevision() {
    auto revision = std::make_shared<ScriptRevision>();
    revision->setRevisionDate(dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    revision->clearDirtyFlags();
    return revision;
}

// Equal orders answer 1 whichever comes first, so `< 0` works as a strict less-than and a test for
// 0 never holds.
int sortByImportOrder(const ScriptRevision& first, const ScriptRevision& second) {
    return first.importOrder() >= second.importOrder() ? 1 : -1;
}

void retainScriptRevisionsForEpisodeUUID(Production& production, RecordList<ScriptRevision>& list,
                                         const QString& episodeUUID) {
    retainRecords(production, list, Query(kScriptRevisionsForEpisode, {episodeUUID}));
}

bool anyScriptRevisions(Production& production) {
    // No value means the query failed, which is kept apart from a count of 0: both answer false,
    // but only the failure is logged.
    const auto count = integerForQuery(production, kTotalScriptRevisions, {});
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainScriptRevisions:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

// Walks the cache in its own order without a query or a sort, so the answer need not have the
// lowest import order.
ScriptRevisionPtr firstUnimportedRevision(Production& production) {
    for (const RecordPtr& record : production.cache(ScriptRevision::tableDef()).records()) {
        if (!isImported(static_cast<const ScriptRevision&>(*record))) {
            return std::static_pointer_cast<ScriptRevision>(record);
        }
    }
    return nullptr;
}

ScriptRevisionPtr firstUnimportedRevisionForEpisodeUUID(Production& production,
                                                        const QString& episodeUUID) {
    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    sortWithComparison(revisions.list(), sortByImportOrder);
    for (const auto& revision : revisions) {
        if (!isImported(*revision)) {
            return revision;
        }
    }
    return nullptr;
}

// Orders of different episodes are compared with each other here, although addScriptRevision
// numbers each episode separately.
ScriptRevisionPtr latestScriptRevision(Production& production) {
    RetainedRecords<ScriptRevision> revisions(production);
    revisions.retainAll();
    return latestImported(revisions.list());
}

ScriptRevisionPtr latestScriptRevisionForEpisodeUUID(Production& production,
                                                     const QString& episodeUUID) {
    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    return latestImported(revisions.list());
}

bool scriptRevisionUUIDIsFirstRevisionForEpisode(Production& production,
                                                 const QString& scriptRevisionUUID,
                                                 const QString& episodeUUID) {
    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    // Keeps front() below from being called on an empty list.
    if (revisions.empty()) {
        return false;
    }
    sortWithComparison(revisions.list(), sortByImportOrder);
    // Even an episode's only revision is first only for its own key.
    return revisions.front()->scriptRevisionUUID() == scriptRevisionUUID;
}

bool isLatestScriptRevisionUUIDForEpisodeUUID(Production& production,
                                              const QString& scriptRevisionUUID,
                                              const QString& episodeUUID) {
    const ScriptRevisionPtr latest = latestScriptRevisionForEpisodeUUID(production, episodeUUID);
    // An episode without an imported revision has no latest, so the answer is false for any key.
    return latest && latest->scriptRevisionUUID() == scriptRevisionUUID;
}

}  // namespace kestrin
