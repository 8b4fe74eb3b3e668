// Deleting a breakdown element together with what refers to it, as one user action.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Under one new delete group, one transaction, in this order: the element's character rows (then
// characterElementsChanged once per row, with its character, while the element and
// its bookings still stand), its script selections, every booking of it (each alone: bookings of
// linked elements stay), its own links and the links of other elements to it (so a linking
// element added later books no deleted element), and the element itself when it is live; all leave
// their caches. Default departments and set elements stay. Gives whether everything was written
// (a failed write undoes it all and is logged); true when nothing names the UUID.
bool deleteElementForElementUUID(Production& production, const QString& elementUUID);

}  // namespace kestrin
