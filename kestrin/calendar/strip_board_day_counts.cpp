/*
 * Works out the figures of one shoot day, such as pages, cast, extras and its place among the days
 * with strips, by binding the day's key to constant queries and letting SQLite do the sums, so no
 * records are loaded. Many of the queries start from the day's strip placements and join the strip
 * or its details. Functions that go through countOf show a failed query as 0, while the others
 * keep the failure apart, to answer with an empty value or to log it.
 */
#include "kestrin/calendar/strip_board_day_counts.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <QStringList>
#include <optional>

namespace kestrin {

namespace {

// SUM over no rows is NULL in SQL, and COALESCE makes it 0 for a day without strips. The sum runs
// over live placements: strips of 5 and 6 eighths give 11.
const FinderText kEighthsOfDay(
    "SELECT COALESCE(SUM(s.StripEighths), 0) FROM tblStripBoardDayStrip ds "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");
// StripType isn't tested, so the minutes of a banner count towards the day as well.
const FinderText kMinutesOfDay(
    "SELECT COALESCE(SUM(s.DurationMinutes), 0) FROM tblStripBoardDayStrip ds "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");
// DISTINCT counts a department once, however many of the day's strips need it. The strip's own
// DeletedFlag isn't consulted: a live placement and a live section decide.
const FinderText kDepartmentsOfDay(
    "SELECT COUNT(DISTINCT sd.DepartmentUUID) FROM tblStripBoardDayStrip ds "
    "JOIN tblStripDepartment sd ON sd.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND sd.DeletedFlag = 0");
// From the day to its strips, their sections and the sections' crew, in that order: left to
// choose, SQLite read every crew booking of the board for each day.
const FinderText kParticipantsOfDay(
    "SELECT COUNT(DISTINCT p.ParticipantUUID) FROM tblStripBoardDay d "
    "CROSS JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "CROSS JOIN tblStripDepartment sd ON sd.StripUUID = ds.StripUUID "
    "CROSS JOIN tblStripBoardStripDepartmentParticipant p "
    "ON p.StripDepartmentUUID = sd.StripDepartmentUUID AND p.StripBoardUUID = d.StripBoardUUID "
    "WHERE d.StripBoardDayUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 "
    "AND sd.DeletedFlag = 0 AND p.DeletedFlag = 0");
// A character who appears in several strips of the day counts once.
const FinderText kCastOfDay(
    "SELECT COUNT(DISTINCT sc.CharacterUUID) FROM tblStripBoardDayStrip ds "
    "JOIN tblStripCharacter sc ON sc.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND sc.DeletedFlag = 0");
// For each extra type the inner query takes the largest quantity that one strip asks for, and the
// outer one adds these up, which treats extras as shared between the day's strips. Two strips
// asking for 10 and 15 of one type and a third asking for 4 of another give 15 + 4 = 19, not 29.
const FinderText kStripBoardDayStripExtrasOfDay(
    "SELECT COALESCE(SUM(largest), 0) FROM (SELECT MAX(se.QuantityRequired) AS largest "
    "FROM tblStripBoardDayStrip ds JOIN tblStripExtra se ON se.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND se.DeletedFlag = 0 "
    "GROUP BY se.ExtraTypeUUID)");
// SAGFlag is bound, so one text serves both groups of actors. DISTINCT keeps an actor booked as
// two extra types on the same day from counting twice.
const FinderText kActorsAsExtrasOfDay(
    "SELECT COUNT(DISTINCT ea.ActorUUID) FROM tblStripBoardDayExtraTypeActor ea "
    "JOIN tblActor a ON a.ActorUUID = ea.ActorUUID "
    "WHERE ea.StripBoardDayUUID = ? AND a.SAGFlag = ? AND ea.DeletedFlag = 0 "
    "AND a.DeletedFlag = 0");
// Counts placements without looking at the strip, whereas the next query joins the strip for its
// type and so also requires it to be live.
const FinderText kAnyStripOfDay(
    "SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kAnyNonBannerStripOfDay(
    "SELECT COUNT(*) FROM tblStripBoardDayStrip ds JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND s.StripType IN (1, 3) AND ds.DeletedFlag = 0 "
    "AND s.DeletedFlag = 0");
// The whole-board form of the query above, with the same type and flag tests, giving each matching
// day once. The day's own DeletedFlag isn't tested, so a deleted day with live strips is among the
// results.
const FinderText kDaysWithNonBannerStripsOfBoard(
    "SELECT DISTINCT ds.StripBoardDayUUID FROM tblStripBoardDay d JOIN tblStripBoardDayStrip ds ON "
    "ds.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE d.StripBoardUUID = ? AND s.StripType IN (1, 3) AND ds.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0");
// The largest need of a single strip, not a total: strips needing 12, 30 and 8 people give 30.
const FinderText kMaxPersonnelOfDay(
    "SELECT COALESCE(MAX(s.PersonnelNeeded), 0) FROM tblStripBoardDayStrip ds "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID = ? AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0");
// Counts joined rows, not people: a participant scheduled in two departments of the day gives two.
// That is enough for its caller, which only asks whether the count is above 0. Statuses 3 and 99
// both qualify here, while the actor query below accepts 3 alone.
const FinderText kSharingParticipantsOfDay(
    "SELECT COUNT(*) FROM tblParticipant p "
    "JOIN tblScheduledParticipant sp ON sp.ParticipantUUID = p.ParticipantUUID "
    "JOIN tblScheduledDepartmentParticipant sdp "
    "ON sdp.ScheduledParticipantUUID = sp.ScheduledParticipantUUID "
    "JOIN tblScheduledDepartment sd ON sd.ScheduledDepartmentUUID = sdp.ScheduledDepartmentUUID "
    "WHERE sd.StripBoardDayUUID = ? AND p.DataSharingStatus IN (3, 99) AND p.DeletedFlag = 0 "
    "AND sp.DeletedFlag = 0 AND sdp.DeletedFlag = 0 AND sd.DeletedFlag = 0");
const FinderText kSharingActorsOfDay(
    "SELECT COUNT(*) FROM tblActor a JOIN tblScheduledActor sa ON sa.ActorUUID = a.ActorUUID "
    "WHERE sa.StripBoardDayUUID = ? AND a.DataSharingStatus = 3 AND sa.DeletedFlag = 0");
// A deleted strip's rows wait for its recovery and don't mark the day.
const FinderText kStripBoardDayCountsCoverSetsOfDay(
    "SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip c WHERE c.StripBoardDayUUID = ? "
    "AND c.DeletedFlag = 0 AND NOT EXISTS (SELECT 1 FROM tblStrip s WHERE s.StripUUID = "
    "c.StripUUID AND s.DeletedFlag <> 0)");
const FinderText kCountCallSheetsOfDay(
    "SELECT COUNT(*) FROM tblCallSheet WHERE StripBoardDayUUID = ?");
// The live days of the day's board that hold a live placement, and the day's place among them by
// phase day number (ties in file order); the place is 0 when the day holds none, and both are 0
// for a deleted day.
const FinderText kPlaceAmongDaysWithStrips(
    "WITH shown AS (SELECT StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, rowid AS position "
    "FROM tblStripBoardDay WHERE StripBoardDayUUID = ? AND DeletedFlag = 0) "
    "SELECT COUNT(*), CASE WHEN SUM(d.StripBoardDayUUID = shown.StripBoardDayUUID) > 0 "
    "THEN SUM(d.PhaseDayNumber < shown.PhaseDayNumber OR (d.PhaseDayNumber = "
    "shown.PhaseDayNumber AND d.rowid <= shown.position)) ELSE 0 END "
    "FROM tblStripBoardDay d JOIN shown ON d.StripBoardUUID = shown.StripBoardUUID "
    "WHERE d.DeletedFlag = 0 AND EXISTS (SELECT 1 FROM tblStripBoardDayStrip ds "
    "WHERE ds.StripBoardDayUUID = d.StripBoardDayUUID AND ds.DeletedFlag = 0)");
// Climbs from the day to its board and on to the board's unit. No DeletedFlag is tested along the
// way, so a deleted day still finds its unit's title.
const FinderText kUnitTitleOfDay(
    "SELECT u.Title FROM tblUnit u JOIN tblStripBoard b ON b.UnitUUID = u.UnitUUID "
    "JOIN tblStripBoardDay d ON d.StripBoardUUID = b.StripBoardUUID "
    "WHERE d.StripBoardDayUUID = ?");

// A failed query becomes 0 without a log entry, so a caller can't tell it from a day that has
// nothing. Use it only where that answer will do; the values go in the order of the question
// marks.
qint64 countOf(Production& production, const FinderText& finder, const QVariantList& values) {
    return integerForQuery(production, finder, values).value_or(0);
}

}  // namespace

// A failed query gives an empty text, while a day without strips still passes its 0 eighths to
// stringWithPages. Falling back to 0 would make the two look alike.
QString pagesForStripsInStripBoardDayUUID(Production& production,
                                          const QString& stripBoardDayUUID) {
    const std::optional<qint64> eighths =
        integerForQuery(production, kEighthsOfDay, {stripBoardDayUUID});
    return eighths ? stringWithPages(*eighths) : QString();
}

QString durationForStripsInStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID) {
    const std::optional<qint64> minutes =
        integerForQuery(production, kMinutesOfDay, {stripBoardDayUUID});
    return minutes ? stringWithHoursMinutes(*minutes) : QString();
}

qint64 totalDepartmensForStripBoardDayUUID(Production& production,
                                           const QString& stripBoardDayUUID) {
    return countOf(production, kDepartmentsOfDay, {stripBoardDayUUID});
}

qint64 totalParticipantsForStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID) {
    return countOf(production, kParticipantsOfDay, {stripBoardDayUUID});
}

qint64 totalCastForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    return countOf(production, kCastOfDay, {stripBoardDayUUID});
}

qint64 totalExtrasForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    return countOf(production, kStripBoardDayStripExtrasOfDay, {stripBoardDayUUID});
}

// The values fill the day first and SAGFlag second. This function binds 1 and the next one 0, so
// an actor with another flag value is in neither total.
qint64 totalSAGActorsForStripBoardDayUUID(Production& production,
                                          const QString& stripBoardDayUUID) {
    return countOf(production, kActorsAsExtrasOfDay, {stripBoardDayUUID, 1});
}

qint64 totalNonSAGActorsForStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID) {
    return countOf(production, kActorsAsExtrasOfDay, {stripBoardDayUUID, 0});
}

bool anyStripsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    return countOf(production, kAnyStripOfDay, {stripBoardDayUUID}) > 0;
}

// A day that holds nothing but banners gives yes in anyStripsForStripBoardDayUUID and no here.
bool anyNonBannerStripsForStripBoardDayUUID(Production& production,
                                            const QString& stripBoardDayUUID) {
    return countOf(production, kAnyNonBannerStripOfDay, {stripBoardDayUUID}) > 0;
}

// One query for the whole board, for callers that would otherwise ask day by day. An empty set can
// mean that no day qualifies or that the query failed.
QSet<QString> stripBoardDayUUIDsWithNonBannerStripsForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    const std::optional<QStringList> days =
        textsForQuery(production, kDaysWithNonBannerStripsOfBoard, {stripBoardUUID});
    return days ? QSet<QString>(days->begin(), days->end()) : QSet<QString>();
}

qint64 maxPersonnelNeededForStripBoardDayUUID(Production& production,
                                              const QString& stripBoardDayUUID) {
    return countOf(production, kMaxPersonnelOfDay, {stripBoardDayUUID});
}

// The actors are queried only when no participant was found, as the test stops at the first yes.
bool anyDataSharingParticipantsOrActorsForStripBoardDayUUID(Production& production,
                                                            const QString& stripBoardDayUUID) {
    return countOf(production, kSharingParticipantsOfDay, {stripBoardDayUUID}) > 0 ||
           countOf(production, kSharingActorsOfDay, {stripBoardDayUUID}) > 0;
}

// Avoids countOf so that a failure can be logged before it is answered with no.
bool hasCoverSetsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kStripBoardDayCountsCoverSetsOfDay, {stripBoardDayUUID});
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error retainStripBoardDayCoverSetStrips:'%1'")
                   .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool anyCallSheetsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    return countOf(production, kCountCallSheetsOfDay, {stripBoardDayUUID}) > 0;
}

// Gives texts such as "3 of 4". If the live days with strips have phase day numbers 1, 2, 4 and 5,
// day 4 has three numbers up to its own and reads "3 of 4"; a live day 3 without strips reads "0
// of 4". A deleted day reads "0 of 0".
QString dayWithStripsOfDaysWithStripsForStripBoardDayUUID(Production& production,
                                                          const QString& stripBoardDayUUID) {
    // Both start at 0 because a failed query is logged but doesn't end the function: if no row was
    // delivered, the text is "0 of 0".
    qint64 position = 0;
    qint64 daysWithStrips = 0;
    if (!forEachRowOfQuery(production, kPlaceAmongDaysWithStrips, {stripBoardDayUUID},
                           [&position, &daysWithStrips](const Statement& row) {
                               // The query gives the total first and the place second, the reverse
                               // of their order in the text.
                               daysWithStrips = row.columnInteger(0);
                               position = row.columnInteger(1);
                           })) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainStripBoardDays:'%1'")
                                                      .arg(sqliteMessage(production.database()));
    }
    return QStringLiteral("%1 of %2").arg(position).arg(daysWithStrips);
}

QString unitTitleForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    const std::optional<QString> title =
        textForQuery(production, kUnitTitleOfDay, {stripBoardDayUUID});
    // Only a missing result is logged as an error; an empty title is returned as it is.
    if (!title) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainStripBoardDays:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return QString();
    }
    return *title;
}

}  // namespace kestrin
