// Taking an element off a strip's or scene's breakdown: the removal of one element row together
// with the rows of its linked elements in the same section, and the clean-up of an element's script
// selections that no strip carrying the element justifies any more.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Under one new delete group, one transaction: the live row, the live rows of the same section of
// the elements its element links to directly (their own links are not followed), each followed by
// the clean-up of that element's script selections; all leave their caches. Nothing for a key
// without a live row. Gives whether everything was written (a failed write undoes it all, logged).
bool deleteStripDepartmentElementUUID(Production& production,
                                      const QString& stripDepartmentElementUUID);

// Soft-deletes (empty delete group) each live script selection of the element whose paragraph is
// not in a scene of a live strip that carries the element in a live section, so all of them when
// no strip carries it; they leave the cache. One query finds them; one transaction. Gives whether
// everything was written.
bool checkForElementScriptPartsInUseForElementUUID(Production& production,
                                                   const QString& elementUUID);

}  // namespace kestrin
