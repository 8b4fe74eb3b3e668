#include "kestrin/cast/actor_day_status.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/cast/cast_board_calendar.h"
#include "kestrin/cast/cast_schedule.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/strip_board.h"

#include <map>

namespace kestrin {

namespace {

// The actor's days on one board and the rules that code them.
class ActorDays {
public:
    ActorDays(CastDays days, const CastBoardCalendar& calendar, qint64 dropDays)
        : m_days(std::move(days)),
          m_calendar(calendar),
          m_dropDays(std::max<qint64>(dropDays, 0)) {}

    bool empty() const { return m_days.empty(); }
    qint64 first() const { return m_days.begin()->first; }
    qint64 last() const { return m_days.rbegin()->first; }
    bool worksOn(qint64 number) const { return m_days.contains(number); }

    // The code of a work day, moving the drop state as that day does.
    QString workDayCode(qint64 number, bool& inDrop) const {
        const CastDayStrips& strips = m_days.at(number);
        const bool isFirst = number == first();
        if (isFirst || number != last()) {
            if (strips.travel && !strips.scene) {
                return QStringLiteral("TR");
            }
            if (strips.fitting && !strips.scene) {
                return QStringLiteral("FT");
            }
        }
        if (isFirst) {
            if (first() == last()) {
                return QStringLiteral("SWF");
            }
            if (m_dropDays > 0 && freeDaysAfter(number) >= m_dropDays) {
                inDrop = true;
                return QStringLiteral("SWD");
            }
            return QStringLiteral("SW");
        }
        if (number == last()) {
            const bool pickUp = inDrop;
            inDrop = false;
            return pickUp ? QStringLiteral("PWF") : QStringLiteral("WF");
        }
        if (m_dropDays == 0) {
            return QStringLiteral("W");
        }
        if (inDrop) {
            inDrop = false;
            return QStringLiteral("PW");
        }
        if (freeDaysAfter(number) >= m_dropDays) {
            inDrop = true;
            return QStringLiteral("WD");
        }
        return QStringLiteral("W");
    }

    // The code of a day between the first and last on which the actor does not work.
    QString freeDayCode(qint64 number, bool inDrop) const {
        const QDate date = m_calendar.dateForPhaseDayNumber(number);
        if (m_calendar.isBlockedOnUnitCalendar(date)) {
            return QStringLiteral("/");
        }
        if (m_calendar.isWorkingWeekday(date)) {
            return inDrop ? QString() : QStringLiteral("H");
        }
        return QString();
    }

private:
    // The days after the work day up to the next one that would be holds outside a drop.
    qint64 freeDaysAfter(qint64 number) const {
        const auto next = m_days.upper_bound(number);
        const qint64 end = next == m_days.end() ? number + 1 : next->first;
        qint64 free = 0;
        for (qint64 day = number + 1; day < end; ++day) {
            const QDate date = m_calendar.dateForPhaseDayNumber(day);
            if (!m_calendar.isBlockedOnUnitCalendar(date) && m_calendar.isWorkingWeekday(date)) {
                ++free;
            }
        }
        return free;
    }

    CastDays m_days;
    const CastBoardCalendar& m_calendar;
    qint64 m_dropDays;
};

// The days that decide the codes of actors without drop days on the day numbered `number`: with
// no drop to carry along, a code asks only whether the actor works on the day (and on what kinds
// of strip), on a day before it and on a day after it. So of the board's days only the day itself
// is read for every actor, then the days before it from the first one on and the days after it
// from the last one back, a walk reading twice as many days at each step, for the actors it has
// not met yet, and ending at the day, once it has met every actor or once it has read
// kWalkedDays days; the actors it has not met by then are looked for on the rest of that side
// through their own placements, each search stopping at the first day it finds (whose kinds of
// strip no code reads, and are left unset). Each actor's days hold the day and the days met on
// each side. None when a read fails.
constexpr qsizetype kWalkedDays = 3;

std::optional<QHash<QString, CastDays>> daysAroundDay(Production& production,
                                                      const QStringList& actorUUIDs,
                                                      const QString& stripBoardUUID, qint64 number,
                                                      const CastStripTypes& types) {
    const std::map<qint64, QStringList> days =
        stripBoardDayUUIDsByNumberForStripBoardUUID(production, stripBoardUUID);
    const auto characters = actorsOfLiveCharactersOfActorUUIDs(production, actorUUIDs);
    if (!characters) {
        return std::nullopt;
    }
    QHash<QString, CastDays> found;
    const auto meet = [&](const QHash<QString, qint64>& numbers, QStringList& unmet) {
        const auto onDays = castDaysByActorForActorUUIDsOnStripBoardDays(
            production, unmet, *characters, numbers, types);
        if (!onDays) {
            return false;
        }
        for (auto met = onDays->cbegin(); met != onDays->cend(); ++met) {
            found[met.key()].insert(met.value().begin(), met.value().end());
            unmet.removeOne(met.key());
        }
        return true;
    };
    const auto walk = [&](auto from, auto to, bool before) {
        QStringList unmet = actorUUIDs;
        qsizetype walked = 0;
        for (qsizetype step = 1; from != to && !unmet.isEmpty() && walked < kWalkedDays;
             step *= 2) {
            QHash<QString, qint64> numbers;
            for (qsizetype count = 0; count < step && from != to; ++count, ++from, ++walked) {
                for (const QString& dayUUID : from->second) {
                    numbers.insert(dayUUID, from->first);
                }
            }
            if (!meet(numbers, unmet)) {
                return false;
            }
        }
        if (from == to || unmet.isEmpty()) {
            return true;
        }
        const auto onSide = castDayOnSideOfDayForActorUUIDsForStripBoardUUID(
            production, unmet, stripBoardUUID, number, before);
        if (!onSide) {
            return false;
        }
        for (auto met = onSide->cbegin(); met != onSide->cend(); ++met) {
            found[met.key()].try_emplace(met.value());
        }
        return true;
    };
    if (const auto day = days.find(number); day != days.end()) {
        QStringList everyone = actorUUIDs;
        QHash<QString, qint64> numbers;
        for (const QString& dayUUID : day->second) {
            numbers.insert(dayUUID, number);
        }
        if (!meet(numbers, everyone)) {
            return std::nullopt;
        }
    }
    if (!walk(days.cbegin(), days.lower_bound(number), true) ||
        !walk(days.crbegin(), std::make_reverse_iterator(days.upper_bound(number)), false)) {
        return std::nullopt;
    }
    return found;
}

}  // namespace

QString dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(Production& production,
                                                           const QString& actorUUID,
                                                           const QString& stripBoardDayUUID) {
    return DayOutOfDaysStatuses(production, stripBoardDayUUID)
        .statusForActorUUIDReadAlone(actorUUID);
}

DayOutOfDaysStatuses::DayOutOfDaysStatuses(Production& production, const QString& stripBoardDayUUID)
    : m_production(production), m_day(getStripBoardDayForUUID(production, stripBoardDayUUID)) {
    if (!m_day) {
        return;
    }
    const auto board = getRecordForUUID<StripBoard>(production, m_day->stripBoardUUID());
    m_types = CastStripTypes::fromSettings(production);
    m_calendar = CastBoardCalendar::forStripBoard(production, board.get());
}

DayOutOfDaysStatuses::DayOutOfDaysStatuses(Production& production, const QString& stripBoardDayUUID,
                                           const QStringList& actorUUIDs)
    : DayOutOfDaysStatuses(production, stripBoardDayUUID) {
    m_actors = QSet<QString>(actorUUIDs.cbegin(), actorUUIDs.cend());
}

QString DayOutOfDaysStatuses::statusForActorUUID(const QString& actorUUID) const {
    if (!m_day) {
        return QString();
    }
    if (m_actors) {
        if (!m_actors->contains(actorUUID)) {
            return statusForActorUUIDReadAlone(actorUUID);
        }
        if (!m_daysByActor) {
            readNamedActorsDays();
        }
        return statusFromDays(actorUUID, m_daysByActor->value(actorUUID));
    }
    if (!m_placementsByActor) {
        m_placementsByActor =
            castPlacementsByActorForStripBoardUUID(m_production, m_day->stripBoardUUID());
    }
    static const std::vector<CastPlacement> kNone;
    const auto found = m_placementsByActor->constFind(actorUUID);
    return statusFromPlacements(actorUUID,
                                found == m_placementsByActor->cend() ? kNone : found.value());
}

void DayOutOfDaysStatuses::readNamedActorsDays() const {
    QHash<QString, CastDays>& days = m_daysByActor.emplace();
    // Actors with drop days need every day of theirs, the others only those around this one.
    QStringList withDrops;
    QStringList withoutDrops;
    for (const QString& actorUUID : *m_actors) {
        const auto actor = getRecordForUUID<Actor>(m_production, actorUUID);
        m_namedActors.insert(actorUUID, actor);
        (actor && actor->dropDays() > 0 ? withDrops : withoutDrops) << actorUUID;
    }
    if (!withDrops.isEmpty()) {
        days = castDaysByActorForActorUUIDsForStripBoardUUID(m_production, withDrops,
                                                             m_day->stripBoardUUID(), m_types);
    }
    if (!withoutDrops.isEmpty()) {
        const auto around = daysAroundDay(m_production, withoutDrops, m_day->stripBoardUUID(),
                                          m_day->phaseDayNumber(), m_types);
        if (!around) {
            days.clear();
            return;
        }
        days.insert(*around);
    }
}

QString DayOutOfDaysStatuses::statusForActorUUIDReadAlone(const QString& actorUUID) const {
    if (!m_day) {
        return QString();
    }
    return statusFromPlacements(actorUUID, castPlacementsForActorUUIDForStripBoardUUID(
                                               m_production, actorUUID, m_day->stripBoardUUID()));
}

QString DayOutOfDaysStatuses::statusFromPlacements(
    const QString& actorUUID, const std::vector<CastPlacement>& placements) const {
    // The strips of every character the actor plays count on their day.
    CastDays days;
    for (const CastPlacement& placement : placements) {
        CastDayStrips& strips = days[placement.phaseDayNumber];
        strips.travel = strips.travel || m_types.isTravel(placement);
        strips.fitting = strips.fitting || m_types.isFitting(placement);
        strips.scene = strips.scene || placement.stripType == 1;
    }
    return statusFromDays(actorUUID, std::move(days));
}

QString DayOutOfDaysStatuses::statusFromDays(const QString& actorUUID, CastDays days) const {
    const auto named = m_namedActors.constFind(actorUUID);
    const ActorPtr actor = named != m_namedActors.cend()
                               ? named.value()
                               : getRecordForUUID<Actor>(m_production, actorUUID);
    const ActorDays actorDays(std::move(days), m_calendar, actor ? actor->dropDays() : 0);
    if (actorDays.empty()) {
        return QString();
    }
    const qint64 number = m_day->phaseDayNumber();
    if (number < actorDays.first() || number > actorDays.last()) {
        return QString();
    }
    // The drop state that the walk from the first shoot day brings to this day.
    bool inDrop = false;
    for (qint64 earlier = actorDays.first(); earlier < number; ++earlier) {
        if (actorDays.worksOn(earlier)) {
            actorDays.workDayCode(earlier, inDrop);
        }
    }
    if (!actorDays.worksOn(number)) {
        return actorDays.freeDayCode(number, inDrop);
    }
    const QString code = actorDays.workDayCode(number, inDrop);
    if (actor && (code.endsWith(u'D') || code.startsWith(u'P'))) {
        actor->setCurrentlyInDropPeriod(inDrop);
    }
    return code;
}

bool dateIsAvailableForActorUUID(Production& production, const QString& date,
                                 const QString& actorUUID, QString& resultMessage) {
    if (date.isEmpty()) {
        return true;
    }
    return dateIsAvailableForActor(getRecordForUUID<Actor>(production, actorUUID).get(), date,
                                   resultMessage);
}

bool dateIsAvailableForActor(const Actor* actor, const QString& date, QString& resultMessage) {
    if (!actor || date.isEmpty()) {
        return true;
    }
    const qint64 flags[] = {actor->sundayFlag(),    actor->mondayFlag(),   actor->tuesdayFlag(),
                            actor->wednesdayFlag(), actor->thursdayFlag(), actor->fridayFlag(),
                            actor->saturdayFlag()};
    const int weekday = weekdayForDate(date);
    if (weekday < 1 || weekday > 7 || flags[weekday - 1] != 0) {
        return true;
    }
    if (!resultMessage.isEmpty()) {
        resultMessage += u'\n';
    }
    resultMessage += QStringLiteral("Not available on %1").arg(localizedWeekdayFromDate(date));
    return false;
}

int weekdayForDate(const QString& date) {
    const QDate day = calendarDayFromString(date);
    return day.isValid() ? day.dayOfWeek() % 7 + 1 : 0;
}

}  // namespace kestrin
