// Entries added to the production's lists from the editors that pick from them, when the user
// answers Yes to a typed title the list lacks: a special equipment item (the departmental item and
// additional-crew editors) and an on-site item (the on-site note sheet). Each is inserted in a
// unit of work of its own and joins the cache with one use for the caller; none when the write
// failed.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/special_equipment.h"

#include <QString>

namespace kestrin {

// The item titled `title`, of the department `departmentUUID` ("" for none); a department head's
// item belongs to their permissions department.
SpecialEquipmentPtr addSpecialEquipment(Production& production, const QString& title,
                                        const QString& departmentUUID = QString());
// The item titled `title` at `sortOrder`.
OnSiteItemPtr addOnSiteItem(Production& production, const QString& title, qint64 sortOrder);

}  // namespace kestrin
