// What call sheets print of the characters an actor plays on one shoot day: their names, their
// numbers and the lowest number, taken from the day's characters with an actor in number order;
// and the day's strips that hold them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QString>

namespace kestrin {

// The names of the actor's characters on the day in number order, joined by "," (no blank);
// empty when none.
QString charactersForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                               const QString& stripBoardDayUUID);
// The same text.
QString characterNamesForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                                   const QString& stripBoardDayUUID);
// Their numbers joined by ","; when the actor plays none on the day, the number of the first
// character (table order) the actor plays anywhere; empty when the actor plays none.
QString characterNumbersForActorForStripBoardDayUUID(Production& production,
                                                     const QString& actorUUID,
                                                     const QString& stripBoardDayUUID);
// The number of the actor's first character on the day in number order; empty when none.
QString lowestCharacterNumberForActorForStripBoardDayUUID(Production& production,
                                                          const QString& actorUUID,
                                                          const QString& stripBoardDayUUID);

// The titles of the day's strips that hold any character of the actor, in the day's running
// order, joined by "," (no blank): a strip placed twice is named twice, one holding two of the
// actor's characters once per placement.
QString stripsForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                           const QString& stripBoardDayUUID);

// The same texts for any number of actors on one shoot day: the day's characters are read and
// sorted once, when made, and held until it goes.
class DayCharacterTexts {
public:
    DayCharacterTexts(Production& production, const QString& stripBoardDayUUID);

    QString namesForActorUUID(const QString& actorUUID) const;
    QString numbersForActorUUID(const QString& actorUUID) const;
    QString lowestNumberForActorUUID(const QString& actorUUID) const;
    // The day's characters with an actor, in number order.
    const RecordList<Character>& charactersInNumberOrder() const { return m_onDay.list(); }

private:
    RecordList<Character> charactersOf(const QString& actorUUID) const;

    Production& m_production;
    RetainedRecords<Character> m_onDay;
};

}  // namespace kestrin
