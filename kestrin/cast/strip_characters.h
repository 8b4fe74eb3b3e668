// The characters a strip's cast rows name, read in one query: what the strip window holds in the
// cache while it shows the strip, so that its cast rows' names and orders read no character one by
// one.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QString>

namespace kestrin {

// Retains, once each, the live characters of the strip's live character rows, in no defined
// order.
void retainCharactersForStripUUID(Production& production, RecordList<Character>& list,
                                  const QString& stripUUID);

}  // namespace kestrin
