#include "kestrin/continuity/dialog_change_repository.h"

namespace kestrin {

namespace {

// Soft-deleted rows are dropped by the retain.
const FinderText kDialogChangesForScriptPart(
    "SELECT DialogChangeUUID FROM tblDialogChange WHERE ScriptPartUUID = ?");

}  // namespace

void retainDialogChangesForScriptPartUUID(Production& production, RecordList<DialogChange>& list,
                                          const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kDialogChangesForScriptPart, {scriptPartUUID}));
}

}  // namespace kestrin
