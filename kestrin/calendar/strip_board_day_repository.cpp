/*
 * Answers which shoot days match a board, unit, strip, character or number by running fixed SQL
 * texts on the production's database. The list finders hand a text and its values to retainDays,
 * which adds the records found to the caller's list. Single days come either from firstDay, which
 * takes the front of a short-lived list, or from a record look-up by key. The rest answer without
 * loading days: sorted row ids, counts, a maximum, and the day keys of all strips at once, joined
 * in memory. In these a failed query gives the same answer as nothing found.
 */
#include "kestrin/calendar/strip_board_day_repository.h"

#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_key.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// Selects just the day's key, as the other day finders do. A deleted day keeps its row and is only
// flagged, so a finder of live days has to test DeletedFlag itself.
const FinderText kDaysOfBoard(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND DeletedFlag = 0");
// kDaysOfBoard with the day's number: no index holds it, so the rows come in the same order.
const FinderText kDayNumbersOfBoard(
    "SELECT rowid, PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
    "DeletedFlag = 0");
// The first live day of the board after a day number that has a live placement, in the order
// sorting the board's days (kDaysOfBoard's rows) by their number gives.
const FinderText kNextDayWithStrips(
    "SELECT d.StripBoardDayUUID FROM tblStripBoardDay d WHERE d.StripBoardUUID = ?1 AND "
    "d.DeletedFlag = 0 AND IFNULL(d.PhaseDayNumber, 0) > ?2 AND EXISTS (SELECT 1 FROM "
    "tblStripBoardDayStrip ds WHERE ds.StripBoardDayUUID = d.StripBoardDayUUID AND "
    "ds.DeletedFlag = 0) ORDER BY IFNULL(d.PhaseDayNumber, 0), d.rowid LIMIT 1");
// Tests DeletedFlag again although the row ids were read from live days: a day deleted between the
// two reads is then not found.
const FinderText kDayOfRowID(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE rowid = ? AND DeletedFlag = 0");
// The test above 0 leaves out both 0 and NULL, since a comparison with NULL is not true in SQL.
const FinderText kAccountingDaysOfBoard(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? "
    "AND AccountingDayNumber > 0 AND DeletedFlag = 0");
const FinderText kDaysOfBoardNotInProductionReport(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? "
    "AND StripBoardDayUUID NOT IN (SELECT StripBoardDayUUID FROM tblProductionReportDay "
    "WHERE DeletedFlag = 0)");
// Goes from day to placement to strip to the strip's characters. A character in three strips of
// one day gives three joined rows, and DISTINCT makes them one, so the list gets the day once.
// Each table on the way has its own DeletedFlag test: a day drops out as soon as its last path has
// a deleted link.
const FinderText kDaysOfCharacter(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "WHERE d.StripBoardUUID = ? AND sc.CharacterUUID = ? AND d.DeletedFlag = 0 "
    "AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0");
// The scene joins start from the same strip as the character join, so one strip must have both the
// character and a scene of the episode. A day with the character in one strip and the episode in
// another does not match.
const FinderText kDaysOfCharacterInEpisode(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblStripScene ss ON ss.StripUUID = s.StripUUID "
    "JOIN tblScene sn ON sn.SceneUUID = ss.SceneUUID "
    "JOIN tblScriptRevision r ON r.ScriptRevisionUUID = sn.ScriptRevisionUUID "
    "WHERE d.StripBoardUUID = ? AND sc.CharacterUUID = ? AND r.EpisodeUUID = ? "
    "AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "AND ss.DeletedFlag = 0 AND sn.DeletedFlag = 0 AND r.DeletedFlag = 0");
// Strips name characters, not actors, so the actor is reached through tblCharacter. An actor with
// two characters on the same day still gives that day once.
const FinderText kDaysOfActor(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ? AND c.ActorUUID = ? AND d.DeletedFlag = 0 "
    "AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0");
// Equipment hangs on a department of the strip, which adds one more link that must be live.
// kDaysOfElement follows the same path with elements in the last table.
const FinderText kDaysOfSpecialEquipment(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripDepartment sd ON sd.StripUUID = s.StripUUID "
    "JOIN tblStripDepartmentSpecialEquipment se ON se.StripDepartmentUUID = sd.StripDepartmentUUID "
    "WHERE d.StripBoardUUID = ? AND se.SpecialEquipmentUUID = ? AND d.DeletedFlag = 0 "
    "AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sd.DeletedFlag = 0 AND se.DeletedFlag = 0");
const FinderText kDaysOfElement(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripDepartment sd ON sd.StripUUID = s.StripUUID "
    "JOIN tblStripDepartmentElement se ON se.StripDepartmentUUID = sd.StripDepartmentUUID "
    "WHERE d.StripBoardUUID = ? AND se.ElementUUID = ? AND d.DeletedFlag = 0 "
    "AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sd.DeletedFlag = 0 AND se.DeletedFlag = 0");
// Needs no DISTINCT as long as StripBoardUUID is unique: a day names one board, so the join gives
// it one row.
const FinderText kDaysOfUnit(
    "SELECT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID "
    "WHERE b.UnitUUID = ? AND d.DeletedFlag = 0 AND b.DeletedFlag = 0");
// Must choose the same days as kLiveDaysOfActiveBoards joined with kLivePlacementsInFileOrder. A
// change to the conditions here belongs in those two as well, or the answer for one strip and the
// answer for all strips drift apart.
const FinderText kActiveDaysOfStrip(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "WHERE ds.StripUUID = ? AND b.ActiveFlag = 1 AND d.DeletedFlag = 0 AND b.DeletedFlag = 0 "
    "AND ds.DeletedFlag = 0");
// The retain of one strip's days reads them through the list of their keys, in key order; every
// strip's are put in that order, once each, in memory (a strip has few, and SQLite's DISTINCT and
// sorter over every placement of the file took half of the read).
// The live days of the active boards, then every live placement in the file's order, joined in
// memory by the day's key as stored: a placement looked up through its day's index is fetched
// from the table at about twice the cost of reading the table whole.
const FinderText kLiveDaysOfActiveBoards(
    "SELECT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID "
    "WHERE b.ActiveFlag = 1 AND d.DeletedFlag = 0 AND b.DeletedFlag = 0 AND d.StripBoardDayUUID "
    "IS NOT NULL");
// NOT INDEXED makes SQLite read the table itself instead of going through an index, which is what
// gives the file's order.
const FinderText kLivePlacementsInFileOrder(
    "SELECT StripUUID, StripBoardDayUUID FROM tblStripBoardDayStrip NOT INDEXED WHERE "
    "DeletedFlag = 0 AND StripBoardDayUUID IS NOT NULL");
// DISTINCT covers a strip placed twice on the same day, which has two live placement rows.
const FinderText kDaysOfStripOnBoard(
    "SELECT DISTINCT d.StripBoardDayUUID FROM tblStripBoardDayStrip ds "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "WHERE ds.StripUUID = ? AND d.StripBoardUUID = ? AND ds.DeletedFlag = 0 "
    "AND d.DeletedFlag = 0");
// lastMainUnitStripBoardDay walks the result from its end and relies on this ORDER BY. Days with
// the same PhaseDayNumber, for example on two boards of the unit, come in no fixed order among
// themselves.
const FinderText kDaysOfMainUnit(
    "SELECT d.StripBoardDayUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID "
    "JOIN tblUnit u ON u.UnitUUID = b.UnitUUID "
    "WHERE u.MainUnitFlag = 1 AND d.DeletedFlag = 0 AND b.DeletedFlag = 0 AND u.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber");
const FinderText kAllAccountingDays(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE AccountingDayNumber > 0 "
    "AND DeletedFlag = 0");
// LIMIT 1 without an ORDER BY: for a strip placed on several days of the board, which of them is
// answered is not fixed. kDaysOfStripOnBoard gives them all.
const FinderText kDayOfStripOnBoard(
    "SELECT d.StripBoardDayUUID FROM tblStripBoardDayStrip ds "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "WHERE ds.StripUUID = ? AND d.StripBoardUUID = ? AND ds.DeletedFlag = 0 "
    "AND d.DeletedFlag = 0 LIMIT 1");
// A day whose PhaseDayNumber is NULL is not found by asking for 0, because NULL equals nothing in
// SQL. kNextDayWithStrips differs here: it reads NULL as 0.
const FinderText kDayOfPhaseDayNumber(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? "
    "AND PhaseDayNumber = ? AND DeletedFlag = 0 LIMIT 1");
const FinderText kDayOfAccountingDayNumber(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? "
    "AND AccountingDayNumber = ? AND DeletedFlag = 0 LIMIT 1");
const FinderText kAnyDayOfBoard(
    "SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND DeletedFlag = 0");
// The last placeholder is the key of the day to ignore, so that a day keeping its own title is not
// reported as a clash with itself. Days with AccountingDayNumber 0 or NULL do not take part.
const FinderText kCountOtherDaysWithTitle(
    "SELECT COUNT(*) FROM tblStripBoardDay d "
    "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID "
    "WHERE d.Title = ? AND b.UnitUUID = ? AND d.StripBoardDayUUID <> ? "
    "AND d.AccountingDayNumber <> 0 AND d.DeletedFlag = 0 AND b.DeletedFlag = 0");
// MAX over no rows is NULL; COALESCE turns that into 0.
const FinderText kMaxReportGroup(
    "SELECT COALESCE(MAX(ReportGroup), 0) FROM tblStripBoardDay WHERE DeletedFlag = 0");

// The days with their rows, read in the finder's own statement where it reads the table itself.
void retainDays(Production& production, RecordList<StripBoardDay>& list, const FinderText& finder,
                QVariantList values) {
    retainRecordsFromRows(production, list, finder, std::move(values));
}

// The temporary list gives up its uses when the function returns, so the caller gets a day it does
// not hold. A caller that needs it held has to retain it. Null when no row matches.
StripBoardDayPtr firstDay(Production& production, const FinderText& finder, QVariantList values) {
    RetainedRecords<StripBoardDay> days(production, Query(finder, std::move(values)));
    return days.empty() ? nullptr : days.front();
}

// Call this directly after the failed query: SQLite keeps only the message of the latest call on a
// connection, so another statement in between could replace it.
void logDaysError(Production& production) {
    qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainStripBoardDays:'%1'")
                                                  .arg(sqliteMessage(production.database()));
}

}  // namespace

void retainStripBoardDaysForStripBoardUUID(Production& production, RecordList<StripBoardDay>& list,
                                           const QString& stripBoardUUID) {
    retainDays(production, list, kDaysOfBoard, {stripBoardUUID});
}

std::vector<qint64> stripBoardDayRowIDsByPhaseDayNumberForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    // Pairs of PhaseDayNumber and row id, number first. The columns are read in the opposite order
    // to the SELECT.
    std::vector<std::pair<qint64, qint64>> days;
    if (!forEachRowOfQuery(production, kDayNumbersOfBoard, {stripBoardUUID},
                           [&days](const Statement& row) {
                               days.emplace_back(row.columnInteger(1), row.columnInteger(0));
                           })) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainStripBoardDays:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        // Drops the rows read before the failure, so the caller never gets part of a board.
        return {};
    }
    // Compares the numbers only, and stably. Rows read as (2, id 9), (1, id 4), (2, id 3) give 4,
    // 9, 3; comparing whole pairs would put 3 before 9 and lose the order read.
    std::stable_sort(days.begin(), days.end(), [](const auto& first, const auto& second) {
        return first.first < second.first;
    });
    std::vector<qint64> rowIDs;
    rowIDs.reserve(days.size());
    for (const auto& day : days) {
        rowIDs.push_back(day.second);
    }
    return rowIDs;
}

void retainStripBoardDayForRowID(Production& production, RecordList<StripBoardDay>& list,
                                 qint64 rowID) {
    retainDays(production, list, kDayOfRowID, {rowID});
}

void retainAccountingStripBoardDaysForStripBoardUUID(Production& production,
                                                     RecordList<StripBoardDay>& list,
                                                     const QString& stripBoardUUID) {
    retainDays(production, list, kAccountingDaysOfBoard, {stripBoardUUID});
}

void retainStripBoardDaysNotInProductionReportForStripBoardUUID(Production& production,
                                                                RecordList<StripBoardDay>& list,
                                                                const QString& stripBoardUUID) {
    retainDays(production, list, kDaysOfBoardNotInProductionReport, {stripBoardUUID});
}

void retainStripBoardDaysForCharacterUUIDForStripBoardUUID(Production& production,
                                                           RecordList<StripBoardDay>& list,
                                                           const QString& characterUUID,
                                                           const QString& stripBoardUUID) {
    // The values follow the placeholders in the SQL, board first, not this function's parameters.
    // All of them are strings, so a swap would compile and simply match no day. The actor,
    // equipment and element finders below do the same.
    retainDays(production, list, kDaysOfCharacter, {stripBoardUUID, characterUUID});
}

void retainStripBoardDaysForCharacterUUIDForStripBoardUUIDForEpisodeUUID(
    Production& production, RecordList<StripBoardDay>& list, const QString& characterUUID,
    const QString& stripBoardUUID, const QString& episodeUUID) {
    retainDays(production, list, kDaysOfCharacterInEpisode,
               {stripBoardUUID, characterUUID, episodeUUID});
}

void retainStripBoardDaysForActorUUIDForStripBoardUUID(Production& production,
                                                       RecordList<StripBoardDay>& list,
                                                       const QString& actorUUID,
                                                       const QString& stripBoardUUID) {
    retainDays(production, list, kDaysOfActor, {stripBoardUUID, actorUUID});
}

void retainStripBoardDaysForSpecialEquipmentUUIDForStripBoardUUID(
    Production& production, RecordList<StripBoardDay>& list, const QString& specialEquipmentUUID,
    const QString& stripBoardUUID) {
    retainDays(production, list, kDaysOfSpecialEquipment, {stripBoardUUID, specialEquipmentUUID});
}

void retainStripBoardDaysForElementUUIDForStripBoardUUID(Production& production,
                                                         RecordList<StripBoardDay>& list,
                                                         const QString& elementUUID,
                                                         const QString& stripBoardUUID) {
    retainDays(production, list, kDaysOfElement, {stripBoardUUID, elementUUID});
}

void retainStripBoardDaysForUnitUUID(Production& production, RecordList<StripBoardDay>& list,
                                     const QString& unitUUID) {
    retainDays(production, list, kDaysOfUnit, {unitUUID});
}

void retainActiveStripBoardDaysForStripUUID(Production& production, RecordList<StripBoardDay>& list,
                                            const QString& stripUUID) {
    retainDays(production, list, kActiveDaysOfStrip, {stripUUID});
}

QHash<QString, QStringList> activeStripBoardDayUUIDsOfStrips(Production& production) {
    QHash<QString, QStringList> days;
    // Holds the key bytes that the StoredKey entries of textOfDay refer to. It is declared first
    // so that it is destroyed last.
    StoredKeyBytes keyBytes;
    // QString shares its data between copies, so a day with forty strips has its key text in
    // memory once, not forty times.
    QHash<StoredKey, QString> textOfDay;  // one text each
    const bool read =
        forEachRowOfQuery(production, kLiveDaysOfActiveBoards, {},
                          [&](const Statement& row) {
                              textOfDay.insert(keyBytes.keep(row.columnUtf8(0)), row.columnText(0));
                          }) &&
        (textOfDay.isEmpty() ||
         forEachRowOfQuery(production, kLivePlacementsInFileOrder, {}, [&](const Statement& row) {
             // Looks up with a view of the row's own bytes, so no string is built for placements
             // on other boards' days. The view is used only while this row is current.
             const auto day = textOfDay.constFind(StoredKey::viewOf(row.columnUtf8(1)));
             if (day != textOfDay.cend()) {
                 // The entry is created here, after the day was found, which is why a strip
                 // without an active day has none. The second query runs only if the first
                 // succeeded and found days.
                 days[row.columnText(0)].append(*day);
             }
         }));
    if (!read) {
        logDaysError(production);
        // A failure halfway leaves some strips with part of their days, so everything is thrown
        // away.
        days.clear();
    }
    for (QStringList& keys : days) {
        if (keys.size() > 1) {
            // Placements come in file order and may repeat a day. Keys B, A, B sort to A, B, B,
            // and unique then leaves A, B; it removes only neighbours, so the sort has to come
            // first.
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        }
    }
    return days;
}

void retainStripBoardDaysForStripUUIDForStripBoardUUID(Production& production,
                                                       RecordList<StripBoardDay>& list,
                                                       const QString& stripUUID,
                                                       const QString& stripBoardUUID) {
    // Here the strip's placeholder comes first in the SQL, the reverse of the character, actor,
    // equipment and element finders.
    retainDays(production, list, kDaysOfStripOnBoard, {stripUUID, stripBoardUUID});
}

void retainStripBoardDaysForMainUnit(Production& production, RecordList<StripBoardDay>& list) {
    retainDays(production, list, kDaysOfMainUnit, {});
}

void retainAllAccountingStripBoardDays(Production& production, RecordList<StripBoardDay>& list) {
    retainDays(production, list, kAllAccountingDays, {});
}

StripBoardDayPtr getStripBoardDayForUUID(Production& production, const QString& stripBoardDayUUID) {
    return getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
}

StripBoardDayPtr getStripBoardDayForStripBoardUUIDForStripUUID(Production& production,
                                                               const QString& stripBoardUUID,
                                                               const QString& stripUUID) {
    // The finder wants the strip first, while this function takes the board first.
    return firstDay(production, kDayOfStripOnBoard, {stripUUID, stripBoardUUID});
}

StripBoardDayPtr getStripBoardDayForStripBoardUUIDForPhaseDayNumber(Production& production,
                                                                    const QString& stripBoardUUID,
                                                                    qint64 phaseDayNumber) {
    return firstDay(production, kDayOfPhaseDayNumber, {stripBoardUUID, phaseDayNumber});
}

StripBoardDayPtr getStripBoardDayForStripBoardUUIDForAccountingDayNumber(
    Production& production, const QString& stripBoardUUID, qint64 accountingDayNumber) {
    return firstDay(production, kDayOfAccountingDayNumber, {stripBoardUUID, accountingDayNumber});
}

StripBoardDayPtr nextStripBoardDayWithStripsAfterStripBoardDay(Production& production,
                                                               const StripBoardDay& day) {
    // The next number must be strictly greater, so other days sharing this day's number are passed
    // over. From day 5, with day 6 empty and day 8 holding strips, the answer is day 8. The day
    // passed in need not hold strips itself.
    const std::optional<QString> next =
        textForQuery(production, kNextDayWithStrips, {day.stripBoardUUID(), day.phaseDayNumber()});
    if (!next) {
        logDaysError(production);
        return nullptr;
    }
    return getRecordForUUID<StripBoardDay>(production, *next);
}

StripBoardDayPtr lastMainUnitStripBoardDay(Production& production) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForMainUnit(production, days.list());
    // The list ascends by PhaseDayNumber, so the first hit from the end is the latest. With day 10
    // as accounting day 9 and day 11 as 0, day 11 is skipped and day 10 answered.
    for (auto day = days.list().rbegin(); day != days.list().rend(); ++day) {
        if ((*day)->accountingDayNumber() > 0) {
            return *day;
        }
    }
    return nullptr;
}

bool anyStripBoardDaysForStripBoardUUID(Production& production, const QString& stripBoardUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kAnyDayOfBoard, {stripBoardUUID});
    if (!count) {
        logDaysError(production);
        // A failed query also answers false, so false alone does not prove that the board is
        // empty.
        return false;
    }
    return *count > 0;
}

bool titleExistsForUnitUUIDIgnoreStripBoardDayUUID(Production& production, const QString& title,
                                                   const QString& unitUUID,
                                                   const QString& ignoredStripBoardDayUUID) {
    const std::optional<qint64> count = integerForQuery(
        production, kCountOtherDaysWithTitle, {title, unitUUID, ignoredStripBoardDayUUID});
    if (!count) {
        logDaysError(production);
        // On a failed query the title counts as free.
        return false;
    }
    return *count > 0;
}

qint64 maxReportGroup(Production& production) {
    // A failed query gives 0, like a production without groups, and unlike the other look-ups here
    // it is not logged.
    return integerForQuery(production, kMaxReportGroup, {}).value_or(0);
}

}  // namespace kestrin
