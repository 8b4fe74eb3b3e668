/*
 * Reads the cover-set rows of shoot days, either as retained records or as bare keys and numbers,
 * and sorts and copies them. The two retain functions hand their query to retainRecords; the other
 * readers run a Statement themselves, two of them through coverSetCount. There a query that can't
 * be prepared is logged and becomes an empty, false or zero answer, so a caller can't tell it from
 * a day without cover sets.
 */
#include "kestrin/calendar/cover_set_strip_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// A deleted strip keeps its cover-set rows, so that recovering it brings them back; until then
// the day lists no row of it: the cover-sets sheet would show a blank row for it and the call
// sheet a hole under "COVER SETS".
const FinderText kStripBoardDayCoverSetStripCoverSetsOfDay(
    "SELECT c.StripBoardDayCoverSetStripUUID FROM tblStripBoardDayCoverSetStrip c WHERE "
    "c.StripBoardDayUUID = ? AND NOT EXISTS (SELECT 1 FROM tblStrip s WHERE s.StripUUID = "
    "c.StripUUID AND s.DeletedFlag <> 0)");
const FinderText kCoverSetsOfDayWhateverTheirStrip(
    "SELECT StripBoardDayCoverSetStripUUID FROM tblStripBoardDayCoverSetStrip WHERE "
    "StripBoardDayUUID = ?");
// The board is matched through the day's row, and that same join drops the days that are deleted.
const FinderText kCoverSetStripsOfBoardDays(
    "SELECT c.StripBoardDayUUID, c.StripUUID FROM tblStripBoardDayCoverSetStrip c JOIN "
    "tblStripBoardDay d ON d.StripBoardDayUUID = c.StripBoardDayUUID WHERE d.StripBoardUUID = ? "
    "AND d.DeletedFlag = 0 AND c.DeletedFlag = 0");
const FinderText kCountStripInCoverSets(
    "SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE StripBoardDayUUID = ? AND "
    "StripUUID = ? AND DeletedFlag = 0");
const FinderText kMaxCoverSetSortOrder(
    "SELECT MAX(SortOrder) FROM tblStripBoardDayCoverSetStrip WHERE StripBoardDayUUID = ?");

// Call this right after the failed prepare, because SQLite keeps the error text of the latest call
// on a connection. The logged name is the same for each query that fails here.
void logCoverSetQueryFailure(Production& production) {
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error retainStripBoardDayCoverSetStrips:'%1'")
               .arg(sqliteMessage(production.database()));
}

// The first column of the query's row; nothing when it can't be prepared, which is logged as the
// finders of this table log it.
std::optional<qint64> coverSetCount(Production& production, const FinderText& finder,
                                    const QStringList& values) {
    Statement statement(production.database(), finder.sql());
    if (!statement.isPrepared()) {
        logCoverSetQueryFailure(production);
        return std::nullopt;
    }
    // SQLite numbers its parameters from 1, so values[0] goes to the first question mark; the list
    // has to follow the order of the placeholders.
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    // Nothing is returned just for a failed prepare; a step that gives no row counts as 0 and is
    // not logged.
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

}  // namespace

void retainStripBoardDayCoverSetStripsForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayCoverSetStrip>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list,
                  Query(kStripBoardDayCoverSetStripCoverSetsOfDay, {stripBoardDayUUID}));
}

void retainStripBoardDayCoverSetStripsOfAnyStripForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayCoverSetStrip>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCoverSetsOfDayWhateverTheirStrip, {stripBoardDayUUID}));
}

QHash<QString, QSet<QString>> coverSetStripUUIDsByDayForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    QHash<QString, QSet<QString>> byDay;
    Statement statement(production.database(), kCoverSetStripsOfBoardDays.sql());
    if (!statement.isPrepared()) {
        logCoverSetQueryFailure(production);
        return byDay;
    }
    statement.bindText(1, stripBoardUUID);
    while (statement.step() == SQLITE_ROW) {
        // The first row of a day creates its set, so a day without cover sets has no entry at all
        // and a lookup has to treat a missing key as an empty set.
        byDay[statement.columnText(0)].insert(statement.columnText(1));
    }
    return byDay;
}

bool stripUUIDIsInCoverSetsForStripBoardDayUUID(Production& production, const QString& stripUUID,
                                                const QString& stripBoardDayUUID) {
    // The day comes first here, as in the SQL, although the function takes the strip first.
    return coverSetCount(production, kCountStripInCoverSets, {stripBoardDayUUID, stripUUID})
               .value_or(0) > 0;
}

qint64 maxCoverSetsSortOrderForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID) {
    // MAX over no rows still gives one row, holding NULL, which SQLite reads as the integer 0.
    return coverSetCount(production, kMaxCoverSetSortOrder, {stripBoardDayUUID}).value_or(0);
}

void copyStripBoardDayCoverSetStrip(StripBoardDayCoverSetStrip& target,
                                    const StripBoardDayCoverSetStrip& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setStripUUID(source.stripUUID());
    target.setSortOrder(source.sortOrder());
}

int sortStripBoardDayCoverSetStripsBySortOrder(const StripBoardDayCoverSetStrip& receiver,
                                               const StripBoardDayCoverSetStrip& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

void sortCoverSetListBySortOrder(RecordList<StripBoardDayCoverSetStrip>& list) {
    // Asks just whether the later row belongs before the earlier one. Two rows with SortOrder 3
    // compare as +1 both ways, so the answer is no and neither is put ahead of the other.
    mergeSort(list, [](const auto& later, const auto& earlier) {
        return sortStripBoardDayCoverSetStripsBySortOrder(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
