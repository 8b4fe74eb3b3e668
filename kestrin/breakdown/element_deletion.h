// Deleting a breakdown element together with what refers to it, as one user action.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Under one new delete group, one unit of work, in this order: the element's character rows, its
// script selections, every booking of it (each alone: bookings of linked elements stay), its own
// links and the links of other elements to it (so a linking element added later books no deleted
// element), and the element itself when it is live; all leave their caches. Default departments
// and set elements stay. After commit, characterElementsChanged once for each character that lost
// a row; nothing is announced when a write fails, which undoes it all and is logged. Gives whether
// everything was written; true when nothing names the UUID.
bool deleteElementForElementUUID(Production& production, const QString& elementUUID);

}  // namespace kestrin
