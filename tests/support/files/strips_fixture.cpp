/*
 * Lays out a production and then adds rows to it on request, through the records rather than plain
 * SQL. The constructor finds the unit, phase and owner the new file already has, makes the
 * calendar and the two boards, and keeps their keys in public members that the add functions read.
 * Most of those functions insert one row and answer its key, which the next call takes: a scene
 * and a strip are joined by linkScene, and a strip reaches a board through addDay and place.
 */
#include "support/files/strips_fixture.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/department.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// The checks are EXPECT, not ASSERT: ASSERT returns from the function, which a constructor doesn't
// allow. A failed step is thus reported and the steps after it still run.
StripsFixture::StripsFixture() {
    EXPECT_TRUE(m_file.isOpen());
    // The qualified name is needed: inside the class, mainUnitUUID alone means the member, which
    // hides the function.
    mainUnitUUID = kestrin::mainUnitUUID(production());
    productionPhaseUUID =
        m_file.queryText("SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");
    owner = getRecordForUUID<Participant>(
        production(), m_file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE "
                                       "FileOwnerFlag = 1"));
    EXPECT_TRUE(owner);
    // Set before the first insert, so that all rows of the fixture are added with the owner as the
    // current user.
    production().setCurrentUser(owner);

    Calendar calendar;
    calendar.setTitle(QStringLiteral("Shooting"));
    calendar.setActiveFlag(1);
    EXPECT_TRUE(calendar.insertIntoDatabase(production(), true));
    calendarUUID = calendar.key();
    // This is the one phase row the fixture gives the calendar; addWeekdaysUnitCalendar later
    // finds it by the calendar's key.
    CalendarPhase calendarPhase;
    calendarPhase.setCalendarUUID(calendarUUID);
    calendarPhase.setPhaseUUID(productionPhaseUUID);
    EXPECT_TRUE(calendarPhase.setStartDate(QStringLiteral("03/03/2025")));
    calendarPhase.setDurationDays(20);
    EXPECT_TRUE(calendarPhase.insertIntoDatabase(production(), true));

    // Boards come last because addBoard also reads productionPhaseUUID, and both need the
    // calendar's key.
    boardA = addBoard(QStringLiteral("A"), mainUnitUUID, calendarUUID);
    boardB = addBoard(QStringLiteral("B"), mainUnitUUID, calendarUUID);
}

// The scene is marked as the current version but is given no script revision, unlike the rows
// insertScene writes.
QString StripsFixture::addScene(const QString& number, qint64 sortOrder,
                                const QString& sceneLocationUUID) {
    Scene scene;
    scene.setSceneNumber(number);
    scene.setSortOrder(sortOrder);
    scene.setCurrentVersionFlag(1);
    scene.setSceneLocationUUID(sceneLocationUUID);
    EXPECT_TRUE(scene.insertIntoDatabase(production(), true));
    return scene.key();
}

// Answers the record itself, not just its key, so a test can go on working with it.
StripPtr StripsFixture::addStrip(const QString& title, qint64 stripType,
                                 const QString& departmentUUID) {
    auto strip = std::make_shared<Strip>();
    strip->setTitle(title);
    strip->setStripType(stripType);
    strip->setDepartmentUUID(departmentUUID);
    strip->setPhaseUUID(productionPhaseUUID);
    strip->setProductionUUID(production().productionUUID());
    // The constructor only expects an owner, so it may be null here; the strip then gets an empty
    // owner key. After signInAs the strip still belongs to the file owner, because that call
    // leaves this member alone.
    strip->setStripOwnerUUID(owner ? owner->key() : QString());
    EXPECT_TRUE(strip->insertIntoDatabase(production(), true));
    return strip;
}

QString StripsFixture::linkScene(const QString& stripUUID, const QString& sceneUUID,
                                 qint64 sceneSortOrder) {
    StripScene link;
    link.setStripUUID(stripUUID);
    link.setSceneUUID(sceneUUID);
    link.setSceneSortOrder(sceneSortOrder);
    EXPECT_TRUE(link.insertIntoDatabase(production(), true));
    return link.key();
}

QString StripsFixture::addBoard(const QString& title, const QString& unitUUID,
                                const QString& calendar) {
    StripBoard board;
    board.setTitle(title);
    board.setUnitUUID(unitUUID);
    board.setPhaseUUID(productionPhaseUUID);
    board.setCalendarUUID(calendar);
    board.setActiveFlag(1);
    board.setProductionUUID(production().productionUUID());
    EXPECT_TRUE(board.insertIntoDatabase(production(), true));
    return board.key();
}

// The day is given by its number in the phase; no date is set on it.
QString StripsFixture::addDay(const QString& board, qint64 phaseDayNumber) {
    StripBoardDay day;
    day.setStripBoardUUID(board);
    day.setPhaseDayNumber(phaseDayNumber);
    EXPECT_TRUE(day.insertIntoDatabase(production(), true));
    return day.key();
}

// The times are optional, yet both setters are expected to succeed, so a placement without times
// relies on their accepting an empty text.
QString StripsFixture::place(const QString& stripUUID, const QString& dayUUID, qint64 sortOrder,
                             const QString& fromTime, const QString& toTime) {
    StripBoardDayStrip placement;
    placement.setStripUUID(stripUUID);
    placement.setStripBoardDayUUID(dayUUID);
    placement.setSortOrder(sortOrder);
    EXPECT_TRUE(placement.setFromTime(fromTime));
    EXPECT_TRUE(placement.setToTime(toTime));
    EXPECT_TRUE(placement.insertIntoDatabase(production(), true));
    return placement.key();
}

QString StripsFixture::addDepartment(const QString& title, qint64 sortOrder) {
    Department department;
    department.setTitle(title);
    department.setSortOrder(sortOrder);
    EXPECT_TRUE(department.insertIntoDatabase(production(), true));
    return department.key();
}

// Answers the key of the strip's section, not of the department; addCrew takes this key.
QString StripsFixture::addStripDepartment(const QString& stripUUID, const QString& departmentUUID) {
    StripDepartment section;
    section.setStripUUID(stripUUID);
    section.setDepartmentUUID(departmentUUID);
    EXPECT_TRUE(section.insertIntoDatabase(production(), true));
    return section.key();
}

QString StripsFixture::addParticipant(const QString& firstName, const QString& lastName,
                                      const QString& departmentUUID) {
    Participant person;
    person.setFirstName(firstName);
    person.setLastName(lastName);
    person.setDepartmentUUID(departmentUUID);
    EXPECT_TRUE(person.insertIntoDatabase(production(), true));
    return person.key();
}

// The crew row belongs to one board: the same person in the same section of a strip needs another
// row for another board.
QString StripsFixture::addCrew(const QString& board, const QString& stripDepartmentUUID,
                               const QString& participantUUID) {
    StripBoardStripDepartmentParticipant row;
    row.setStripBoardUUID(board);
    row.setStripDepartmentUUID(stripDepartmentUUID);
    row.setParticipantUUID(participantUUID);
    EXPECT_TRUE(row.insertIntoDatabase(production(), true));
    return row.key();
}

QString StripsFixture::addMembership(const QString& participantUUID, const QString& unitUUID,
                                     const QString& departmentUUID, qint64 unitRoleType,
                                     bool addToAllStrips) {
    UnitParticipant membership;
    membership.setParticipantUUID(participantUUID);
    membership.setUnitUUID(unitUUID);
    membership.setDepartmentUUID(departmentUUID);
    membership.setAddToAllStripsFlag(addToAllStrips ? 1 : 0);
    EXPECT_TRUE(membership.insertIntoDatabase(production(), true));
    // The role is a row of its own that points to the membership, so the membership goes in first.
    // The key answered is the membership's, with or without a role.
    if (unitRoleType != 0) {
        UnitParticipantRole role;
        role.setUnitParticipantUUID(membership.key());
        role.setUnitRoleType(unitRoleType);
        EXPECT_TRUE(role.insertIntoDatabase(production(), true));
    }
    return membership.key();
}

QString StripsFixture::addLocation(const QString& name, const QString& address1,
                                   const QString& city) {
    Location location;
    location.setLocationName(name);
    location.setAddress1(address1);
    location.setCity(city);
    EXPECT_TRUE(location.insertIntoDatabase(production(), true));
    return location.key();
}

// Changes only the production's current user; the owner member keeps naming the file owner, so a
// test can sign back in with owner->key().
void StripsFixture::signInAs(const QString& participantUUID) {
    production().setCurrentUser(getRecordForUUID<Participant>(production(), participantUUID));
}

// A fixed date keeps the result the same on whatever day the tests run.
void StripsFixture::publish() {
    EXPECT_TRUE(production().setPublishedDate(QStringLiteral("01/02/2025")));
}

qint64 StripsFixture::deletedCount(const char* table) {
    // A table name can't be bound as a value in SQL, so it is put into the text. The bytes are
    // kept in a variable because constData() points into them until the query is done.
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DeletedFlag = 1").arg(table).toUtf8();
    return m_file.queryInteger(sql.constData());
}

// Runs the SQL as given: a caller who wants live rows only must put that condition into the text.
qint64 StripsFixture::count(const char* sql, const QStringList& values) {
    return m_file.queryInteger(sql, values);
}

// Relies on the calendar having a single phase row, the one the constructor made. With 03/03/2025
// to 03/14/2025, a Monday to a Friday two weeks on, the flags cover ten days.
QString StripsFixture::addWeekdaysUnitCalendar(const QString& fromDate, const QString& toDate) {
    const QString calendarPhase = m_file.queryText(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ?", {calendarUUID});
    return insertRow<UnitCalendar>(
               production(),
               [&](UnitCalendar& calendar) {
                   calendar.setUnitUUID(mainUnitUUID);
                   calendar.setCalendarPhaseUUID(calendarPhase);
                   EXPECT_TRUE(calendar.setFromDate(fromDate));
                   EXPECT_TRUE(calendar.setToDate(toDate));
                   calendar.setMainUnitCalendarFlag(1);
                   // Each entry points to a setter and is called on the record in turn. Saturday
                   // and Sunday are not touched and keep the record's defaults.
                   for (auto weekday :
                        {&UnitCalendar::setMondayFlag, &UnitCalendar::setTuesdayFlag,
                         &UnitCalendar::setWednesdayFlag, &UnitCalendar::setThursdayFlag,
                         &UnitCalendar::setFridayFlag}) {
                       (calendar.*weekday)(1);
                   }
               })
        ->key();
}

}  // namespace tarvo::test
