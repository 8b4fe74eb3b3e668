// A production file laid out for the cast tests: the strips fixture (main unit, production phase,
// a calendar whose phase starts on Monday 03/03/2025, boards A and B) with a Monday-to-Friday unit
// calendar of the main unit, plus characters, actors, strip rows and blocked dates added through
// the records.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip_board_day.h"
#include "support/files/strips_fixture.h"

#include <QString>

namespace tarvo::test {

class CastFixture : public StripsFixture {
public:
    // With a unit calendar of the main unit for the whole phase, Monday to Friday.
    explicit CastFixture(bool withUnitCalendar = true);

    QString calendarPhaseUUID;
    QString unitCalendarUUID;

    // A unit calendar of the unit for the whole phase, Monday to Friday.
    QString addWeekdayUnitCalendar(const QString& unitUUID, bool mainUnit);
    kestrin::CharacterPtr addCharacter(const QString& number, const QString& name,
                                       const QString& actorUUID = QString(),
                                       const QString& episodeUUID = QString());
    kestrin::ActorPtr addActor(const QString& firstName, const QString& lastName);
    QString addCharacterToStrip(const QString& characterUUID, const QString& stripUUID);
    QString linkCharacterToScene(const QString& characterUUID, const QString& sceneUUID,
                                 qint64 kind = 1);
    QString blockDate(const QString& date);
    // A day of the board with a strip of the kind (1 scene, 3 non-scene with the strip type)
    // carrying the character; gives the day's key.
    QString scheduleOnDay(const QString& board, qint64 phaseDayNumber, const QString& characterUUID,
                          qint64 stripType = 1, const QString& stripTypeUUID = QString());
    // The board's days 1 to count, made where missing; in phase-day order.
    kestrin::RecordList<kestrin::StripBoardDay> boardDays(const QString& board, qint64 count);

    QString travelStripType();
    QString fittingStripType();

    // The live rows of a table whose column names the key.
    qint64 liveRows(const char* table, const char* column, const QString& key);
};

}  // namespace tarvo::test
