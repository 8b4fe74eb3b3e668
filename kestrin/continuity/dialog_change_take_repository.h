// The take links of dialogue changes: which takes a change of a paragraph's dialogue was spoken
// in.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/dialog_change_take.h"

#include <QString>

namespace kestrin {

// The change's live links, unordered; a link soft-deleted a moment ago is not among them.
void retainDialogChangeTakesForDialogChangeUUID(Production& production,
                                                RecordList<DialogChangeTake>& list,
                                                const QString& dialogChangeUUID);
// The take's live links, unordered, also those of changes that are deleted themselves.
void retainDialogChangeTakesForTakeUUID(Production& production, RecordList<DialogChangeTake>& list,
                                        const QString& takeUUID);

}  // namespace kestrin
