#include "kestrin/continuity/dialog_change_repository.h"

#include "kestrin/continuity/dialog_change_take_repository.h"
#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/continuity/slate_take_list.h"

#include <vector>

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

namespace {

RetainedRecords<DialogChangeTake> liveLinksOf(Production& production,
                                              const QString& dialogChangeUUID) {
    RetainedRecords<DialogChangeTake> links(production);
    retainDialogChangeTakesForDialogChangeUUID(production, links.list(), dialogChangeUUID);
    return links;
}

}  // namespace

QString slatesTakesForDialogChange(Production& production, const DialogChange& change,
                                   const QString& sceneUUID) {
    QStringList takes;
    for (const auto& link : liveLinksOf(production, change.dialogChangeUUID())) {
        takes.append(link->takeUUID());
    }
    return linkedNoteText(production, takes, change.dialogChangeUUID(), sceneUUID, true,
                          change.changeType(), change.linkWordPosition(), change.linkWord());
}

bool deleteDialogChange(Production& production, const QString& dialogChangeUUID) {
    const RetainedRecords<DialogChangeTake> links = liveLinksOf(production, dialogChangeUUID);
    std::vector<RecordPtr> records{getRecordForUUID<DialogChange>(production, dialogChangeUUID)};
    records.insert(records.end(), links.begin(), links.end());
    return deleteAsOneAction(production, records, "dialogue change");
}

}  // namespace kestrin
