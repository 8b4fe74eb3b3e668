// What call sheets print of the characters an actor plays on one shoot day: their names, their
// numbers and the lowest number, taken from the day's characters with an actor in number order.

#pragma once

#include "kestrin/core/production.h"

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

}  // namespace kestrin
