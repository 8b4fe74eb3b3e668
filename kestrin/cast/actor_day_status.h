// An actor's Day-Out-of-Days code on one shoot day, from the strips of all the characters the
// actor plays on the day's board, the board's calendar and the actor's DropDays; whether an
// actor works on a date's weekday; and the weekday of a date.

#pragma once

#include "kestrin/cast/cast_board_calendar.h"
#include "kestrin/cast/cast_schedule.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/strip_board_day.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kestrin {

// "SWF", "SW", "SWD", "W", "WD", "PW", "WF", "PWF", "TR", "FT", "H", "/" or "". The drop state is
// worked out within the call from the actor's days on the board, so each answer is the one an
// in-order walk from the first shoot day gives, asked alone or in order. The actor record's
// currentlyInDropPeriod is set by an answer that starts a drop ("SWD", "WD") and cleared by one
// that picks up after it ("PW", "PWF"). A negative DropDays counts as 0.
QString dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(Production& production,
                                                           const QString& actorUUID,
                                                           const QString& stripBoardDayUUID);

// The same codes for any number of actors on one shoot day: the day, its board's calendar and the
// cast strip types are read once, when made, and the placements of every actor on the board once,
// at the first code asked for.
class DayOutOfDaysStatuses {
public:
    DayOutOfDaysStatuses(Production& production, const QString& stripBoardDayUUID);
    // The codes of these actors alone, read once, at the first code asked for, without anyone
    // else's placements: every day of the actors with drop days, and of the others only the days
    // their codes on this day depend on; the code of any other actor is read alone.
    DayOutOfDaysStatuses(Production& production, const QString& stripBoardDayUUID,
                         const QStringList& actorUUIDs);
    QString statusForActorUUID(const QString& actorUUID) const;
    // Whether the codes are those of the shoot day (a day that can't be read has none).
    bool isForStripBoardDayUUID(const QString& stripBoardDayUUID) const {
        return m_day && m_day->stripBoardDayUUID() == stripBoardDayUUID;
    }
    // The code from the placements of the actor's characters alone, read for this answer.
    QString statusForActorUUIDReadAlone(const QString& actorUUID) const;

private:
    QString statusFromPlacements(const QString& actorUUID,
                                 const std::vector<CastPlacement>& placements) const;
    QString statusFromDays(const QString& actorUUID, CastDays days) const;
    void readNamedActorsDays() const;

    Production& m_production;
    StripBoardDayPtr m_day;
    CastStripTypes m_types;
    CastBoardCalendar m_calendar;
    mutable std::optional<QHash<QString, std::vector<CastPlacement>>> m_placementsByActor;
    std::optional<QSet<QString>> m_actors;
    mutable std::optional<QHash<QString, CastDays>> m_daysByActor;
    // The named actors' records as that read found them (null for one not found), for their codes.
    mutable QHash<QString, ActorPtr> m_namedActors;
};

// Whether the actor works on the weekday of the date ("MM/dd/yyyy"); true for an empty or
// unreadable date and for an actor that is not found. When not, appends "Not available on" and
// the weekday's name to the message, on a new line when the message has one already.
bool dateIsAvailableForActorUUID(Production& production, const QString& date,
                                 const QString& actorUUID, QString& resultMessage);
// The same for an actor already read (none: true).
bool dateIsAvailableForActor(const Actor* actor, const QString& date, QString& resultMessage);

// The weekday of the date ("MM/dd/yyyy"), 1 Sunday to 7 Saturday; 0 for an empty or unreadable
// text.
int weekdayForDate(const QString& date);

}  // namespace kestrin
