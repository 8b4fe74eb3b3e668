/*
 * Fills cast records and inserts them into the production file of the strips fixture, handing back
 * the record or its key for later calls to build on. The keys form a chain: the calendar phase is
 * looked up first, a unit calendar refers to that phase, and a blocked date refers to the unit
 * calendar. The day helpers look a day up by board and phase day number before adding one, so they
 * can be mixed on the same board. Inserts are checked with EXPECT_TRUE, which records a failure
 * but lets the method run on and return.
 */
#include "cast_fixture.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// The base fixture is built first, so its file and calendar key are ready here. Without a unit
// calendar, unitCalendarUUID stays empty, and blockDate would then write a row that names no
// calendar.
CastFixture::CastFixture(bool withUnitCalendar) {
    calendarPhaseUUID = file().queryText(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ?", {calendarUUID});
    if (!withUnitCalendar) {
        return;
    }
    unitCalendarUUID = addWeekdayUnitCalendar(mainUnitUUID, true);
}

// Gives back the new key without storing it. Only the constructor sets unitCalendarUUID, so
// blockDate keeps to the main unit's calendar even after calendars are added for other units.
QString CastFixture::addWeekdayUnitCalendar(const QString& unitUUID, bool mainUnit) {
    UnitCalendar unitCalendar;
    unitCalendar.setUnitUUID(unitUUID);
    unitCalendar.setCalendarPhaseUUID(calendarPhaseUUID);
    unitCalendar.setMondayFlag(1);
    unitCalendar.setTuesdayFlag(1);
    unitCalendar.setWednesdayFlag(1);
    unitCalendar.setThursdayFlag(1);
    unitCalendar.setFridayFlag(1);
    unitCalendar.setMainUnitCalendarFlag(mainUnit ? 1 : 0);
    // Dates are text with the month first, as 12/31/2025 shows. The start is a Monday, so the
    // first date of the calendar is also a working day.
    EXPECT_TRUE(unitCalendar.setFromDate(QStringLiteral("03/03/2025")));
    EXPECT_TRUE(unitCalendar.setToDate(QStringLiteral("12/31/2025")));
    EXPECT_TRUE(unitCalendar.insertIntoDatabase(production(), true));
    return unitCalendar.key();
}

// An empty actorUUID, the default, makes a character that nobody plays. The number is text and
// isn't checked against those already in use.
CharacterPtr CastFixture::addCharacter(const QString& number, const QString& name,
                                       const QString& actorUUID, const QString& episodeUUID) {
    auto character = std::make_shared<Character>();
    character->setCharacterNumber(number);
    character->setCharacterName(name);
    character->setActorUUID(actorUUID);
    character->setEpisodeUUID(episodeUUID);
    character->setProductionUUID(production().productionUUID());
    EXPECT_TRUE(character->insertIntoDatabase(production(), true));
    return character;
}

ActorPtr CastFixture::addActor(const QString& firstName, const QString& lastName) {
    auto actor = newActor();
    actor->setFirstName(firstName);
    actor->setLastName(lastName);
    actor->setActorType(kCastActor);
    EXPECT_TRUE(actor->insertIntoDatabase(production(), true));
    return actor;
}

QString CastFixture::addCharacterToStrip(const QString& characterUUID, const QString& stripUUID) {
    StripCharacter row;
    row.setCharacterUUID(characterUUID);
    row.setStripUUID(stripUUID);
    EXPECT_TRUE(row.insertIntoDatabase(production(), true));
    return row.key();
}

// No existing link is looked for, so each call inserts a row of its own.
QString CastFixture::linkCharacterToScene(const QString& characterUUID, const QString& sceneUUID,
                                          qint64 kind) {
    CharacterInScene link;
    link.setCharacterUUID(characterUUID);
    link.setSceneUUID(sceneUUID);
    link.setCharacterInSceneType(kind);
    EXPECT_TRUE(link.insertIntoDatabase(production(), true));
    return link.key();
}

QString CastFixture::blockDate(const QString& date) {
    CalendarDateBlocked blocked;
    blocked.setUnitCalendarUUID(unitCalendarUUID);
    EXPECT_TRUE(blocked.setBlockedDate(date));
    EXPECT_TRUE(blocked.insertIntoDatabase(production(), true));
    return blocked.key();
}

// Every call adds a new strip, but the day is shared: two calls for day 1 of a board give one day
// with two strips, both titled "Day 1". Tests find these strips by that title, so its form
// matters.
QString CastFixture::scheduleOnDay(const QString& board, qint64 phaseDayNumber,
                                   const QString& characterUUID, qint64 stripType,
                                   const QString& stripTypeUUID) {
    QString day = file().queryText(
        "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
        "PhaseDayNumber = ? AND DeletedFlag = 0",
        {board, QString::number(phaseDayNumber)});
    if (day.isEmpty()) {
        day = addDay(board, phaseDayNumber);
    }
    const auto strip = addStrip(QStringLiteral("Day %1").arg(phaseDayNumber), stripType);
    // The strip type is stored in the department group field. It is set after addStrip has
    // returned the strip, so it needs a save of its own.
    if (!stripTypeUUID.isEmpty()) {
        strip->setDepartmentGroupUUID(stripTypeUUID);
        EXPECT_TRUE(strip->save());
    }
    place(strip->key(), day, 1);
    addCharacterToStrip(characterUUID, strip->key());
    return day;
}

// Entry number - 1 is the day with that phase day number. If only day 2 exists and count is 3,
// days 1 and 3 are added and the list is 1, 2, 3. A count of 0 gives an empty list.
RecordList<StripBoardDay> CastFixture::boardDays(const QString& board, qint64 count) {
    RecordList<StripBoardDay> days;
    for (qint64 number = 1; number <= count; ++number) {
        QString key = file().queryText(
            "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
            "PhaseDayNumber = ? AND DeletedFlag = 0",
            {board, QString::number(number)});
        if (key.isEmpty()) {
            key = addDay(board, number);
        }
        days.push_back(loadRecord<StripBoardDay>(production(), key));
    }
    return days;
}

QString CastFixture::travelStripType() {
    return settingValueForKey(production(), QString::fromLatin1(TRTravelStripType));
}

QString CastFixture::fittingStripType() {
    return settingValueForKey(production(), QString::fromLatin1(TRFittingStripType));
}

qint64 CastFixture::liveRows(const char* table, const char* column, const QString& key) {
    // SQL can't bind table or column names, so they are put into the text, while the key is bound.
    // The table must have a DeletedFlag column.
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND DeletedFlag = 0")
            .arg(QLatin1String(table), QLatin1String(column))
            .toUtf8();
    return count(sql.constData(), {key});
}

}  // namespace tarvo::test
