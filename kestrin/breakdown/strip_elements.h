// The elements a strip's breakdown rows name, read in one query: what the strip window holds in
// the cache while it shows the strip, so that its breakdown rows' titles and orders read no
// element one by one.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"

#include <QString>

namespace kestrin {

// Retains, once each, the live elements of the strip's live department element rows in its live
// departments, in no defined order.
void retainElementsForStripUUID(Production& production, RecordList<Element>& list,
                                const QString& stripUUID);

}  // namespace kestrin
