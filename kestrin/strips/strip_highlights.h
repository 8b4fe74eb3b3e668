// The text ranges of every script part of a strip, read in one query: what the strip window shows
// as the strip's highlights without a query per part.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_script_part_selection.h"

#include <QString>

namespace kestrin {

// Retains the live selections of the owner's live script parts, one use each, grouped by part
// key and, within a part, in the order the part's own finder gives them.
void retainStripScriptPartSelectionsForStripUUID(Production& production,
                                                 RecordList<StripScriptPartSelection>& list,
                                                 const QString& stripUUID);

}  // namespace kestrin
