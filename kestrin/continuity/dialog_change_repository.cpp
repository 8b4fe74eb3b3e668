/*
 * Loads, orders, describes, versions and deletes the dialogue changes of script parts, together
 * with the records that link a change to its takes. Most functions start from a retained list for
 * one script part or one change, held by a local RetainedRecords while they work. Deleting gathers
 * a change and its links into one action, and the lined script gets its changes already sorted.
 */
#include "kestrin/continuity/dialog_change_repository.h"

#include "kestrin/continuity/dialog_change_take_repository.h"
#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/continuity/script_part_notes.h"
#include "kestrin/continuity/slate_take_list.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/settings/production_setting_keys.h"

#include <vector>

namespace kestrin {

namespace {

// Soft-deleted rows are dropped by the retain.
const FinderText kDialogChangesForScriptPart(
    "SELECT DialogChangeUUID FROM tblDialogChange WHERE ScriptPartUUID = ?");
// The keys of the parts travel as one JSON array in a single parameter, so the same statement
// serves for one part or fifty, and an empty array matches nothing.
const FinderText kDialogChangesOfScriptParts(
    "SELECT DialogChangeUUID FROM tblDialogChange WHERE ScriptPartUUID IN (SELECT value FROM "
    "json_each(?))");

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
    // The range-for keeps the returned holder alive until the loop ends. Only the take keys are
    // collected, so the text below doesn't need the links any more.
    for (const auto& link : liveLinksOf(production, change.dialogChangeUUID())) {
        takes.append(link->takeUUID());
    }
    return dialogChangeText(production, takes, change.dialogChangeUUID(), sceneUUID,
                            change.changeType(), change.linkWordPosition(), change.linkWord());
}

// The change and its links go into one list, so that they are deleted as a single action and no
// link is left naming a deleted change.
bool deleteDialogChange(Production& production, const QString& dialogChangeUUID) {
    const RetainedRecords<DialogChangeTake> links = liveLinksOf(production, dialogChangeUUID);
    std::vector<RecordPtr> records{getRecordForUUID<DialogChange>(production, dialogChangeUUID)};
    records.insert(records.end(), links.begin(), links.end());
    return deleteAsOneAction(production, records, "dialogue change");
}

// Version decides first, so version 1 at location 90 comes before version 2 at location 10. Equal
// in both gives 1 either way round, never 0, so this needs a merge sort too.
int sortByScriptPartVersionLinkLocation(const DialogChange& first, const DialogChange& second) {
    if (first.scriptPartVersion() != second.scriptPartVersion()) {
        return first.scriptPartVersion() < second.scriptPartVersion() ? -1 : 1;
    }
    return first.linkWordRangeLocation() < second.linkWordRangeLocation() ? -1 : 1;
}

namespace {

// A change without an owner or without a findable script part counts as page order 0, which puts
// it ahead of parts with a positive order.
qint64 pageOrderOfScriptPart(const DialogChange& change) {
    if (!change.owner()) {
        return 0;
    }
    const auto part = getRecordForUUID<ScriptPart>(*change.owner(), change.scriptPartUUID());
    return part ? part->pageOrder() : 0;
}

}  // namespace

// Page order leads, then version and link location; the change type isn't compared. Each
// comparison looks up both script parts, so long lists cost many lookups.
int sortByScriptPartScriptPartVersionChangeType(const DialogChange& first,
                                                const DialogChange& second) {
    const qint64 firstOrder = pageOrderOfScriptPart(first);
    const qint64 secondOrder = pageOrderOfScriptPart(second);
    if (firstOrder != secondOrder) {
        return firstOrder > secondOrder ? 1 : -1;
    }
    return sortByScriptPartVersionLinkLocation(first, second);
}

DialogChangePtr originalDialogChangeVersion(Production& production, qint64 version,
                                            const QString& scriptPartUUID) {
    RetainedRecords<DialogChange> changes(production);
    retainDialogChangesForScriptPartUUID(production, changes.list(), scriptPartUUID);
    for (const auto& change : changes) {
        // The first match in list order wins, and nothing here sorts the list beforehand.
        if ((change->changeType() == 4 || change->changeType() == -1) &&
            change->scriptPartVersion() == version) {
            return change;
        }
    }
    return nullptr;
}

bool setDialogChangeVersion(Production& production, qint64 version, const QString& scriptPartUUID) {
    RetainedRecords<DialogChange> changes(production);
    retainDialogChangesForScriptPartUUID(production, changes.list(), scriptPartUUID);
    // Hands over the part's live changes whatever their type or present version; deleted ones are
    // not in the list.
    return stampScriptPartVersion(production, changes.list(), version, "dialogue changes");
}

void dialogChangesForScriptParts(Production& production, RecordList<DialogChange>& list,
                                 const RecordList<ScriptPart>& scriptParts) {
    const RecordList<DialogChange> shown = notesShownOnLinedScript<DialogChange>(
        production, scriptParts, OSKELARShowDialogueChangesOnLinedScriptFlag,
        kDialogChangesOfScriptParts, [](RecordList<DialogChange>& changes) {
            sortWithComparison(changes, &sortByScriptPartVersionLinkLocation);
        });
    // Appends without clearing: a list that holds 2 changes and gains 3 ends with 5, and only the
    // 3 new ones are sorted among themselves.
    list.insert(list.end(), shown.begin(), shown.end());
}

}  // namespace kestrin
