/*
 * Finds the note links of a shoot day through three fixed queries, by day, by day and type, or
 * narrowed to public notes, and soft-deletes a day's links. The delete reuses the finder for all
 * types, so links already deleted are not touched again.
 */
#include "kestrin/calendar/strip_board_day_note_repository.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kNotesOfDay(
    "SELECT StripBoardDayNoteUUID FROM tblStripBoardDayNote WHERE StripBoardDayUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kNotesOfDayAndType(
    "SELECT StripBoardDayNoteUUID FROM tblStripBoardDayNote WHERE StripBoardDayUUID = ? "
    "AND StripBoardNoteType = ? AND DeletedFlag = 0");
// The inner join drops a link whose note is missing; the flags on n also drop one whose note is
// private or deleted, though the link itself is live.
const FinderText kPublicNotesOfDayAndType(
    "SELECT d.StripBoardDayNoteUUID FROM tblStripBoardDayNote d "
    "JOIN tblNote n ON n.NoteUUID = d.NoteUUID "
    "WHERE d.StripBoardDayUUID = ? AND d.StripBoardNoteType = ? AND d.DeletedFlag = 0 "
    "AND n.PrivateFlag = 0 AND n.DeletedFlag = 0");

}  // namespace

void retainStripBoardDayNotesForStripBoardDayUUID(Production& production,
                                                  RecordList<StripBoardDayNote>& list,
                                                  const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kNotesOfDay, {stripBoardDayUUID}));
}

void retainStripBoardDayNotesForStripBoardDayUUIDForNoteType(Production& production,
                                                             RecordList<StripBoardDayNote>& list,
                                                             const QString& stripBoardDayUUID,
                                                             qint64 noteType) {
    retainRecords(production, list, Query(kNotesOfDayAndType, {stripBoardDayUUID, noteType}));
}

void retainPublicStripBoardDayNotesForStripBoardDayUUIDForNoteType(
    Production& production, RecordList<StripBoardDayNote>& list, const QString& stripBoardDayUUID,
    qint64 noteType) {
    retainRecords(production, list, Query(kPublicNotesOfDayAndType, {stripBoardDayUUID, noteType}));
}

bool deleteStripBoardDayNotesForStripBoardDayUUID(Production& production,
                                                  const QString& stripBoardDayUUID,
                                                  const QString& deleteGroupUUID) {
    RetainedRecords<StripBoardDayNote> notes(production);
    retainStripBoardDayNotesForStripBoardDayUUID(production, notes.list(), stripBoardDayUUID);
    bool written = true;
    for (const auto& note : notes) {
        // The delete stands left of && so that it runs for each note, even after one has failed; a
        // single failure still makes the result false.
        written = note->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
    }
    notes.release(true);
    return written;
}

int sortBySortOrder(const StripBoardDayNote& receiver, const StripBoardDayNote& other) {
    // Equal orders give 1 whichever note is the receiver, so a sort should only test for less than
    // 0.
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

}  // namespace kestrin
