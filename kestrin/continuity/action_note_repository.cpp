/*
 * Finds action notes and their take links, and builds on them the ordering, the display text, the
 * version stamping and the delete. The finders fill a list the caller passes in, and the functions
 * that need records only briefly hold them in a local RetainedRecords. Work shared with other
 * kinds of notes is left to common helpers, which get the query, the sort or the records from
 * here.
 */
#include "kestrin/continuity/action_note_repository.h"

#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/continuity/script_part_notes.h"
#include "kestrin/continuity/slate_take_list.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/settings/production_setting_keys.h"

#include <QHash>
#include <vector>

namespace kestrin {

namespace {

// Soft-deleted notes are dropped by the retain.
const FinderText kNotesOfScriptPart(
    "SELECT ActionNoteUUID FROM tblActionNote WHERE ScriptPartUUID = ?");
// Takes one JSON array of paragraph keys as its single parameter, so the query text stays the same
// for any number of paragraphs.
const FinderText kNotesOfScriptParts(
    "SELECT ActionNoteUUID FROM tblActionNote WHERE ScriptPartUUID IN (SELECT value FROM "
    "json_each(?))");
// Deleted links are excluded in the query itself, unlike the deleted notes above.
const FinderText kLiveLinksOfNote(
    "SELECT ActionNoteTakeUUID FROM tblActionNoteTake WHERE ActionNoteUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kNoteLinksOfTake(
    "SELECT ActionNoteTakeUUID FROM tblActionNoteTake WHERE TakeUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainActionNotesForScriptPartUUID(Production& production, RecordList<ActionNote>& list,
                                        const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kNotesOfScriptPart, {scriptPartUUID}));
}

void retainActionNoteTakesForActionNoteUUID(Production& production,
                                            RecordList<ActionNoteTake>& list,
                                            const QString& actionNoteUUID) {
    retainRecords(production, list, Query(kLiveLinksOfNote, {actionNoteUUID}));
}

void retainActionNoteTakesForTakeUUID(Production& production, RecordList<ActionNoteTake>& list,
                                      const QString& takeUUID) {
    retainRecords(production, list, Query(kNoteLinksOfTake, {takeUUID}));
}

// Page orders are collected before the sort, so the comparison reads only from the hash and never
// from the database.
void sortByScriptPartLinkLocation(Production& production, RecordList<ActionNote>& notes) {
    QHash<QString, qint64> pageOrders;
    for (const auto& note : notes) {
        if (!pageOrders.contains(note->scriptPartUUID())) {
            const auto part = getRecordForUUID<ScriptPart>(production, note->scriptPartUUID());
            // A paragraph that is not found is stored as 0 too, so it is not looked up again for
            // its next note.
            pageOrders.insert(note->scriptPartUUID(), part ? part->pageOrder() : 0);
        }
    }
    // The comparison gets the later element first and answers whether it must move ahead of the
    // earlier one. Page order decides before the word position: a note on page order 2 at word 40
    // precedes one on page order 3 at word 5. Equal notes answer false.
    mergeSort(notes, [&pageOrders](const ActionNotePtr& later, const ActionNotePtr& earlier) {
        const qint64 laterOrder = pageOrders.value(later->scriptPartUUID());
        const qint64 earlierOrder = pageOrders.value(earlier->scriptPartUUID());
        if (laterOrder != earlierOrder) {
            return laterOrder < earlierOrder;
        }
        return later->linkWordRangeLocation() < earlier->linkWordRangeLocation();
    });
}

RecordList<ActionNote> actionNotesForScriptParts(Production& production,
                                                 const RecordList<ScriptPart>& scriptParts) {
    // The helper is given the setting's key, the query for the notes and the sort as a callback,
    // since ordering by anchor needs the production to look up paragraphs.
    return notesShownOnLinedScript<ActionNote>(
        production, scriptParts, OSKELARShowActionNotesOnLinedScriptFlag, kNotesOfScriptParts,
        [&production](RecordList<ActionNote>& notes) {
            sortByScriptPartLinkLocation(production, notes);
        });
}

QString slatesTakesForActionNote(Production& production, const ActionNote& note,
                                 const QString& sceneUUID) {
    QStringList takes;
    // A first-shot note has its links left unread. The same test is passed on below, so the helper
    // can tell a note that shows no takes from one whose links are empty.
    if (note.firstShotFlag() == 0) {
        RetainedRecords<ActionNoteTake> links(production);
        retainActionNoteTakesForActionNoteUUID(production, links.list(), note.actionNoteUUID());
        for (const auto& link : links) {
            takes.append(link->takeUUID());
        }
    }
    return linkedNoteText(production, takes, note.actionNoteUUID(), sceneUUID,
                          note.firstShotFlag() == 0, note.changeType(), note.linkWordPosition(),
                          note.linkWord());
}

bool setActionNoteVersionForScriptPartUUID(Production& production, qint64 version,
                                           const QString& scriptPartUUID) {
    // The notes stay retained until the stamping has finished.
    RetainedRecords<ActionNote> notes(production);
    retainActionNotesForScriptPartUUID(production, notes.list(), scriptPartUUID);
    return stampScriptPartVersion(production, notes.list(), version, "action notes");
}

bool deleteActionNote(Production& production, const QString& actionNoteUUID) {
    RetainedRecords<ActionNoteTake> links(production);
    retainActionNoteTakesForActionNoteUUID(production, links.list(), actionNoteUUID);
    // The note is placed ahead of its links because the records are deleted in list order. Only
    // live links are gathered, so a link deleted earlier keeps the delete group it already had.
    std::vector<RecordPtr> records{getRecordForUUID<ActionNote>(production, actionNoteUUID)};
    records.insert(records.end(), links.begin(), links.end());
    return deleteAsOneAction(production, records, "action note");
}

}  // namespace kestrin
