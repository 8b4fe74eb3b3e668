// The character texts the printed call sheet shows for each actor of the day (numbers, names,
// lowest number) and each actor's Day-Out-of-Days code, worked out from the day's characters (read
// once for the whole sheet) and one reading of the cast's days on the board rather than readings
// per actor and text, with the same rules as the cast data's own per-actor texts.

#pragma once

#include "kestrin/cast/actor_day_status.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread; made for one print.
class CallSheetCastTexts {
public:
    // The codes are read for the actors of `castActorUUIDs` (those of the sheet's cast rows) alone;
    // the texts come from the day's characters with an actor, in number order.
    CallSheetCastTexts(kestrin::Production& production, const QString& stripBoardDayUUID,
                       const QStringList& castActorUUIDs,
                       const kestrin::RecordList<kestrin::Character>& dayCharactersInNumberOrder);

    // The actor's characters of the day in number order, numbers joined by ","; without one on
    // the day, the number of the actor's first character anywhere; empty without any.
    QString numbers(const QString& actorUUID) const;
    // Their names joined by ",".
    QString names(const QString& actorUUID) const;
    // The actor's Day-Out-of-Days code of the day.
    QString dayOutOfDaysStatus(const QString& actorUUID) const;

private:
    kestrin::Production& m_production;
    // The cast rows' actors, read in one statement and held, so that the codes and the rows find
    // them in the cache.
    kestrin::RetainedRecords<kestrin::Actor> m_actors;
    QHash<QString, kestrin::RecordList<kestrin::Character>> m_onDay;
    kestrin::DayOutOfDaysStatuses m_statuses;
};

}  // namespace tarvo
