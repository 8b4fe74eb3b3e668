/*
 * Finds, counts and deletes extra types with fixed SQL texts whose question marks are filled in
 * the order the values are passed. The finders hand a query of keys to retainRecords, which fills
 * the caller's list; the counts go through integerForQuery. Types reach a day or board through
 * strip extras and the placements of their strips, while castings hang on the day directly. The
 * delete gathers the rows that name the type and marks them in one transaction.
 */
#include "kestrin/cast/extra_type_repository.h"

#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

namespace kestrin {

namespace {

const FinderText kForTitle(
    "SELECT ExtraTypeUUID FROM tblExtraType WHERE Title = ? AND DeletedFlag = 0");
const FinderText kRecurringExtraTypes(
    "SELECT ExtraTypeUUID FROM tblExtraType WHERE RecurringFlag = 1");
// DISTINCT, since several strips of a day may want the same type: three strips with one type in
// common give its key once.
const FinderText kExtraTypesOnDay(
    "SELECT DISTINCT tblStripExtra.ExtraTypeUUID FROM tblStripExtra INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripExtra.DeletedFlag = 0");
// A placement names only its day, so the board is reached through tblStripBoardDay. The flags of
// the extra, the placement and the day are each tested, because one deleted link is enough to take
// the type off the board.
const FinderText kOnBoard(
    "SELECT DISTINCT tblStripExtra.ExtraTypeUUID FROM tblStripExtra INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID INNER "
    "JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripExtra.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripBoardDay.DeletedFlag = 0");
const FinderText kTitleExists(
    "SELECT COUNT(ExtraTypeUUID) FROM tblExtraType WHERE UPPER(Title) = ?");
const FinderText kCastOnDay(
    "SELECT COUNT(StripBoardDayExtraTypeActorUUID) FROM tblStripBoardDayExtraTypeActor WHERE "
    "ExtraTypeUUID = ? AND StripBoardDayUUID = ? AND "
    "tblStripBoardDayExtraTypeActor.DeletedFlag = 0");
// MAX, not SUM: strips that need 4, 10 and 6 of the type give 10, not 20, as the result is the
// need of one strip.
const FinderText kNeededOnBoard(
    "SELECT MAX(QuantityRequired) FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID INNER JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "ExtraTypeUUID = ? AND StripBoardUUID = ? AND tblStripExtra.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0");
const FinderText kCastOnBoard(
    "SELECT COUNT(StripBoardDayExtraTypeActorUUID) FROM tblStripBoardDayExtraTypeActor INNER "
    "JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayExtraTypeActor.StripBoardDayUUID WHERE ExtraTypeUUID = ? AND "
    "StripBoardUUID = ? AND tblStripBoardDayExtraTypeActor.DeletedFlag = 0 AND "
    "tblStripBoardDay.DeletedFlag = 0");
const FinderText kScheduledExtrasOfType(
    "SELECT COUNT(ScheduledExtraUUID) FROM tblScheduledExtra WHERE ExtraTypeUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

int sortByTitle(const ExtraType& receiver, const ExtraType& other) {
    // QString::compare promises only the sign of its result, so compareSign brings it down to -1,
    // 0 or 1.
    return compareSign(receiver.title().compare(other.title(), Qt::CaseInsensitive));
}

int sortBySortOrderTitle(const ExtraType& receiver, const ExtraType& other) {
    // Compared, not subtracted, since a difference of two qint64 values can overflow or lose its
    // sign when cut to int. Orders 2 and 5 give -1 whatever the titles; only equal orders go on to
    // the titles.
    if (receiver.sortOrder() != other.sortOrder()) {
        return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
    }
    return sortByTitle(receiver, other);
}

void retainExtraTypeForTitle(Production& production, RecordList<ExtraType>& list,
                             const QString& title) {
    // The upper-casing is done here, so callers may pass the title in any case: "nurse" looks for
    // rows stored as "NURSE".
    retainRecords(production, list, Query(kForTitle, {title.toUpper()}));
}

void retainRecurringExtraTypes(Production& production, RecordList<ExtraType>& list) {
    retainRecords(production, list, Query(kRecurringExtraTypes));
}

void retainExtraTypesForStripBoardDayUUID(Production& production, RecordList<ExtraType>& list,
                                          const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kExtraTypesOnDay, {stripBoardDayUUID}));
}

void retainExtraTypesForStripBoardUUID(Production& production, RecordList<ExtraType>& list,
                                       const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kOnBoard, {stripBoardUUID}));
}

bool extraTypeExistsForTitle(Production& production, const QString& title) {
    return integerForQuery(production, kTitleExists, {title.toUpper()}).value_or(0) > 0;
}

qint64 numberCastForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                      const QString& extraTypeUUID,
                                                      const QString& stripBoardDayUUID) {
    // A count that fails gives 0 as well, so the caller can't tell it from a day with nobody cast.
    return integerForQuery(production, kCastOnDay, {extraTypeUUID, stripBoardDayUUID}).value_or(0);
}

qint64 numberNeededForExtraTypeUUIDForStripBoardUUID(Production& production,
                                                     const QString& extraTypeUUID,
                                                     const QString& stripBoardUUID) {
    return integerForQuery(production, kNeededOnBoard, {extraTypeUUID, stripBoardUUID}).value_or(0);
}

qint64 numberCastForExtraTypeUUIDForStripBoardUUID(Production& production,
                                                   const QString& extraTypeUUID,
                                                   const QString& stripBoardUUID) {
    return integerForQuery(production, kCastOnBoard, {extraTypeUUID, stripBoardUUID}).value_or(0);
}

bool extraTypeCanBeDeletedForExtraTypeUUID(Production& production, const QString& extraTypeUUID) {
    const std::optional<qint64> scheduled =
        integerForQuery(production, kScheduledExtrasOfType, {extraTypeUUID});
    // The optional is kept this time and not folded into 0 as in the counts above: here 0 is the
    // answer that permits the delete, so a failure must stay distinct from it.
    return scheduled && *scheduled == 0;
}

bool deleteExtraTypeUUID(Production& production, const QString& extraTypeUUID) {
    // "" names nothing: the finders below would otherwise take every note, attachment and strip
    // extra that names no record. A key of no live type still takes what names it.
    if (extraTypeUUID.isEmpty()) {
        return false;
    }
    RetainedRecords<ExtraType> extraType(production,
                                         queryForKey(ExtraType::tableDef(), extraTypeUUID));
    // Opened before the dependent rows are read, so that reads and writes belong to one
    // transaction. A return without commit() leaves nothing written.
    Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        return false;
    }
    // The one key shared by all rows of this delete, which tells them from rows deleted on other
    // occasions.
    const QString deleteGroup = stringWithUUID();
    RetainedRecords<Attachment> attachments(production);
    retainAttachmentsForEntityUUID(production, attachments.list(), extraTypeUUID);
    RetainedRecords<Note> notes(production);
    retainNotesForEntityUUID(production, notes.list(), extraTypeUUID);
    RetainedRecords<StripExtra> stripExtras(production);
    retainStripExtrasForExtraTypeUUID(production, stripExtras.list(), extraTypeUUID);
    // No strip needs the type any more, so its castings on shoot days go with it, as they do
    // when the last strip extra of a type is deleted: a casting of a type no day lists any more
    // could not be removed, and would keep its actor in use for ever.
    RetainedRecords<StripBoardDayExtraTypeActor> castings(production);
    retainStripBoardDayExtraTypeActorsForExtraTypeUUID(production, castings.list(), extraTypeUUID);
    // The && chain stops at the first failure, and commit() runs only when each step before it
    // succeeded. If the notes fail, the strip extras, castings and type are not touched, and the
    // marks already put on the attachments are dropped with the transaction. The type goes last,
    // after the rows that depend on it.
    return deleteRecordsWithGroupUUID(attachments, deleteGroup) &&
           deleteRecordsWithGroupUUID(notes, deleteGroup) &&
           deleteRecordsWithGroupUUID(stripExtras, deleteGroup) &&
           deleteRecordsWithGroupUUID(castings, deleteGroup) &&
           deleteRecordsWithGroupUUID(extraType, deleteGroup) && transaction.commit();
}

}  // namespace kestrin
