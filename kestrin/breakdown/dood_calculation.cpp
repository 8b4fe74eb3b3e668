#include "kestrin/breakdown/dood_calculation.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"

#include <functional>

namespace kestrin {

namespace {

struct DoodResults {
    QStringList codes;
    qint64 travelDays = 0;
    qint64 workDays = 0;
    qint64 blockedDays = 0;
    qint64 totalDays = 0;
    QString startDate;
    QString finishDate;
};

// Where one kind of item finds the days it works and the strips that make a day its own.
struct WorkedDaySource {
    // Retains the worked days into the list (any order).
    std::function<void(RecordList<StripBoardDay>&)> retainWorkedDays;
    // Retains the item's strips placed on the day.
    std::function<void(RecordList<Strip>&, const QString& stripBoardDayUUID)> retainStripsOfDay;
};

// The strip types that make a later worked day a travel or a fitting day. An empty setting names
// no strip type, so strips without one never count as travel or fitting.
struct StripTypes {
    QString travel;
    QString fitting;

    bool isTravel(const Strip& strip) const {
        return !travel.isEmpty() && strip.departmentGroupUUID() == travel;
    }
    bool isFitting(const Strip& strip) const {
        return !fitting.isEmpty() && strip.departmentGroupUUID() == fitting;
    }
};

QString codeOfLaterWorkedDay(Production& production, const WorkedDaySource& source,
                             const StripTypes& types, const QString& stripBoardDayUUID) {
    RetainedRecords<Strip> strips(production);
    source.retainStripsOfDay(strips.list(), stripBoardDayUUID);
    bool fitting = false;
    for (const auto& strip : strips) {
        if (types.isTravel(*strip)) {
            return QStringLiteral("TR");
        }
        fitting = fitting || types.isFitting(*strip);
    }
    return fitting ? QStringLiteral("FT") : QStringLiteral("W");
}

// Whether the date is a working weekday of the first unit calendar covering it and a blocked date
// of that calendar.
bool isBlockedWorkingDate(Production& production, const RecordList<UnitCalendar>& unitCalendars,
                          const QDate& date) {
    for (const auto& unitCalendar : unitCalendars) {
        const WorkingDayCalendar::Period period = WorkingDayCalendar::periodOf(*unitCalendar);
        if ((period.from.isValid() && date < period.from) ||
            (period.to.isValid() && period.to < date)) {
            continue;
        }
        return period.worked[static_cast<size_t>(date.dayOfWeek() % 7)] &&
               dateIsBlockedForUnitCalenderUUID(production, stringFromCalendarDay(date),
                                                unitCalendar->key());
    }
    return false;
}

void countCodes(DoodResults& results) {
    for (const QString& code : results.codes) {
        if (code.contains(QLatin1Char('W')) || code == QLatin1String("FT")) {
            ++results.workDays;
        } else if (code == QLatin1String("TR")) {
            ++results.travelDays;
        } else if (code == QLatin1String("H")) {
            ++results.totalDays;  // hold days count in the total only
        } else if (code == QLatin1String("/")) {
            ++results.blockedDays;
        }
    }
    results.totalDays += results.workDays;
}

DoodResults calculate(Production& production, const StripBoard& stripBoard,
                      const RecordList<StripBoardDay>& days, QStringList codes,
                      const WorkedDaySource& source) {
    DoodResults results;
    results.codes = std::move(codes);
    const bool hasCalendar = !stripBoard.calendarUUID().isEmpty();
    const CalendarPhasePtr phase =
        hasCalendar ? getCalendarPhaseForCalendarUUIDForPhaseUUID(
                          production, stripBoard.calendarUUID(), stripBoard.phaseUUID())
                    : nullptr;
    const QString phaseStart = phase ? phase->startDate() : QString();
    RetainedRecords<UnitCalendar> unitCalendars(production);
    if (phase) {
        retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(production, unitCalendars.list(),
                                                           phase->key(), stripBoard.unitUUID());
        sortUnitCalendarListByFromDate(unitCalendars.list());
    }
    RetainedRecords<StripBoardDay> worked(production);
    source.retainWorkedDays(worked.list());
    sortStripBoardDaysByPhaseDayNumber(worked.list());

    auto dateOfDay = [&](qint64 phaseDayNumber) {
        return hasCalendar ? localizedShortDateStringForDays(phaseDayNumber, phaseStart)
                           : QStringLiteral("?");
    };
    if (worked.empty()) {
        // An item the board does not work (the reports' lists can hold one): nothing to code.
        results.startDate = results.finishDate = hasCalendar ? QString() : QStringLiteral("?");
        return results;
    }
    const qint64 first = worked.front()->phaseDayNumber();
    const qint64 last = worked.list().back()->phaseDayNumber();
    const bool oneDay = worked.size() == 1;
    results.startDate = dateOfDay(first);
    results.finishDate = dateOfDay(last);

    const StripTypes types{settingValueForKey(production, QString::fromLatin1(TRTravelStripType)),
                           settingValueForKey(production, QString::fromLatin1(TRFittingStripType))};
    const qsizetype positions = std::min<qsizetype>(results.codes.size(), days.size());
    for (qsizetype position = 0; position < positions; ++position) {
        const qint64 number = days[static_cast<size_t>(position)]->phaseDayNumber();
        if (number == first) {
            // The first worked day starts the item whatever strips it holds.
            results.codes[position] = oneDay ? QStringLiteral("SWF") : QStringLiteral("SW");
            if (oneDay) {
                break;
            }
            continue;
        }
        for (const auto& day : worked) {
            if (day->phaseDayNumber() == number) {
                results.codes[position] =
                    codeOfLaterWorkedDay(production, source, types, day->key());
            }
        }
    }
    if (oneDay) {
        results.workDays = 1;
        results.totalDays = 1;
        return results;
    }

    for (qsizetype position = results.codes.size() - 1; position >= 0; --position) {
        if (!results.codes[position].isEmpty()) {
            results.codes[position] += QLatin1Char('F');
            break;
        }
    }

    const QDate start = calendarDayFromString(phaseStart);
    if (start.isValid()) {
        for (qsizetype position = 0; position < positions; ++position) {
            const qint64 number = days[static_cast<size_t>(position)]->phaseDayNumber();
            if (number < first || number > last ||
                results.codes[position].contains(QLatin1Char('W'))) {
                continue;
            }
            if (isBlockedWorkingDate(production, unitCalendars.list(), start.addDays(number - 1))) {
                results.codes[position] = QStringLiteral("/");
            }
        }
    }
    countCodes(results);
    return results;
}

template <class R>
void calculateInto(Production& production, R& item, const StripBoard& stripBoard,
                   const RecordList<StripBoardDay>& days, const WorkedDaySource& source) {
    DoodResults results = calculate(production, stripBoard, days, item.doodCodes(), source);
    item.setDoodCodes(results.codes);
    item.setTravelDays(results.travelDays);
    item.setWorkDays(results.workDays);
    item.setBlockedDays(results.blockedDays);
    item.setTotalDays(results.totalDays);
    item.setStartDate(results.startDate);
    item.setFinishDate(results.finishDate);
}

using RetainStripsOfItemOnDay = void (*)(Production&, RecordList<Strip>&, const QString& itemUUID,
                                         const QString& stripBoardDayUUID);
using RetainDaysOfItemOnBoard = void (*)(Production&, RecordList<StripBoardDay>&,
                                         const QString& itemUUID, const QString& stripBoardUUID);

// Locations and sets: the listed days on which the item has a placed strip.
WorkedDaySource listedDaySource(Production& production, const RecordList<StripBoardDay>& days,
                                const QString& itemUUID, RetainStripsOfItemOnDay retainStrips) {
    WorkedDaySource source;
    source.retainStripsOfDay = [&production, itemUUID, retainStrips](RecordList<Strip>& strips,
                                                                     const QString& dayUUID) {
        retainStrips(production, strips, itemUUID, dayUUID);
    };
    source.retainWorkedDays = [&production, &days, itemUUID,
                               retainStrips](RecordList<StripBoardDay>& worked) {
        for (const auto& day : days) {
            RetainedRecords<Strip> strips(production);
            retainStrips(production, strips.list(), itemUUID, day->key());
            if (strips.empty() || listContainsUUID(worked, day->key())) {
                continue;
            }
            if (auto held = retainRecordForUUID<StripBoardDay>(production, day->key())) {
                worked.push_back(std::move(held));
            }
        }
    };
    return source;
}

// Elements and special equipment: every day of the board that carries the item.
WorkedDaySource boardDaySource(Production& production, const QString& stripBoardUUID,
                               const QString& itemUUID, RetainDaysOfItemOnBoard retainDays,
                               RetainStripsOfItemOnDay retainStrips) {
    WorkedDaySource source;
    source.retainStripsOfDay = [&production, itemUUID, retainStrips](RecordList<Strip>& strips,
                                                                     const QString& dayUUID) {
        retainStrips(production, strips, itemUUID, dayUUID);
    };
    source.retainWorkedDays = [&production, itemUUID, stripBoardUUID,
                               retainDays](RecordList<StripBoardDay>& worked) {
        retainDays(production, worked, itemUUID, stripBoardUUID);
    };
    return source;
}

}  // namespace

void calculateDOODForStripBoard(Production& production, Location& location,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, location, stripBoard, stripBoardDays,
                  listedDaySource(production, stripBoardDays, location.key(),
                                  retainStripsForLocationUUIDForStripBoardDayUUID));
}

void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, sceneLocation, stripBoard, stripBoardDays,
                  listedDaySource(production, stripBoardDays, sceneLocation.key(),
                                  retainStripsForSceneLocationUUIDForStripBoardDayUUID));
}

void calculateDOODForStripBoard(Production& production, Element& element,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, element, stripBoard, stripBoardDays,
                  boardDaySource(production, stripBoard.key(), element.key(),
                                 retainStripBoardDaysForElementUUIDForStripBoardUUID,
                                 retainStripsForElementUUIDForStripBoardDayUUID));
}

void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, specialEquipment, stripBoard, stripBoardDays,
                  boardDaySource(production, stripBoard.key(), specialEquipment.key(),
                                 retainStripBoardDaysForSpecialEquipmentUUIDForStripBoardUUID,
                                 retainStripsForSpecialEquipmentUUIDForStripBoardDayUUID));
}

}  // namespace kestrin
