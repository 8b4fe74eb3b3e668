/*
 * Builds the rows of a strip board in a real production file, and reads some of them back for a
 * test to check. The building methods hand a key and a setter function to add, and rows refer to
 * each other by the keys the test chose: a placement names its day and its strip, a crew row its
 * board, strip department and participant. No building method here looks up the keys it is given.
 * The reading methods query the file directly, so they show what was stored and not what a record
 * holds in memory.
 */
#include "board_fixture.h"

#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
// constructor.
BoardFixture::BoardFixture() {
    EXPECT_TRUE(file.isOpen());
}

// The key also serves as the title, so a test can find a board by either.
StripBoardPtr BoardFixture::board(const QString& key, const QString& unitUUID,
                                  const QString& phaseUUID, qint64 activeFlag) {
    return add<StripBoard>(key, [&](StripBoard& board) {
        board.setProductionUUID(production().productionUUID());
        board.setTitle(key);
        board.setUnitUUID(unitUUID);
        board.setPhaseUUID(phaseUUID);
        board.setActiveFlag(activeFlag);
    });
}

StripBoardDayPtr BoardFixture::day(const QString& key, const QString& stripBoardUUID,
                                   qint64 phaseDayNumber, qint64 accountingDayNumber,
                                   qint64 nonShootingDayFlag) {
    return add<StripBoardDay>(key, [&](StripBoardDay& day) {
        day.setStripBoardUUID(stripBoardUUID);
        day.setPhaseDayNumber(phaseDayNumber);
        day.setAccountingDayNumber(accountingDayNumber);
        day.setNonShootingDayFlag(nonShootingDayFlag);
    });
}

// The strip type is fixed at 1; a test that needs another type cannot get it from here.
void BoardFixture::strip(const QString& key, const QString& title, const QString& locationUUID,
                         const QString& phaseUUID) {
    add<Strip>(key, [&](Strip& strip) {
        strip.setTitle(title);
        strip.setLocationUUID(locationUUID);
        strip.setPhaseUUID(phaseUUID);
        strip.setStripType(1);
    });
}

StripBoardDayStripPtr BoardFixture::placement(const QString& key, const QString& dayUUID,
                                              const QString& stripUUID, qint64 sortOrder,
                                              const QString& calendarAppID) {
    return add<StripBoardDayStrip>(key, [&](StripBoardDayStrip& placement) {
        placement.setStripBoardDayUUID(dayUUID);
        placement.setStripUUID(stripUUID);
        placement.setSortOrder(sortOrder);
        placement.setCalendarAppID(calendarAppID);
    });
}

// Lists the day's placements that are not deleted, each as strip:order, with an e added when it
// lies after the end-of-day banner. Strips a and b at orders 0 and 1, and c at order 0 after the
// banner, give a:0, b:1, c:0e. Strip keys must not contain a comma, since the list is split at
// commas.
QStringList BoardFixture::placedOnDay(const QString& dayUUID) {
    const QString placed = file.queryText(
        "SELECT GROUP_CONCAT(placed, ',') FROM (SELECT StripUUID || ':' || SortOrder || "
        "CASE WHEN AfterEndOfDayBannerFlag = 1 THEN 'e' ELSE '' END AS placed FROM "
        "tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND DeletedFlag = 0 ORDER BY "
        "AfterEndOfDayBannerFlag, SortOrder)",
        {dayUUID});
    // Splitting an empty text would give a list with one empty entry, not an empty list.
    return placed.isEmpty() ? QStringList{} : placed.split(QLatin1Char(','));
}

void BoardFixture::participant(const QString& key, const QString& firstName,
                               const QString& lastName, qint64 fileOwnerFlag) {
    add<Participant>(key, [&](Participant& participant) {
        participant.setProductionUUID(production().productionUUID());
        participant.setFirstName(firstName);
        participant.setLastName(lastName);
        participant.setFileOwnerFlag(fileOwnerFlag);
    });
}

void BoardFixture::stripDepartment(const QString& key, const QString& stripUUID,
                                   const QString& departmentUUID) {
    add<StripDepartment>(key, [&](StripDepartment& department) {
        department.setStripUUID(stripUUID);
        department.setDepartmentUUID(departmentUUID);
    });
}

void BoardFixture::crewRow(const QString& key, const QString& stripBoardUUID,
                           const QString& stripDepartmentUUID, const QString& participantUUID) {
    add<StripBoardStripDepartmentParticipant>(key, [&](StripBoardStripDepartmentParticipant& row) {
        row.setStripBoardUUID(stripBoardUUID);
        row.setStripDepartmentUUID(stripDepartmentUUID);
        row.setParticipantUUID(participantUUID);
    });
}

// Placeholders can stand only for values, so the table and column names are joined into the SQL
// while the key is bound. Deleted rows are not filtered out, as their flag is what is asked for.
qint64 BoardFixture::deletedFlag(const char* table, const char* keyColumn, const QString& key) {
    const QByteArray sql =
        QByteArray("SELECT DeletedFlag FROM ") + table + " WHERE " + keyColumn + " = ?";
    return file.queryInteger(sql.constData(), {key});
}

}  // namespace tarvo::test
