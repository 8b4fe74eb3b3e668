/*
 * Finds, orders and copies the placements that put strips on the days of a strip board. Most
 * finders bind their keys to a fixed query and add the records to the caller's list; the places
 * reader instead returns plain values for a whole board without loading records. A placement
 * normally names a day, but it can also hold the board's own key in the day column, and the join
 * to the day table does not reach such rows, so whole-board reads that need them run a second
 * query. The queries set no order, so a caller that needs one sorts the list afterwards with the
 * comparisons at the end.
 */
#include "kestrin/calendar/strip_board_day_strip_repository.h"

#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"

#include <QTime>

namespace kestrin {

namespace {

const FinderText kPlacementsOfStrip(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kPlacementsOfDay(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kPlacementsOfDayAndStrip(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
    "StripUUID = ? AND DeletedFlag = 0");
// The day's DeletedFlag is not tested, so live placements on a deleted day are found too. The
// character and actor finders for a board do test it.
const FinderText kPlacementsOfBoard(
    "SELECT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND p.DeletedFlag = 0");
// kPlacementsOfBoard and kPlacementsOfDay (the board's key as the day's) narrowed to placements
// whose strip has no live row.
const FinderText kPlacementsOfBoardWithoutStrip(
    "SELECT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND p.DeletedFlag = 0 "
    "AND NOT EXISTS (SELECT 1 FROM tblStrip s WHERE s.StripUUID = p.StripUUID AND "
    "s.DeletedFlag = 0)");
// The placeholder takes the board's key, although the column it is compared with is the day's.
const FinderText kPlacementsAtHeadWithoutStrip(
    "SELECT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p WHERE p.StripBoardDayUUID = ? "
    "AND p.DeletedFlag = 0 AND NOT EXISTS (SELECT 1 FROM tblStrip s WHERE s.StripUUID = "
    "p.StripUUID AND s.DeletedFlag = 0)");
// kPlacementsOfBoard and kPlacementsOfDay with the columns of a place: no index holds these
// columns, so each reads its rows in the same order.
const FinderText kPlacesOfBoard(
    "SELECT p.rowid, p.StripBoardDayUUID, p.SortOrder, p.AfterEndOfDayBannerFlag, p.StripUUID FROM "
    "tblStripBoardDayStrip p JOIN tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID "
    "WHERE d.StripBoardUUID = ? AND p.DeletedFlag = 0");
// The columns must stay in the same order as in kPlacesOfBoard, because one reader takes both
// results by column index.
const FinderText kPlacesOfDay(
    "SELECT rowid, StripBoardDayUUID, SortOrder, AfterEndOfDayBannerFlag, StripUUID FROM "
    "tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kPlacementOfRowID(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE rowid = ? AND DeletedFlag = 0");
// One query serves both sides of the banner; the second value is 0 for before it and 1 for after
// it.
const FinderText kPlacementsOfDaySide(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
    "AfterEndOfDayBannerFlag = ? AND DeletedFlag = 0");
// A time column holds the null time when the record had none; a row older than the column may
// hold NULL, which the record reads as no time as well.
const FinderText kPlacementsWithNoTimes(
    "SELECT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStrip s ON s.StripUUID "
    "= p.StripUUID WHERE p.StripBoardDayUUID = ? AND (p.FromTime IS NULL OR p.FromTime = ?) AND "
    "(p.ToTime IS NULL OR p.ToTime = ?) AND s.DeletedFlag = 0 AND s.LocationUUID = ? AND "
    "p.DeletedFlag = 0");
const FinderText kPlacementsOfEvent(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE CalendarAppID = ? AND "
    "DeletedFlag = 0");
// DISTINCT keeps a placement single when its strip has several live rows for the same extra type.
// The strip's own DeletedFlag is not looked at here.
const FinderText kPlacementsOfDayForExtraType(
    "SELECT DISTINCT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripExtra e "
    "ON e.StripUUID = p.StripUUID WHERE p.StripBoardDayUUID = ? AND e.ExtraTypeUUID = ? AND "
    "e.DeletedFlag = 0 AND p.DeletedFlag = 0");
// An actor who plays two characters in one strip matches through both of them, and DISTINCT brings
// that back to one placement. Each link from the placement to the character must be live.
const FinderText kPlacementsOfDayForActor(
    "SELECT DISTINCT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStrip s ON "
    "s.StripUUID = p.StripUUID JOIN tblStripCharacter sc ON sc.StripUUID = p.StripUUID JOIN "
    "tblCharacter c ON c.CharacterUUID = sc.CharacterUUID WHERE p.StripBoardDayUUID = ? AND "
    "c.ActorUUID = ? AND p.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND "
    "c.DeletedFlag = 0");
// The character's key is bound before the board's, the reverse of the finders by day, where the
// day comes first. Swapping the two values would raise no error and simply find nothing.
const FinderText kPlacementsOfCharacterOnBoard(
    "SELECT DISTINCT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay "
    "d ON d.StripBoardDayUUID = p.StripBoardDayUUID JOIN tblStripCharacter sc ON sc.StripUUID = "
    "p.StripUUID WHERE sc.CharacterUUID = ? AND d.StripBoardUUID = ? AND p.DeletedFlag = 0 AND "
    "d.DeletedFlag = 0 AND sc.DeletedFlag = 0");
const FinderText kPlacementsOfActorCharactersOnBoard(
    "SELECT DISTINCT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay "
    "d ON d.StripBoardDayUUID = p.StripBoardDayUUID JOIN tblStripCharacter sc ON sc.StripUUID = "
    "p.StripUUID JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID WHERE c.ActorUUID = ? "
    "AND d.StripBoardUUID = ? AND p.DeletedFlag = 0 AND d.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "AND c.DeletedFlag = 0");
// The casting belongs to a day, so the join needs both the day and the extra type to agree. An
// actor cast for type X on day 1 is matched with the strips of day 1 that use X, but not with a
// strip on day 2 that uses X as well.
const FinderText kPlacementsOfActorExtrasOnBoard(
    "SELECT DISTINCT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay "
    "d ON d.StripBoardDayUUID = p.StripBoardDayUUID JOIN tblStripBoardDayExtraTypeActor a ON "
    "a.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStripExtra e ON e.StripUUID = p.StripUUID "
    "AND e.ExtraTypeUUID = a.ExtraTypeUUID WHERE a.ActorUUID = ? AND d.StripBoardUUID = ? AND "
    "p.DeletedFlag = 0 AND d.DeletedFlag = 0 AND a.DeletedFlag = 0 AND e.DeletedFlag = 0");
const FinderText kDeletedPlacementsOfStrip(
    "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
    "DeletedFlag = 1");
// The placements' own DeletedFlag is not tested: a soft-deleted last row answers none.
const FinderText kPlacementsOfDayForStripDepartment(
    "SELECT p.StripBoardDayStripUUID FROM tblStripBoardDayStrip p JOIN tblStripDepartment sd ON "
    "sd.StripUUID = p.StripUUID WHERE p.StripBoardDayUUID = ? AND sd.StripDepartmentUUID = ? AND "
    "sd.DeletedFlag = 0");
const FinderText kCountPlacementsOfDayAndStrip(
    "SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND StripUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kMaxSortOrderOfDay(
    "SELECT MAX(SortOrder) FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");

// The message comes from the database connection, so this has to be called straight after the
// failed read, before another statement runs on that connection.
void logRefusedRead(Production& production) {
    qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainStripBoardDayStrips:'%1'")
                                                  .arg(sqliteMessage(production.database()));
}

void retain(Production& production, RecordList<StripBoardDayStrip>& list, const FinderText& finder,
            QVariantList values) {
    retainRecords(production, list, Query(finder, std::move(values)));
}

}  // namespace

void retainStripBoardDayStripsForStripUUID(Production& production,
                                           RecordList<StripBoardDayStrip>& list,
                                           const QString& stripUUID) {
    retain(production, list, kPlacementsOfStrip, {stripUUID});
}

void retainStripBoardDayStripsForStripBoardDayUUID(Production& production,
                                                   RecordList<StripBoardDayStrip>& list,
                                                   const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kPlacementsOfDay, {stripBoardDayUUID});
}

void retainStripBoardDayStripsForStripBoardDayUUIDForStripUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& stripUUID) {
    retain(production, list, kPlacementsOfDayAndStrip, {stripBoardDayUUID, stripUUID});
}

void retainStripBoardDayStripsForStripBoardUUID(Production& production,
                                                RecordList<StripBoardDayStrip>& list,
                                                const QString& stripBoardUUID) {
    // Placements that hold the board's key in place of a day's are not in this list;
    // retainStripBoardDayStripsForStripBoardDayUUID finds them when it is given the board's key.
    retainRecordsFromRows(production, list, kPlacementsOfBoard, {stripBoardUUID});
}

void retainStripBoardDayStripsWithoutStripForStripBoardUUID(Production& production,
                                                            RecordList<StripBoardDayStrip>& list,
                                                            const QString& stripBoardUUID) {
    // Both queries are needed for the whole board: the first reaches placements through the
    // board's days, the second those that hold the board's key themselves. The same value is bound
    // to each.
    retainRecords(production, list, Query(kPlacementsOfBoardWithoutStrip, {stripBoardUUID}));
    retainRecords(production, list, Query(kPlacementsAtHeadWithoutStrip, {stripBoardUUID}));
}

std::vector<StripBoardDayStripPlace> stripBoardDayStripPlacesForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    // The record is not loaded for a place; its row ID can be handed to
    // retainStripBoardDayStripForRowID when the full placement is wanted.
    std::vector<StripBoardDayStripPlace> places;
    // The day's key is decoded once for each run of rows on one day.
    QByteArray dayBytes;
    QString day;
    const auto read = [&](const Statement& row) {
        // The view points into SQLite's memory for the current row and is gone after the next
        // step, which is why the bytes kept for comparison are copied.
        const QByteArrayView bytes = row.columnUtf8(1);
        // Rows on D1, D1, D2 decode two keys, and the two D1 places share one string. Rows in the
        // order D1, D2, D1 decode three times but still give the right day, so the result does not
        // depend on the rows being grouped.
        if (places.empty() || bytes != dayBytes) {
            dayBytes = bytes.toByteArray();
            day = QString::fromUtf8(bytes);
        }
        places.push_back({row.columnInteger(0), day, row.columnInteger(2), row.columnInteger(3),
                          row.columnText(4)});
    };
    // The remembered day carries over from the first query to the second, which is harmless
    // because each row's bytes are compared before it is used.
    for (const FinderText* finder : {&kPlacesOfBoard, &kPlacesOfDay}) {
        // A refused read is logged and the loop goes on, so the caller gets the places that could
        // be read and cannot tell from the result that some are absent.
        if (!forEachRowOfQuery(production, *finder, {stripBoardUUID}, read)) {
            logRefusedRead(production);
        }
    }
    return places;
}

void retainStripBoardDayStripForRowID(Production& production, RecordList<StripBoardDayStrip>& list,
                                      qint64 rowID) {
    // The query tests DeletedFlag again, so a placement deleted after its row ID was read adds
    // nothing to the list.
    retain(production, list, kPlacementOfRowID, {rowID});
}

void retainStripBoardDayStripsBeforeEndOfDayBanner(Production& production,
                                                   RecordList<StripBoardDayStrip>& list,
                                                   const QString& stripBoardDayUUID) {
    retain(production, list, kPlacementsOfDaySide, {stripBoardDayUUID, 0});
}

void retainStripBoardDayStripsAfterEndOfDayBanner(Production& production,
                                                  RecordList<StripBoardDayStrip>& list,
                                                  const QString& stripBoardDayUUID) {
    retain(production, list, kPlacementsOfDaySide, {stripBoardDayUUID, 1});
}

void retainStripBoardDayStripsWithNoTimesSet(Production& production,
                                             RecordList<StripBoardDayStrip>& list,
                                             const QString& stripBoardDayUUID,
                                             const QString& locationUUID) {
    // The null time is stored as a text of its own, so the same value is bound twice, once for
    // FromTime and once for ToTime. A placement with just one of the two times set is not found.
    const QString noTime = QString::fromLatin1(kNullDate);
    retain(production, list, kPlacementsWithNoTimes,
           {stripBoardDayUUID, noTime, noTime, locationUUID});
}

void retainStripBoardDayStripsForCalendarEventID(Production& production,
                                                 RecordList<StripBoardDayStrip>& list,
                                                 const QString& calendarEventID) {
    retain(production, list, kPlacementsOfEvent, {calendarEventID});
}

void retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayStrip>& list, const QString& stripBoardDayUUID,
    const QString& extraTypeUUID) {
    retain(production, list, kPlacementsOfDayForExtraType, {stripBoardDayUUID, extraTypeUUID});
}

void retainStripBoardDayStripsForStripBoardDayUUIDForActorUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& actorUUID) {
    retain(production, list, kPlacementsOfDayForActor, {stripBoardDayUUID, actorUUID});
}

void retainStripBoardDayStripsForCharacterUUIDInStripBoardUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& characterUUID,
                                                               const QString& stripBoardUUID) {
    retain(production, list, kPlacementsOfCharacterOnBoard, {characterUUID, stripBoardUUID});
}

void retainStripBoardDayStripsForActorUUIDInStripBoardUUID(Production& production,
                                                           RecordList<StripBoardDayStrip>& list,
                                                           const QString& actorUUID,
                                                           const QString& stripBoardUUID) {
    // The retain adds a placement that both queries find once.
    retain(production, list, kPlacementsOfActorCharactersOnBoard, {actorUUID, stripBoardUUID});
    // The first query finds the actor through the characters played, this one through the extra
    // types the actor is cast for on each day. An actor can be on a board in either way, so
    // leaving one out would lose placements.
    retain(production, list, kPlacementsOfActorExtrasOnBoard, {actorUUID, stripBoardUUID});
}

void retainDeletedStripBoardDayStripsForStripUUID(Production& production,
                                                  RecordList<StripBoardDayStrip>& list,
                                                  const QString& stripUUID) {
    // The live finders skip these rows through their DeletedFlag = 0 condition, so deleted
    // placements need both this query and the matching retain.
    retainDeletedRecords(production, list, Query(kDeletedPlacementsOfStrip, {stripUUID}));
}

StripBoardDayStripPtr getStripBoardDayStripForStripBoardDayUUIDStripUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& stripUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripBoardDayUUIDForStripUUID(production, placements.list(),
                                                              stripBoardDayUUID, stripUUID);
    // The query sets no order, so if the strip stands on the day more than once, which placement
    // comes back is not defined.
    return placements.empty() ? nullptr : placements.front();
}

StripBoardDayStripPtr getStripBoardDayStripForStripBoardDayUUIDStripDepartmentUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& stripDepartmentUUID) {
    Statement statement(production.database(), kPlacementsOfDayForStripDepartment.sql());
    if (!statement.isPrepared()) {
        return nullptr;
    }
    statement.bindText(1, stripBoardDayUUID);
    statement.bindText(2, stripDepartmentUUID);
    QString lastKey;
    // The loop runs to the end on purpose, as the last row decides. With rows P1 and P2 the answer
    // is P2; stopping at the first would give P1.
    while (statement.step() == SQLITE_ROW) {
        lastKey = statement.columnText(0);
    }
    // The query is closed before the record is loaded, so no read is left open on the connection
    // during that second lookup.
    statement.finalize();
    if (lastKey.isEmpty()) {
        return nullptr;
    }
    return getRecordForUUID<StripBoardDayStrip>(production, lastKey);
}

StripBoardDayStripPtr scheduledStripBoardDayStripForStripUUID(Production& production,
                                                              const QString& stripUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripUUID(production, placements.list(), stripUUID);
    // A strip can be placed on several boards; the first placement found whose day belongs to an
    // approved board is the answer. A placement whose day is not found is passed over, so one that
    // holds a board's key instead of a day's does not count as scheduled.
    for (const auto& placement : placements) {
        const auto day =
            getRecordForUUID<StripBoardDay>(production, placement->stripBoardDayUUID());
        if (day && isApprovedForStripBoardUUID(production, day->stripBoardUUID())) {
            return placement;
        }
    }
    return nullptr;
}

bool anyStripBoardDayStripForStripUUID(Production& production, const QString& stripBoardDayUUID,
                                       const QString& stripUUID) {
    // Only the placement's own DeletedFlag counts here; whether the strip or the day is live is
    // not checked.
    return integerForQuery(production, kCountPlacementsOfDayAndStrip,
                           {stripBoardDayUUID, stripUUID})
               .value_or(0) > 0;
}

qint64 maxSortOrderForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    // MAX over no rows gives NULL, and a day without live placements answers 0. A day whose
    // highest sort order is 0 gives the same answer, so 0 does not prove that the day is empty.
    return integerForQuery(production, kMaxSortOrderOfDay, {stripBoardDayUUID}).value_or(0);
}

// The four values that fix the place are copied. The placement's times and its calendar event ID
// are not, so the target keeps its own.
void copyStripBoardDayStrip(StripBoardDayStrip& target, const StripBoardDayStrip& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setStripUUID(source.stripUUID());
    target.setSortOrder(source.sortOrder());
    target.setAfterEndOfDayBannerFlag(source.afterEndOfDayBannerFlag());
}

// Equal sort orders give 1 whichever way round they are passed, never 0. A caller must therefore
// test for a result below 0, as the sort does; testing for 1 would claim that each of two equal
// placements follows the other.
int sortBySortOrder(const StripBoardDayStrip& receiver, const StripBoardDayStrip& other) {
    return receiver.sortOrder() >= other.sortOrder() ? 1 : -1;
}

void sortStripBoardDayStripListBySortOrder(RecordList<StripBoardDayStrip>& list) {
    mergeSort(list, [](const StripBoardDayStripPtr& later, const StripBoardDayStripPtr& earlier) {
        // A later element goes ahead only when its sort order is strictly lower. For 5 against 5
        // the comparison gives 1, the test is false and the two are not exchanged.
        return sortBySortOrder(*later, *earlier) < 0;
    });
}

namespace {

// What the order by scheduled time reads of a placement: its strip's ScheduledTime ("" without a
// strip).
QString scheduledTimeOfStrip(Production& production, const StripBoardDayStrip& placement) {
    const auto strip = getRecordForUUID<Strip>(production, placement.stripUUID());
    return strip ? strip->scheduledTime() : QString();
}

int compareScheduledTimeSortOrder(const QString& receiverTime, const StripBoardDayStrip& receiver,
                                  const QString& otherTime, const StripBoardDayStrip& other) {
    // Equal texts, two empty ones included, are settled by sort order before anything is parsed.
    // Past this point at most one of the texts is empty.
    if (receiverTime == otherTime) {
        return sortBySortOrder(receiver, other);
    }
    // Placements without a scheduled time come before those with one.
    if (receiverTime.isEmpty()) {
        return -1;
    }
    if (otherTime.isEmpty()) {
        return 1;
    }
    const QString format = QStringLiteral("HH:mm:ss");
    const QTime first = QTime::fromString(receiverTime, format);
    const QTime second = QTime::fromString(otherTime, format);
    // Different texts can still give equal times, for instance when neither can be read in this
    // format. That answers 0, and the sort order is not consulted.
    if (first == second) {
        return 0;
    }
    return first < second ? -1 : 1;
}

}  // namespace

int sortByScheduledTimeSortOrder(Production& production, const StripBoardDayStrip& receiver,
                                 const StripBoardDayStrip& other) {
    return compareScheduledTimeSortOrder(scheduledTimeOfStrip(production, receiver), receiver,
                                         scheduledTimeOfStrip(production, other), other);
}

void sortStripBoardDayStripsByScheduledTimeSortOrder(Production& production,
                                                     RecordList<StripBoardDayStrip>& list) {
    // The key holds the strip's time, so comparing two keys looks up no strip. The pointer is
    // borrowed from the list and is valid only while the list holds the placement.
    struct Key {
        QString time;
        const StripBoardDayStrip* placement;
    };
    mergeSortByKeys(
        list,
        [&production](const StripBoardDayStripPtr& placement) {
            return Key{scheduledTimeOfStrip(production, *placement), placement.get()};
        },
        [](const Key& later, const Key& earlier) {
            return compareScheduledTimeSortOrder(later.time, *later.placement, earlier.time,
                                                 *earlier.placement) < 0;
        });
}

int sortByStripBoardDayOrder(Production& production, const StripBoardDayStrip& receiver,
                             const StripBoardDayStrip& other) {
    const auto receiverDay =
        getRecordForUUID<StripBoardDay>(production, receiver.stripBoardDayUUID());
    const auto otherDay = getRecordForUUID<StripBoardDay>(production, other.stripBoardDayUUID());
    // A day that is not found counts as number 0, so its placements come before those of days with
    // a positive number.
    const qint64 first = receiverDay ? receiverDay->phaseDayNumber() : 0;
    const qint64 second = otherDay ? otherDay->phaseDayNumber() : 0;
    // The day number outranks the sort order: day 3 with sort order 1 follows day 2 with sort
    // order 9. Two different days with the same number are not told apart, and their placements
    // mix by sort order.
    if (first == second) {
        return sortBySortOrder(receiver, other);
    }
    return first > second ? 1 : -1;
}

}  // namespace kestrin
