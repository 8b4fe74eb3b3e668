// Finders of the dialogue changes noted against a script paragraph.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/dialog_change.h"

#include <QString>

namespace kestrin {

// The live changes of the paragraph, unordered.
void retainDialogChangesForScriptPartUUID(Production& production, RecordList<DialogChange>& list,
                                          const QString& scriptPartUUID);

}  // namespace kestrin
