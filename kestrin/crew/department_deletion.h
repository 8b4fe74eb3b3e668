// Deleting a department, in the production or in the master list, together with its participant
// titles and strip-type links. Memberships, strips, elements, locations, participants and call
// sheets that name the department keep its key (the departments window offers the delete only for
// a department that nothing uses).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes the department's live titles and group links, then the department itself when it
// is live, under one new delete group, all or nothing; the records leave the cache. An empty key
// deletes nothing (false). Gives whether the deletes were written (a failure is logged and
// undone).
bool deleteDepartmentUUID(Production& production, const QString& departmentUUID);
// The same in the master list, without a delete group (the master change log keeps none).
bool deleteMasterDepartmentUUID(MasterData& masterData, const QString& masterDepartmentUUID);

}  // namespace kestrin
