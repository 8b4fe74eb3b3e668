/*
 * Finds the take links of dialogue changes from either end: each finder binds its one key to a
 * fixed SELECT of link keys, and retainRecords fills the caller's list from it.
 */
#include "kestrin/continuity/dialog_change_take_repository.h"

namespace kestrin {

namespace {

const FinderText kLiveLinksOfChange(
    "SELECT DialogChangeTakeUUID FROM tblDialogChangeTake WHERE DialogChangeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kChangeLinksOfTake(
    "SELECT DialogChangeTakeUUID FROM tblDialogChangeTake WHERE TakeUUID = ? AND DeletedFlag = 0");

}  // namespace

// The key is bound to the placeholder, not put into the text, so one constant serves every change.
void retainDialogChangeTakesForDialogChangeUUID(Production& production,
                                                RecordList<DialogChangeTake>& list,
                                                const QString& dialogChangeUUID) {
    retainRecords(production, list, Query(kLiveLinksOfChange, {dialogChangeUUID}));
}

void retainDialogChangeTakesForTakeUUID(Production& production, RecordList<DialogChangeTake>& list,
                                        const QString& takeUUID) {
    retainRecords(production, list, Query(kChangeLinksOfTake, {takeUUID}));
}

}  // namespace kestrin
