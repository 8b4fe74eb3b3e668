/*
 * Looks up, counts, creates and orders sets, working partly on the record cache and partly on the
 * database. Title lookups that reuse a set walk the cache in its order and compare in full upper
 * case, while the existence test and the scene counts ask the database. Creation inserts the set,
 * caches it and sorts the cache by title. For many titles in a row, the index class reads the
 * cache once, answers from its hash and puts the sort off until it is destroyed.
 */
#include "kestrin/breakdown/scene_location_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"

namespace kestrin {

namespace {

const FinderText kCountScenesAtSet(
    "SELECT COUNT(SceneUUID) FROM tblScene WHERE SceneLocationUUID = ? AND DeletedFlag = 0");
const FinderText kCountSceneLocationTitle(
    "SELECT COUNT(SceneLocationUUID) FROM tblSceneLocation WHERE UPPER(Title) = ? AND DeletedFlag "
    "= 0");
const FinderText kCountCurrentScenesAtSet(
    "SELECT COUNT(SceneUUID) FROM tblScene WHERE CurrentVersionFlag = 1 AND SceneLocationUUID = ? "
    "AND DeletedFlag = 0");
// A set without a current scene yields no group, so it has no entry in the hash built from this;
// reading it with value() gives 0.
const FinderText kCountCurrentScenesBySet(
    "SELECT SceneLocationUUID, COUNT(SceneUUID) FROM tblScene WHERE CurrentVersionFlag = 1 AND "
    "DeletedFlag = 0 GROUP BY SceneLocationUUID");
const FinderText kSetsWithTitle(
    "SELECT SceneLocationUUID FROM tblSceneLocation WHERE Title = ? AND DeletedFlag = 0");

// The first cached set whose title equals the title in full upper case, with a UUID other than
// `exceptUUID` when one is given.
SceneLocationPtr cachedSetWithTitle(Production& production, const QString& title,
                                    const QString* exceptUUID = nullptr) {
    const QString wanted = title.toUpper();
    for (const RecordPtr& record : production.cache(SceneLocation::tableDef()).records()) {
        auto set = std::static_pointer_cast<SceneLocation>(record);
        // A null exceptUUID lets every match through. When the set being edited passes its own
        // key, it doesn't clash with itself, and only a different set with the same title is
        // found.
        if (set->title().toUpper() == wanted && (!exceptUUID || set->key() != *exceptUUID)) {
            return set;
        }
    }
    return nullptr;
}

void sortCachedSets(Production& production) {
    production.cache(SceneLocation::tableDef())
        .sort([](const RecordPtr& first, const RecordPtr& second) {
            // The sort needs a less-than test, so the three-way result is compared with 0: "Attic"
            // against "Barn" gives -1 and so true, while "Attic" against "ATTIC" gives 0 and so
            // false.
            return sortByTitle(static_cast<const SceneLocation&>(*first),
                               static_cast<const SceneLocation&>(*second)) < 0;
        });
}

// A new set, inserted and cached; the cache sorted again unless `sorted` is false (its caller
// sorts it once later).
QString newSceneLocation(Production& production, const QString& title, bool sorted = true) {
    auto set = std::make_shared<SceneLocation>();
    set->setProductionUUID(production.productionUUID());
    set->setTitle(title);
    // The insert comes before caching, so a failed write leaves the cache as it was and the caller
    // gets an empty key.
    if (!set->insertIntoDatabase(production, true)) {
        return QString();
    }
    addInsertedRecord(production, set);
    if (sorted) {
        sortCachedSets(production);
    }
    return set->key();
}

}  // namespace

QString sceneLocationUUIDForTitle(Production& production, const QString& title) {
    const auto set = cachedSetWithTitle(production, title);
    return set ? set->key() : QString();
}

bool sceneLocationIsInUseExceptForSceneLocationUUID(Production& production, const QString& title,
                                                    const QString& sceneLocationUUID) {
    return cachedSetWithTitle(production, title, &sceneLocationUUID) != nullptr;
}

bool sceneLocationInUseForSceneLocationUUID(Production& production,
                                            const QString& sceneLocationUUID) {
    // Scenes of every version count here, not just current ones as in the totals below, so a set
    // used only by an older scene version is still in use. A count that fails also answers yes.
    return countIsPositiveOrInUse(production, kCountScenesAtSet, {sceneLocationUUID});
}

bool sceneLocationExistsForTitle(Production& production, const QString& title) {
    // Asks the database, so a live set that isn't in the cache counts too. A count that can't be
    // taken answers no.
    return countIsPositive(production, kCountSceneLocationTitle, {title.toUpper()});
}

QString sceneLocationUUIDForNewSceneLocationWithTitle(Production& production,
                                                      const QString& title) {
    const QString found = sceneLocationUUIDForTitle(production, title);
    // A new set keeps the title as typed, whereas addSceneLocation stores it in upper case.
    return found.isEmpty() ? newSceneLocation(production, title) : found;
}

qint64 totalScenesForSceneLocationUUID(Production& production, const QString& sceneLocationUUID) {
    // A query that gives no value is turned into 0, so the caller can't tell a failed count from a
    // set without current scenes.
    return integerForQuery(production, kCountCurrentScenesAtSet, {sceneLocationUUID}).value_or(0);
}

QHash<QString, qint64> totalScenesBySceneLocationUUID(Production& production) {
    QHash<QString, qint64> counts;
    const bool counted = forEachRowOfQuery(
        production, kCountCurrentScenesBySet, {}, [&counts](const Statement& row) {
            counts.insert(row.columnText(0), row.columnInteger(1));
        });
    // A read that breaks off partway may already have filled in some counts. They are dropped, so
    // the caller gets the complete figures or an empty hash.
    return counted ? counts : QHash<QString, qint64>();
}

void retainSceneLocationForTitle(Production& production, RecordList<SceneLocation>& list,
                                 const QString& title) {
    // Each row is retained on its own, so a set the list holds already is counted and appended
    // again: the caller gives back one use per entry.
    RetainedRecords<SceneLocation> found(production, Query(kSetsWithTitle, {title.toUpper()}));
    for (const auto& set : found) {
        // The uses held by found end with this function; this second retain takes the one that
        // stays with the caller's list.
        if (auto again = retainRecordForUUID<SceneLocation>(production, set->key())) {
            list.push_back(std::move(again));
        }
    }
}

QString addSceneLocation(Production& production, const QString& title) {
    const QString found = sceneLocationUUIDForTitle(production, title);
    // The cache is searched ignoring case first: with a cached "Harbor", a request for "harbor"
    // gives that set's key and leaves its title alone. Only a title that isn't found is
    // upper-cased and inserted.
    return found.isEmpty() ? newSceneLocation(production, title.toUpper()) : found;
}

QString titleForSceneLocationUUID(Production& production, const QString& sceneLocationUUID) {
    const auto set = getRecordForUUID<SceneLocation>(production, sceneLocationUUID);
    return set ? set->title() : QString();
}

int sortByTitle(const SceneLocation& receiver, const SceneLocation& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

// Titles are read once, here, so sets added or renamed by other code while the index lives are not
// seen by it. The production must outlive the index, because the destructor may still sort its
// cache.
SceneLocationTitleIndex::SceneLocationTitleIndex(Production& production)
    : m_production(production) {
    for (const RecordPtr& record : production.cache(SceneLocation::tableDef()).records()) {
        // The first set of a title is the one a pass over the cache finds.
        const QString title = static_cast<const SceneLocation&>(*record).title().toUpper();
        if (!m_setUUIDOfTitle.contains(title)) {
            m_setUUIDOfTitle.insert(title, record->key());
        }
    }
}

SceneLocationTitleIndex::~SceneLocationTitleIndex() {
    // Until this runs, sets made through the index may stand out of title order in the cache, so
    // the index has to be gone before code that relies on that order. Fifty new sets cost one sort
    // here instead of fifty, and none is done when nothing was added.
    if (m_added) {
        sortCachedSets(m_production);
    }
}

QString SceneLocationTitleIndex::sceneLocationUUIDForNewSceneLocationWithTitle(
    const QString& title) {
    const QString upper = title.toUpper();
    if (const auto found = m_setUUIDOfTitle.constFind(upper); found != m_setUUIDOfTitle.cend()) {
        return *found;
    }
    // Only the hash key is upper case; the set itself is stored with the title as given.
    const QString made = newSceneLocation(m_production, title, false);
    // A new set is entered at once, so "Harbor" followed by "HARBOR" makes one set and gives its
    // key twice. A failed insert is not remembered, so a later call with the same title tries
    // again.
    if (!made.isEmpty()) {
        m_setUUIDOfTitle.insert(upper, made);
        m_added = true;
    }
    return made;
}

}  // namespace kestrin
