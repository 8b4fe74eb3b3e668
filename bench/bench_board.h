// The shooting calendar, stripboard and shoot days a board benchmark's production starts from,
// written through the records; each benchmark adds its own strips, cast and crew on top. A value
// left empty (or zero) is not set, so the record keeps its default.

#pragma once

#include "bench_production.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace tarvo::bench {

// Writes a new record and gives its key.
template <class R>
QString insertRecord(kestrin::Production& production, R& record) {
    requireWritten(record.insertIntoDatabase(production, true));
    return record.key();
}

// Runs one prepared insert with its values bound in order (see kestrin::bindValues).
inline void insertRow(kestrin::Statement& statement, const QVariantList& values) {
    kestrin::bindValues(statement, values);
    statement.step();
    statement.reset();
}

struct ShootingCalendar {
    QString phaseUUID;  // the production phase
    QString calendarUUID;
    QString calendarPhaseUUID;
};

// A calendar with its production-phase span from `startDate` (stored text form, MM/dd/yyyy).
inline ShootingCalendar insertShootingCalendar(kestrin::Production& production,
                                               const QString& startDate, qint64 durationDays = 0,
                                               const QString& title = QString(),
                                               bool active = false) {
    ShootingCalendar made;
    made.phaseUUID = kestrin::phaseUUIDForProductionPhase(production);
    kestrin::Calendar calendar;
    if (!title.isEmpty()) {
        calendar.setTitle(title);
    }
    if (active) {
        calendar.setActiveFlag(1);
    }
    made.calendarUUID = insertRecord(production, calendar);
    kestrin::CalendarPhase calendarPhase;
    calendarPhase.setCalendarUUID(made.calendarUUID);
    calendarPhase.setPhaseUUID(made.phaseUUID);
    calendarPhase.setStartDate(startDate);
    if (durationDays > 0) {
        calendarPhase.setDurationDays(durationDays);
    }
    made.calendarPhaseUUID = insertRecord(production, calendarPhase);
    return made;
}

// The main unit's main working period of a calendar phase, on its default weekdays; an empty
// `toDate` leaves it open.
inline kestrin::UnitCalendarPtr insertMainUnitCalendar(kestrin::Production& production,
                                                       const QString& calendarPhaseUUID,
                                                       const QString& fromDate,
                                                       const QString& toDate) {
    kestrin::UnitCalendarPtr period = std::make_shared<kestrin::UnitCalendar>();
    period->setUnitUUID(kestrin::mainUnitUUID(production));
    period->setCalendarPhaseUUID(calendarPhaseUUID);
    period->setFromDate(fromDate);
    if (!toDate.isEmpty()) {
        period->setToDate(toDate);
    }
    period->setMainUnitCalendarFlag(1);
    requireWritten(period->insertIntoDatabase(production, true));
    return period;
}

// `count` blocked dates of a unit calendar, `everyDays` apart from `first`.
inline void insertBlockedDates(kestrin::Production& production, const QString& unitCalendarUUID,
                               const QDate& first, int count, int everyDays) {
    for (int index = 0; index < count; ++index) {
        kestrin::CalendarDateBlocked blocked;
        blocked.setUnitCalendarUUID(unitCalendarUUID);
        blocked.setBlockedDate(first.addDays(qint64(index) * everyDays).toString(u"MM/dd/yyyy"));
        requireWritten(blocked.insertIntoDatabase(production, true));
    }
}

// A stripboard of the main unit.
inline kestrin::StripBoardPtr insertStripBoard(kestrin::Production& production,
                                               const QString& title, const QString& phaseUUID,
                                               const QString& calendarUUID, bool active) {
    auto board = std::make_shared<kestrin::StripBoard>();
    if (!title.isEmpty()) {
        board->setTitle(title);
    }
    board->setUnitUUID(kestrin::mainUnitUUID(production));
    if (!phaseUUID.isEmpty()) {
        board->setPhaseUUID(phaseUUID);
    }
    if (!calendarUUID.isEmpty()) {
        board->setCalendarUUID(calendarUUID);
    }
    if (active) {
        board->setActiveFlag(1);
    }
    requireWritten(board->insertIntoDatabase(production, true));
    return board;
}

// The board most benchmarks schedule on: an active stripboard of the main unit on a calendar
// whose production phase starts at `startDate` for `durationDays`, with the main unit's working
// period from `startDate` to `periodEnd`.
struct WorkingBoard {
    ShootingCalendar calendar;
    kestrin::UnitCalendarPtr period;
    QString stripBoardUUID;
};

inline WorkingBoard insertWorkingBoard(kestrin::Production& production, const QString& startDate,
                                       qint64 durationDays, const QString& periodEnd) {
    WorkingBoard board;
    board.calendar = insertShootingCalendar(production, startDate, durationDays);
    board.period =
        insertMainUnitCalendar(production, board.calendar.calendarPhaseUUID, startDate, periodEnd);
    board.stripBoardUUID = insertStripBoard(production, QString(), board.calendar.phaseUUID,
                                            board.calendar.calendarUUID, true)
                               ->key();
    return board;
}

// Shoot days 1 to `count` of a board, with the same accounting-day numbers when asked.
inline QList<kestrin::StripBoardDayPtr> insertShootDays(kestrin::Production& production,
                                                        const QString& stripBoardUUID, int count,
                                                        bool accountingNumbers = false) {
    QList<kestrin::StripBoardDayPtr> days;
    for (int number = 1; number <= count; ++number) {
        auto day = std::make_shared<kestrin::StripBoardDay>();
        day->setStripBoardUUID(stripBoardUUID);
        day->setPhaseDayNumber(number);
        if (accountingNumbers) {
            day->setAccountingDayNumber(number);
        }
        requireWritten(day->insertIntoDatabase(production, true));
        days << day;
    }
    return days;
}

// The cast Day-Out-of-Days benchmarks' strip number `index`: a strip of the type (a travel strip
// carries its department group) placed on the day at `sortOrder`, carrying three characters: a
// leading one (the first ten work often) and two from short stretches of the schedule.
inline QString insertCastStrip(kestrin::Production& production, int index, const QString& dayUUID,
                               qint64 sortOrder, qint64 stripType,
                               const QString& departmentGroupUUID, const QStringList& characters) {
    kestrin::Strip strip;
    strip.setStripType(stripType);
    strip.setDepartmentGroupUUID(departmentGroupUUID);
    requireWritten(strip.insertIntoDatabase(production, true));
    kestrin::StripBoardDayStrip placement;
    placement.setStripBoardDayUUID(dayUUID);
    placement.setStripUUID(strip.key());
    placement.setSortOrder(sortOrder);
    requireWritten(placement.insertIntoDatabase(production, true));
    const qsizetype count = characters.size();
    for (int member = 0; member < 3; ++member) {
        kestrin::StripCharacter row;
        row.setStripUUID(strip.key());
        row.setCharacterUUID(
            characters[member == 0 ? index % 10 : (index / 3 + member * 61) % count]);
        requireWritten(row.insertIntoDatabase(production, true));
    }
    return strip.key();
}

inline QStringList keysOfDays(const QList<kestrin::StripBoardDayPtr>& days) {
    QStringList keys;
    for (const auto& day : days) {
        keys << day->key();
    }
    return keys;
}

}  // namespace tarvo::bench
