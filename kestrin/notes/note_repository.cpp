/*
 * Finds, orders, copies, numbers and deletes the notes that hang on a record through EntityUUID.
 * The finders pair a query for note keys with a retain function that fills the caller's list,
 * unsorted; the sort functions are separate comparisons. Those build on each other: scene order
 * falls back to SortOrder, which falls back to the created day and then the text. Deleting a note
 * also takes its script anchors, found through the note script part repository.
 */
#include "kestrin/notes/note_repository.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/note_script_part_repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_department.h"

namespace kestrin {

namespace {

const FinderText kNotesForEntity("SELECT NoteUUID FROM tblNote WHERE EntityUUID = ?");
const FinderText kNotesForEntityAndOwner(
    "SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND (PrivateFlag = 0 OR (PrivateFlag = 1 "
    "AND NoteOwnerUUID = ?))");
// Without a DeletedFlag test, unlike kNextNoteSortOrderForEntity below. With live notes at 1 and 2
// and a deleted one at 5, this query gives 5 and the other 2.
const FinderText kMaxNoteSortOrderForEntity(
    "SELECT MAX(SortOrder) FROM tblNote WHERE EntityUUID = ?");
const FinderText kDeletedNotesForEntity(
    "SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 1");
const FinderText kPublicNotesForEntity(
    "SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND PrivateFlag = 0 AND DeletedFlag = 0");
// Notes on a breakdown line carry the strip department's key as EntityUUID, which is what the join
// matches. Both flags are tested, so a live note on a deleted line is left out. PrivateFlag is not
// tested.
const FinderText kNotesInScenesForDepartment(
    "SELECT n.NoteUUID FROM tblNote n JOIN tblStripDepartment d ON n.EntityUUID = "
    "d.StripDepartmentUUID WHERE d.DepartmentUUID = ? AND n.DeletedFlag = 0 AND d.DeletedFlag = 0");
// The anchor's DeletedFlag is tested inside NOT EXISTS, so a note whose anchors are all
// soft-deleted counts as having none.
const FinderText kNotesWithoutAnchorsForEntityAndOwner(
    "SELECT NoteUUID FROM tblNote n WHERE EntityUUID = ? AND (PrivateFlag = 0 OR (PrivateFlag = 1 "
    "AND NoteOwnerUUID = ?)) AND NOT EXISTS (SELECT 1 FROM tblNoteScriptPart a WHERE a.NoteUUID = "
    "n.NoteUUID AND a.DeletedFlag = 0)");
const FinderText kNextNoteSortOrderForEntity(
    "SELECT MAX(SortOrder) FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0");
const FinderText kCountNotesForEntity(
    "SELECT COUNT(NoteUUID) FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0");

}  // namespace

namespace {

// Compares whole days, not times: two notes of one day, written at 9:00 and 17:00, are ordered by
// their text. When neither date can be read the text decides as well.
template <class N>
int compareCreatedDates(const N& first, const N& second) {
    const auto a = dateFromString(first.createdDate());
    const auto b = dateFromString(second.createdDate());
    // Exactly one date is readable here, and the note without one goes first.
    if (a.has_value() != b.has_value()) {
        return a ? 1 : -1;
    }
    if (a && a->date() != b->date()) {
        return a->date() < b->date() ? -1 : 1;
    }
    return compareSign(QString::compare(first.note(), second.note(), Qt::CaseInsensitive));
}

// Notes of SortOrder 1 and 3 are settled by the number alone; two notes of SortOrder 3 go on to
// the created day and the text.
template <class N>
int compareSortOrders(const N& first, const N& second) {
    if (first.sortOrder() != second.sortOrder()) {
        return first.sortOrder() < second.sortOrder() ? -1 : 1;
    }
    return compareCreatedDates(first, second);
}

}  // namespace

int sortByCreatedDateNote(const Note& first, const Note& second) {
    return compareCreatedDates(first, second);
}

int sortByCreatedDateNote(const MasterNote& first, const MasterNote& second) {
    return compareCreatedDates(first, second);
}

int sortBySortOrder(const Note& first, const Note& second) {
    return compareSortOrders(first, second);
}

int sortBySortOrder(const MasterNote& first, const MasterNote& second) {
    return compareSortOrders(first, second);
}

namespace {

// Where a note on a strip department stands: its scene and the scene's episode.
struct NoteScene {
    ScenePtr scene;
    EpisodePtr episode;
};

// Follows the keys from strip department to scene to script revision to episode. Each lookup runs
// only when the one before found its record, so a gap anywhere leaves the episode null.
std::optional<NoteScene> sceneOfNote(Production& production, const Note& note) {
    const auto section = getRecordForUUID<StripDepartment>(production, note.entityUUID());
    const auto scene =
        section ? getRecordForUUID<Scene>(production, section->stripUUID()) : nullptr;
    const auto revision =
        scene ? getRecordForUUID<ScriptRevision>(production, scene->scriptRevisionUUID()) : nullptr;
    const auto episode =
        revision ? getRecordForUUID<Episode>(production, revision->episodeUUID()) : nullptr;
    // Testing the episode is enough: it can't be found without the scene, so both pointers of a
    // returned NoteScene are set.
    if (!episode) {
        return std::nullopt;
    }
    return NoteScene{scene, episode};
}

// Scenes and episodes of one sort order never compare as the same: the first stands after.
int compareOrders(qint64 first, qint64 second) {
    return first < second ? -1 : 1;
}

}  // namespace

int sortNotesByStripDepartmentScene(Production& production, const Note& first, const Note& second) {
    const auto a = sceneOfNote(production, first);
    const auto b = sceneOfNote(production, second);
    // With one place missing, the note that has one goes first (-1 or 1). With both missing the
    // result is 0, and SortOrder is not looked at.
    if (!a || !b) {
        return a.has_value() == b.has_value() ? 0 : (a ? -1 : 1);
    }
    // The keys are compared before the sort orders, so two different episodes that share a sort
    // order are not mistaken for one, which would mix their scenes. The scenes below are handled
    // the same way.
    if (a->episode->episodeUUID() != b->episode->episodeUUID()) {
        return compareOrders(a->episode->sortOrder(), b->episode->sortOrder());
    }
    if (a->scene->sceneUUID() != b->scene->sceneUUID()) {
        return compareOrders(a->scene->sortOrder(), b->scene->sortOrder());
    }
    return sortBySortOrder(first, second);
}

void copyFromMasterNote(Note& target, const MasterNote& source) {
    // The note takes over the master note's key, so copying one master note twice gives two notes
    // of the same key. copyFromNote, in contrast, leaves the target's key alone.
    target.setNoteUUID(source.masterNoteUUID());
    target.setEntityUUID(source.entityUUID());
    target.setCreatedDate(source.createdDate());
    target.setNote(source.note());
    // The owner is not set along with the flag: a private note is matched for whichever
    // NoteOwnerUUID the target already holds.
    target.setPrivateFlag(source.privateFlag());
}

void copyFromNote(Note& target, const Note& source) {
    target.setEntityUUID(source.entityUUID());
    target.setNoteOwnerUUID(source.noteOwnerUUID());
    target.setCreatedDate(source.createdDate());
    target.setNote(source.note());
    target.setPrivateFlag(source.privateFlag());
    target.setSortOrder(source.sortOrder());
    target.setNoteColorCodeUUID(source.noteColorCodeUUID());
    target.setFontName(source.fontName());
    target.setFontSize(source.fontSize());
    target.setBorderColor(source.borderColor());
    target.setBackgroundColor(source.backgroundColor());
    target.setTextColor(source.textColor());
    // Names the direct source: a copy of a copy points at the copy, not at the first note.
    target.setCopiedFromNoteUUID(source.noteUUID());
}

void retainNotesForEntityUUID(Production& production, RecordList<Note>& list,
                              const QString& entityUUID) {
    retainRecords(production, list, Query(kNotesForEntity, {entityUUID}));
}

void retainNotesForEntityUUIDNoteOwnerUUID(Production& production, RecordList<Note>& list,
                                           const QString& entityUUID,
                                           const QString& noteOwnerUUID) {
    retainRecordsFromRows(production, list, kNotesForEntityAndOwner, {entityUUID, noteOwnerUUID});
}

void retainPublicNotesForEntityUUID(Production& production, RecordList<Note>& list,
                                    const QString& entityUUID) {
    retainRecordsFromRows(production, list, kPublicNotesForEntity, {entityUUID});
}

void retainNotesInScenesForDepartmentUUID(Production& production, RecordList<Note>& list,
                                          const QString& departmentUUID) {
    retainRecordsFromRows(production, list, kNotesInScenesForDepartment, {departmentUUID});
}

void retainNotesWithoutScriptPartsForEntityUUIDNoteOwnerUUID(Production& production,
                                                             RecordList<Note>& list,
                                                             const QString& entityUUID,
                                                             const QString& noteOwnerUUID) {
    retainRecordsFromRows(production, list, kNotesWithoutAnchorsForEntityAndOwner,
                          {entityUUID, noteOwnerUUID});
}

// Counts live notes only, so the place of a soft-deleted last note can be given out again;
// maxNoteSortOrderForEntityUUID is the one that includes deleted notes. A highest live order of 4
// gives 5.
qint64 nextNoteSortOrderForEntityUUID(Production& production, const QString& entityUUID) {
    // MAX() of no row reads as 0.
    return integerForQuery(production, kNextNoteSortOrderForEntity, {entityUUID}).value_or(0) + 1;
}

bool deleteNoteWithNoteUUID(Production& production, const QString& noteUUID) {
    // Nothing to delete counts as success, and no transaction is opened.
    if (noteUUID.isEmpty()) {
        return true;
    }
    // The fresh UUID is the delete group shared by the anchors and the note.
    CascadeTransaction cascade(production, stringWithUUID(), "the note's delete");
    // The anchors are looked up and deleted ahead of the note, and both deletes wait for the one
    // commit below, whose result is the function's answer.
    cascade.deleteRetained<NoteScriptPart>([&](RecordList<NoteScriptPart>& anchors) {
        retainNoteScriptPartsForNoteUUID(production, anchors, noteUUID);
    });
    cascade.deleteRecordForUUID<Note>(noteUUID);
    return cascade.commit();
}

bool anyNotesForEntityUUID(Production& production, const QString& entityUUID) {
    // A failed count reads as 0, so a false answer does not prove that the entity has no notes.
    return integerForQuery(production, kCountNotesForEntity, {entityUUID}).value_or(0) > 0;
}

// Gives the highest order itself, not the next free one: a caller placing a new note has to add 1,
// which nextNoteSortOrderForEntityUUID does on its own.
qint64 maxNoteSortOrderForEntityUUID(Production& production, const QString& entityUUID) {
    return integerForQuery(production, kMaxNoteSortOrderForEntity, {entityUUID}).value_or(0);
}

void retainDeletedNotesForEntityUUID(Production& production, RecordList<Note>& list,
                                     const QString& entityUUID) {
    // Goes through retainDeletedRecords rather than the retain functions of the live finders,
    // matching a query that asks for DeletedFlag = 1.
    retainDeletedRecords(production, list, Query(kDeletedNotesForEntity, {entityUUID}));
}

}  // namespace kestrin
