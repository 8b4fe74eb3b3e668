/*
 * Tells whether a production lacks live shot looks and copies the master ones into it, inside a
 * unit of work that the caller owns and must commit.
 */
#include "kestrin/continuity/shot_look_defaults.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/master_shot_look.h"
#include "kestrin/records/shot_look.h"

namespace kestrin {

namespace {

// A NULL DeletedFlag counts as live here.
const FinderText kLiveShotLooks("SELECT COUNT(*) FROM tblShotLook WHERE IFNULL(DeletedFlag,0)=0");

}  // namespace

bool productionHasNoShotLooks(Production& production) {
    // A count that can't be read becomes 1, which passes for a production that has looks.
    return integerForQuery(production, kLiveShotLooks).value_or(1) == 0;
}

bool copyMasterShotLooks(Production& production, MasterData& master, UnitOfWork& unit) {
    RetainedRecords<MasterShotLook> masters(master);
    masters.retainAll();
    for (const auto& masterLook : masters) {
        auto look = std::make_shared<ShotLook>();
        look->setShotLookUUID(masterLook->masterShotLookUUID());
        look->setTitle(masterLook->title());
        look->setSortOrder(masterLook->sortOrder());
        look->setProductionUUID(production.productionUUID());
        // Stops at the first failed insert; undoing the earlier ones is left to the caller's unit.
        if (!unit.insert(look, false)) {
            return false;
        }
    }
    return unit.ok();
}

}  // namespace kestrin
