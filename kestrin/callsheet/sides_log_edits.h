// The sides log's write of one entry: whether the sides were returned, in the caller's unit of
// work. The entry is touched before it changes, so a rollback puts it back as the file holds it.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/sides_log.h"

namespace kestrin {

bool setSidesReturned(UnitOfWork& work, const SidesLogPtr& log, bool returned);

}  // namespace kestrin
