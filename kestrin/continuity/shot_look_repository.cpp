/*
 * Answers counts, highest sort orders and use of shot looks, and fills a production that has none
 * from the master list. The fill reads the production's stored keys and the master looks first,
 * then inserts the missing ones in its own unit of work, which it commits itself.
 */
#include "kestrin/continuity/shot_look_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/live_row_count.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"

#include <QSet>
#include <algorithm>
#include <memory>

namespace kestrin {

namespace {

// Has no DeletedFlag condition on purpose: a deleted row still occupies its key, so the fill must
// see it.
const FinderText kEveryShotLookKey("SELECT ShotLookUUID FROM tblShotLook");
const FinderText kSceneShotsOfShotLook(
    "SELECT COUNT(SceneShotUUID) FROM tblSceneShot WHERE ShotLookUUID = ? AND DeletedFlag = 0");
const FinderText kShotLookMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblShotLook WHERE DeletedFlag = 0");
const FinderText kMasterShotLookMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblMasterShotLook WHERE DeletedFlag = 0", DatabaseKind::Master);

// MAX over no rows yields no number, which becomes 0, and a highest order of -3 is raised to 0 as
// well.
qint64 maxSortOrder(DatabaseObject& owner, const FinderText& finder) {
    return std::max<qint64>(0, integerForQuery(owner, finder).value_or(0));
}

}  // namespace

int sortBySortOrder(const ShotLook& first, const ShotLook& second) {
    return first.sortOrder() < second.sortOrder() ? -1 : 1;
}

int sortBySortOrder(const MasterShotLook& first, const MasterShotLook& second) {
    return first.sortOrder() < second.sortOrder() ? -1 : 1;
}

void copyFromMasterShotLook(ShotLook& look, const MasterShotLook& master) {
    look.setShotLookUUID(master.masterShotLookUUID());
    look.setTitle(master.title());
    look.setSortOrder(master.sortOrder());
}

qint64 totalShotLookRecords(Production& production) {
    return liveRowCount(production, ShotLook::tableDef()).value_or(0);
}

bool shotLookInUseForShotLookUUID(Production& production, const QString& shotLookUUID) {
    return countIsPositiveOrInUse(production, kSceneShotsOfShotLook, {shotLookUUID});
}

qint64 maxShotLookSortOrder(Production& production) {
    return maxSortOrder(production, kShotLookMaxSortOrder);
}

qint64 maxMasterShotLookSortOrder(MasterData& master) {
    return maxSortOrder(master, kMasterShotLookMaxSortOrder);
}

bool copyMasterShotLooksIntoEmptyProduction(Production& production, MasterData& master) {
    // A failed count also gives 0 and carries on; the key read below then decides whether the copy
    // may start.
    if (totalShotLookRecords(production) != 0) {
        return true;
    }
    const auto storedKeys = textsForQuery(production, kEveryShotLookKey);
    // An unread key list must not pass for an empty one, or keys the file already holds would be
    // inserted again.
    if (!storedKeys) {
        return false;
    }
    const QSet<QString> present(storedKeys->begin(), storedKeys->end());
    RetainedRecords<MasterShotLook> masters(master);
    masters.retainAll();
    UnitOfWork unit(production);
    for (const auto& masterLook : masters) {
        // With a deleted look K1 in the file and K1 and K2 in the master list, only K2 is
        // inserted; K1 stays deleted.
        if (present.contains(masterLook->masterShotLookUUID())) {
            continue;
        }
        auto look = std::make_shared<ShotLook>();
        copyFromMasterShotLook(*look, *masterLook);
        look->setProductionUUID(production.productionUUID());
        if (!unit.insert(look, false)) {
            // The commit below still runs and turns the failed insert into a no.
            break;
        }
    }
    return unit.commit();
}

}  // namespace kestrin
