// The shot looks a production starts with: the master database's, copied into a production that
// has no live shot look, with the master keys, titles and sort orders.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Whether the production is known to have no live shot look (no when the count can't be taken).
bool productionHasNoShotLooks(Production& production);
// Inserts a copy of every master shot look in the unit; answers whether the unit is still whole.
bool copyMasterShotLooks(Production& production, MasterData& master, UnitOfWork& unit);

}  // namespace kestrin
