/*
 * Finds strip extras with fixed SQL texts, works out how many extras of a type are needed, and
 * deletes and compares the records. Each finder binds its keys to one of the texts at the top and
 * lets the shared retain helpers fill the list. The need is a maximum over strips with a live
 * placement, and deleteStripExtra relies on it: it deletes first, then asks for the need, and
 * drops the type's bookings when that is 0. The comparisons look up the extra type or strip behind
 * each record on each call.
 */
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/core/repository.h"

#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_ordering.h"

namespace kestrin {

namespace {

const FinderText kExtrasOfStrip(
    "SELECT StripExtraUUID FROM tblStripExtra WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kExtrasOfStripAndType(
    "SELECT StripExtraUUID FROM tblStripExtra WHERE StripUUID = ? AND ExtraTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kExtrasOfType(
    "SELECT StripExtraUUID FROM tblStripExtra WHERE ExtraTypeUUID = ? AND DeletedFlag = 0");
const FinderText kStripExtraExtrasOfDay(
    "SELECT tblStripExtra.StripExtraUUID FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripExtra.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripExtra.DeletedFlag = 0");
// The same rows as the text above, but sorted by rowid, since without ORDER BY the database may
// return them in whatever order the join produces.
const FinderText kStripExtrasOfDayInTableOrder(
    "SELECT tblStripExtra.StripExtraUUID FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripExtra.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripExtra.DeletedFlag = 0 ORDER BY tblStripExtra.rowid");
const FinderText kDeletedExtrasOfStrip(
    "SELECT StripExtraUUID FROM tblStripExtra WHERE StripUUID = ? AND DeletedFlag = 1");
const FinderText kCountExtrasOfStripAndType(
    "SELECT COUNT(StripExtraUUID) FROM tblStripExtra WHERE StripUUID = ? AND ExtraTypeUUID = ? "
    "AND DeletedFlag = 0");

QString extraTypeTitle(Production& production, const StripExtra& stripExtra) {
    const auto type = getRecordForUUID<ExtraType>(production, stripExtra.extraTypeUUID());
    return type ? type->title() : QString();
}

// MAX, not SUM: strips on the day needing 5 and 8 give 8. A strip placed twice on the day does not
// change a maximum either.
const FinderText kNeededOnDay(
    "SELECT MAX(QuantityRequired) FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE ExtraTypeUUID = ? AND "
    "StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripExtra.DeletedFlag = 0");
// Without a day to match, the join still matters: it leaves out strips that have no live placement
// anywhere.
const FinderText kNeededOnAnyDay(
    "SELECT MAX(QuantityRequired) FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE ExtraTypeUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripExtra.DeletedFlag = 0");

}  // namespace

void retainStripExtrasForStripUUID(Production& production, RecordList<StripExtra>& list,
                                   const QString& stripUUID) {
    retainRecordsFromRows(production, list, kExtrasOfStrip, {stripUUID});
}

void retainStripExtrasForStripUUIDForExtraTypeUUID(Production& production,
                                                   RecordList<StripExtra>& list,
                                                   const QString& stripUUID,
                                                   const QString& extraTypeUUID) {
    retainRecords(production, list, Query(kExtrasOfStripAndType, {stripUUID, extraTypeUUID}));
}

void retainStripExtrasForExtraTypeUUID(Production& production, RecordList<StripExtra>& list,
                                       const QString& extraTypeUUID) {
    retainRecords(production, list, Query(kExtrasOfType, {extraTypeUUID}));
}

void retainStripExtrasForStripBoardDayUUID(Production& production, RecordList<StripExtra>& list,
                                           const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kStripExtraExtrasOfDay, {stripBoardDayUUID}));
}

void retainStripExtrasForStripBoardDayUUIDInTableOrder(Production& production,
                                                       RecordList<StripExtra>& list,
                                                       const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kStripExtrasOfDayInTableOrder, {stripBoardDayUUID});
}

void retainDeletedStripExtrasForStripUUID(Production& production, RecordList<StripExtra>& list,
                                          const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kDeletedExtrasOfStrip, {stripUUID}));
}

qint64 numberNeededForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                        const QString& extraTypeUUID,
                                                        const QString& stripBoardDayUUID) {
    const std::optional<qint64> needed =
        stripBoardDayUUID.isEmpty()
            ? integerForQuery(production, kNeededOnAnyDay, {extraTypeUUID})
            : integerForQuery(production, kNeededOnDay, {extraTypeUUID, stripBoardDayUUID});
    // MAX over no rows is NULL, not zero, so the missing value is turned into 0 here;
    // deleteStripExtra compares against exactly that.
    return needed.value_or(0);
}

bool deleteStripExtra(Production& production, StripExtra& stripExtra) {
    Transaction transaction(production.database());
    // One key for the extra and its bookings, so that they carry the same delete group.
    const QString group = stringWithUUID();
    bool written = transaction.isOpen() && stripExtra.deleteFromDatabaseWithGroupUUID(group);
    // The delete has to come first, as the need counts live rows only and would otherwise still
    // include this extra. If placed strips need 3 and 5, deleting the 5 leaves 3 and the bookings
    // stay; deleting the 3 as well gives 0 and they go. The empty day makes it ask across all
    // boards.
    if (written && numberNeededForExtraTypeUUIDForStripBoardDayUUID(
                       production, stripExtra.extraTypeUUID(), QString()) == 0) {
        RetainedRecords<StripBoardDayExtraTypeActor> bookings(production);
        retainStripBoardDayExtraTypeActorsForExtraTypeUUID(production, bookings.list(),
                                                           stripExtra.extraTypeUUID());
        written = deleteRecordsWithGroupUUID(bookings, group);
    }
    if (!written) {
        // Undoes the extra's own delete too when only the bookings failed.
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

qint64 totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                            const QString& extraTypeUUID,
                                                            const QString& stripBoardDayUUID) {
    // The same figure as the extra type's need on a day; no day, no placement.
    if (stripBoardDayUUID.isEmpty()) {
        // Must not fall through: the call below takes an empty day to mean any day.
        return 0;
    }
    return numberNeededForExtraTypeUUIDForStripBoardDayUUID(production, extraTypeUUID,
                                                            stripBoardDayUUID);
}

bool anyStripExtrasForStripUUIDForExtraTypeUUID(Production& production, const QString& stripUUID,
                                                const QString& extraTypeUUID) {
    // Looks at the strip alone, whether or not it is placed on a day, unlike the needs above. A
    // row with a quantity of 0 also counts.
    return integerForQuery(production, kCountExtrasOfStripAndType, {stripUUID, extraTypeUUID})
               .value_or(0) > 0;
}

int sortByTitle(Production& production, const StripExtra& receiver, const StripExtra& other) {
    const int order = extraTypeTitle(production, receiver)
                          .compare(extraTypeTitle(production, other), Qt::CaseInsensitive);
    // QString::compare promises only the sign, so the result is brought down to -1, 0 or 1. Extras
    // of the same type tie.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int sortByExtraTypeTitle(Production& production, const StripExtra& receiver,
                         const StripExtra& other) {
    return sortByTitle(production, receiver, other);
}

int sortByStripTitle(Production& production, const StripExtra& receiver, const StripExtra& other) {
    const auto first = getRecordForUUID<Strip>(production, receiver.stripUUID());
    const auto second = getRecordForUUID<Strip>(production, other.stripUUID());
    if (!first || !second) {
        // Both missing tie at 0; with just the first missing the result is -1, with just the
        // second 1.
        return first ? 1 : (second ? -1 : 0);
    }
    // Picks the overload for two strips, which takes no production, so this is not a call to
    // itself.
    return sortByStripTitle(*first, *second);
}

}  // namespace kestrin
