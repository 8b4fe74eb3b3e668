#include "kestrin/strips/strip_schedule_dates.h"

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_key.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_crew_names.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_sections_in_order.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// One placement with what the dates need of its day.
struct PlacedDay {
    StripBoardDayPtr day;
    QDate date;            // invalid when the day's board gives it none
    qint64 sortOrder = 0;  // the placement's
};

// Each day's record and date and each board's approval, read once for many placements.
class DayReads {
public:
    explicit DayReads(Production& production) : m_production(production), m_heldDays(production) {}

    PlacedDay placedOn(const QString& dayUUID, qint64 sortOrder) {
        auto found = m_days.find(dayUUID);
        if (found == m_days.end()) {
            // As getStripBoardDayForUUID answers it, the day read from the file held while the
            // reads last: reading its date then finds it in the cache.
            PlacedDay placed{recordForUUID<StripBoardDay>(m_production, dayUUID), QDate()};
            if (!placed.day && !dayUUID.isEmpty()) {
                placed.day = retainRecordForUUID<StripBoardDay>(m_production, dayUUID);
                if (placed.day) {
                    m_heldDays.list().push_back(placed.day);
                }
            }
            if (placed.day) {
                placed.date = dateForStripBoardDayUUID(m_production, placed.day->key());
            }
            found = m_days.insert(dayUUID, placed);
        }
        PlacedDay placed = *found;
        placed.sortOrder = sortOrder;
        return placed;
    }

    // Holds the days of these keys in one read, so that placing a strip on one of them finds it
    // in the cache.
    void holdDays(const QStringList& dayUUIDs) {
        retainRecordsForKeys(m_production, m_heldDays.list(), dayUUIDs);
    }

    // The strip's placements in the order its finder gives them.
    std::vector<PlacedDay> placedDaysOf(const QString& stripUUID) {
        RetainedRecords<StripBoardDayStrip> placements(m_production);
        retainStripBoardDayStripsForStripUUID(m_production, placements.list(), stripUUID);
        std::vector<PlacedDay> days;
        days.reserve(placements.size());
        for (const auto& placement : placements) {
            days.push_back(placedOn(placement->stripBoardDayUUID(), placement->sortOrder()));
        }
        return days;
    }

    bool approved(const PlacedDay& placed) {
        if (!placed.day) {
            return false;
        }
        const QString board = placed.day->stripBoardUUID();
        auto found = m_approvedBoards.find(board);
        if (found == m_approvedBoards.end()) {
            found =
                m_approvedBoards.insert(board, isApprovedForStripBoardUUID(m_production, board));
        }
        return *found;
    }

    // The date's text, made once for all the strips of a day.
    const QString& dateText(const QDate& date) {
        auto found = m_dateTexts.constFind(date);
        if (found == m_dateTexts.cend()) {
            found = m_dateTexts.insert(date, stringFromCalendarDay(date));
        }
        return *found;
    }

private:
    Production& m_production;
    RetainedRecords<StripBoardDay> m_heldDays;
    QHash<QString, PlacedDay> m_days;
    QHash<QString, bool> m_approvedBoards;
    QHash<QDate, QString> m_dateTexts;
};

// Placements in day order, as sortByStripBoardDayOrder gives it: the days' PhaseDayNumber (0
// without a day), then the placements' SortOrder.
void sortInDayOrder(std::vector<PlacedDay>& days) {
    const auto dayNumber = [](const PlacedDay& placed) {
        return placed.day ? placed.day->phaseDayNumber() : 0;
    };
    mergeSort(days, [&dayNumber](const PlacedDay& later, const PlacedDay& earlier) {
        return dayNumber(later) != dayNumber(earlier) ? dayNumber(later) < dayNumber(earlier)
                                                      : later.sortOrder < earlier.sortOrder;
    });
}

// The date text of scheduledDateForStripUUID from the strip's placements.
QString scheduledDateText(std::vector<PlacedDay> placements, DayReads& reads) {
    sortInDayOrder(placements);
    std::optional<QDate> today;  // asked of the clock only when two dates are compared
    std::optional<QDate> candidate;
    int count = 0;
    for (const PlacedDay& placed : placements) {
        if (!reads.approved(placed)) {
            continue;
        }
        ++count;
        if (!placed.date.isValid()) {
            continue;
        }
        const QDate& date = placed.date;
        if (!candidate) {
            candidate = date;
            continue;
        }
        if (!today) {
            today = QDate::currentDate();
        }
        if (date < *today ? *candidate < date : *candidate > date) {
            candidate = date;
        }
    }
    if (!candidate) {
        return QString();
    }
    const QString& text = reads.dateText(*candidate);
    return count >= 2 ? text + QLatin1Char('*') : text;
}

QDateTime dateAtTime(const QDate& date, const QString& time) {
    if (time.isEmpty()) {
        return QDateTime(date, QTime(0, 0));
    }
    const QStringList pieces = time.split(QLatin1Char(':'));
    const int hour = intValue(pieces.value(0));
    const int minute = pieces.size() > 1 ? intValue(pieces.at(1)) : 0;
    return QDateTime(date, QTime(hour, minute));
}

// The characters in character-number order, each text made by `text`, joined by commas.
QString joinedCharacterTexts(RecordList<Character>& characters,
                             const std::function<QString(const Character&)>& text) {
    sortWithComparison(characters, &sortByCharacterNumber);
    QString joined;
    for (const auto& character : characters) {
        joined += joined.isEmpty() ? text(*character) : QStringLiteral(", ") + text(*character);
    }
    return joined;
}

// The strip's characters in character-number order, each text made by `text`.
QString characterTexts(Production& production, const QString& stripUUID,
                       const std::function<QString(const Character&)>& text) {
    RetainedRecords<Character> characters(production);
    {
        RetainedRecords<StripCharacter> links(production);
        retainStripCharactersForStripUUID(production, links.list(), stripUUID);
        for (const auto& link : links) {
            if (!link->characterUUID().isEmpty()) {
                characters.retain(queryForKey(Character::tableDef(), link->characterUUID()));
            }
        }
    }
    return joinedCharacterTexts(characters.list(), text);
}

}  // namespace

QString scheduledDateForStripUUID(Production& production, const QString& stripUUID) {
    DayReads reads(production);
    return scheduledDateText(reads.placedDaysOf(stripUUID), reads);
}

namespace {

// The live placements of the strips named by a JSON array, strip by strip in the order each
// strip's own finder gives its rows.
const FinderText kLivePlacementsOfNamedStrips(
    "SELECT StripUUID, StripBoardDayUUID, SortOrder FROM tblStripBoardDayStrip WHERE DeletedFlag = "
    "0 AND StripUUID IN (SELECT value FROM json_each(?)) ORDER BY StripUUID, rowid");

// The date and first order on approved boards of a strip's placements in its finder's order.
ApprovedSchedule approvedScheduleOf(const std::vector<PlacedDay>& placements, DayReads& reads) {
    ApprovedSchedule schedule;
    bool first = true;
    for (const PlacedDay& placed : placements) {
        if (!reads.approved(placed)) {
            continue;
        }
        if (first) {
            schedule.firstSortOrder = placed.sortOrder;
            first = false;
        }
        if (placed.date.isValid() && (!schedule.latestDate || placed.date > *schedule.latestDate)) {
            schedule.latestDate = placed.date;
        }
    }
    return schedule;
}

}  // namespace

QString scheduledDateForStripUUIDInStripBoardUUID(Production& production, const QString& stripUUID,
                                                  const QString& stripBoardUUID) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!board || board->calendarUUID().isEmpty()) {
        return QString();
    }
    QString text;
    DayReads reads(production);
    for (const PlacedDay& placed : reads.placedDaysOf(stripUUID)) {
        if (placed.day && placed.day->stripBoardUUID() == stripBoardUUID && placed.date.isValid()) {
            text = stringFromCalendarDay(placed.date);
        }
    }
    return text;
}

std::optional<QDate> scheduledDateAsDateForStripUUID(Production& production,
                                                     const QString& stripUUID) {
    return approvedScheduleForStripUUID(production, stripUUID).latestDate;
}

ApprovedSchedule approvedScheduleForStripUUID(Production& production, const QString& stripUUID) {
    DayReads reads(production);
    return approvedScheduleOf(reads.placedDaysOf(stripUUID), reads);
}

namespace {

PlacedStripSchedule placedScheduleOf(std::vector<PlacedDay> placements, DayReads& reads) {
    PlacedStripSchedule schedule;
    schedule.approved = approvedScheduleOf(placements, reads);
    schedule.dateText = scheduledDateText(std::move(placements), reads);
    return schedule;
}

}  // namespace

QHash<QString, PlacedStripSchedule> placedSchedulesForStripUUIDs(Production& production,
                                                                 const QStringList& stripUUIDs) {
    QHash<QString, std::vector<StripDayPlacement>> placements;
    const bool read = forEachRowOfQuery(
        production, kLivePlacementsOfNamedStrips, {repository_detail::jsonArrayOfTexts(stripUUIDs)},
        [&placements](const Statement& row) {
            placements[row.columnText(0)].push_back({row.columnText(1), row.columnInteger(2)});
        });
    if (read) {
        return placedSchedulesOfPlacements(production, stripUUIDs, placements);
    }
    // Each strip's own read when the query failed.
    QHash<QString, PlacedStripSchedule> schedules;
    DayReads reads(production);
    for (const QString& stripUUID : stripUUIDs) {
        schedules.insert(stripUUID, placedScheduleOf(reads.placedDaysOf(stripUUID), reads));
    }
    return schedules;
}

QHash<QString, PlacedStripSchedule> placedSchedulesOfPlacements(
    Production& production, const QStringList& stripUUIDs,
    const QHash<QString, std::vector<StripDayPlacement>>& placements) {
    DayReads reads(production);
    QStringList dayUUIDs;
    QSet<QString> seen;
    for (const auto& placed : placements) {
        for (const StripDayPlacement& placement : placed) {
            if (!placement.stripBoardDayUUID.isEmpty() &&
                !seen.contains(placement.stripBoardDayUUID)) {
                seen.insert(placement.stripBoardDayUUID);
                dayUUIDs.append(placement.stripBoardDayUUID);
            }
        }
    }
    reads.holdDays(dayUUIDs);
    QHash<QString, PlacedStripSchedule> schedules;
    for (const QString& stripUUID : stripUUIDs) {
        std::vector<PlacedDay> days;
        const auto found = placements.constFind(stripUUID);
        if (found != placements.cend()) {
            days.reserve(found->size());
            for (const StripDayPlacement& placement : *found) {
                days.push_back(reads.placedOn(placement.stripBoardDayUUID, placement.sortOrder));
            }
        }
        schedules.insert(stripUUID, days.empty() ? PlacedStripSchedule()
                                                 : placedScheduleOf(std::move(days), reads));
    }
    return schedules;
}

QDateTime scheduledDateTimeAsDateTimeForStripUUID(Production& production,
                                                  const QString& stripUUID) {
    const auto strip = getRecordForUUID<Strip>(production, stripUUID);
    const QDate date =
        scheduledDateAsDateForStripUUID(production, stripUUID).value_or(kUnscheduledDate);
    return dateAtTime(date, strip ? strip->scheduledTime() : QString());
}

QDateTime scheduledEndDateAsDateTimeForStripUUID(Production& production, const QString& stripUUID) {
    const auto strip = getRecordForUUID<Strip>(production, stripUUID);
    const QDate date =
        scheduledDateAsDateForStripUUID(production, stripUUID).value_or(kUnscheduledDate);
    return dateAtTime(date, strip ? strip->scheduledEndTime() : QString());
}

qint64 stripBoardDaySortOrderForApprovedStripBoardForStripUUID(Production& production,
                                                               const QString& stripUUID) {
    return approvedScheduleForStripUUID(production, stripUUID).firstSortOrder;
}

QString markersForStripUUID(Production& production, const QString& stripUUID) {
    QString markers;
    QHash<QString, DepartmentPtr> departments;
    const auto departmentOf = [&](const QString& key) {
        return knownRecord(production, departments, key);
    };
    for (const auto& section : sectionsInDepartmentOrder(production, stripUUID, departmentOf)) {
        if (!anyElementsForStripDepartmentUUID(production, section->key())) {
            continue;
        }
        const auto department = departmentOf(section->departmentUUID());
        if (department && !department->flag().isEmpty()) {
            markers += department->flag() + QStringLiteral(", ");
        }
    }
    // Every comma and space at either end goes, a flag's own included.
    while (!markers.isEmpty() &&
           (markers.back() == QLatin1Char(',') || markers.back() == QLatin1Char(' '))) {
        markers.chop(1);
    }
    while (!markers.isEmpty() &&
           (markers.front() == QLatin1Char(',') || markers.front() == QLatin1Char(' '))) {
        markers.remove(0, 1);
    }
    return markers;
}

QString characterNumbersInStripUUID(Production& production, const QString& stripUUID) {
    return characterTexts(production, stripUUID,
                          [](const Character& character) { return character.characterNumber(); });
}

QString characterNumbersNamesInStripUUID(Production& production, const QString& stripUUID) {
    return characterTexts(production, stripUUID, [](const Character& character) {
        return characterNumberName(character);
    });
}

QString extraTypesInStripUUID(Production& production, const QString& stripUUID) {
    RetainedRecords<StripExtra> extras(production);
    retainStripExtrasForStripUUID(production, extras.list(), stripUUID);
    mergeSort(extras.list(), [&](const StripExtraPtr& later, const StripExtraPtr& earlier) {
        return sortByExtraTypeTitle(production, *later, *earlier) < 0;
    });
    std::vector<StripExtraValues> values;
    values.reserve(extras.size());
    for (const auto& extra : extras) {
        const auto type = getRecordForUUID<ExtraType>(production, extra->extraTypeUUID());
        values.push_back(
            {type ? type->title() : QString(), extra->quantityRequired(), extra->notes()});
    }
    return extraTypesText(values);
}

QString extraTypesText(const std::vector<StripExtraValues>& extras) {
    QString text;
    for (const StripExtraValues& extra : extras) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += QStringLiteral("(%1) %2").arg(extra.quantityRequired).arg(extra.extraTypeTitle);
    }
    return text;
}

QString participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(
    Production& production, const QString& stripUUID, const QString& stripBoardUUID) {
    return StripCrewNames(production, stripBoardUUID).forStripUUID(stripUUID);
}

namespace {

// The characters of the strips a board places (its days' and its head's), strip by strip in the
// order each strip's own finder gives its rows.
#define CHARACTERS_OF(STRIPS)                                                           \
    "SELECT StripUUID, CharacterUUID FROM tblStripCharacter WHERE DeletedFlag = 0 AND " \
    "CharacterUUID <> '' AND StripUUID IN " STRIPS " ORDER BY StripUUID, rowid"
const FinderText kCharactersOfBoardStrips(CHARACTERS_OF(
    "(SELECT tblStripBoardDayStrip.StripUUID FROM "
    "tblStripBoardDayStrip INNER JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip "
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0)"));
const FinderText kCharactersOfNamedStrips(CHARACTERS_OF("(SELECT value FROM json_each(?))"));
#undef CHARACTERS_OF

}  // namespace

namespace {

QHash<QString, QString> characterNumbersOfStrips(Production& production, const FinderText& finder,
                                                 const QVariantList& values) {
    QHash<QString, QString> numbers;
    RetainedRecords<Character> held(production);
    // Each character is read once, looked up by its key's bytes as the rows give them.
    StoredKeyBytes keyBytes;
    QHash<StoredKey, CharacterPtr> live;
    const auto joinStrip = [&](const QString& stripUUID, RecordList<Character>& characters) {
        if (!stripUUID.isEmpty()) {
            numbers.insert(stripUUID, joinedCharacterTexts(characters, [](const Character& c) {
                               return c.characterNumber();
                           }));
        }
        characters.clear();
    };
    QString stripUUID;
    RecordList<Character> characters;
    const bool read = forEachRowOfQuery(production, finder, values, [&](const Statement& row) {
        // A strip's rows run on while its key reads the same text.
        if (QString strip = row.columnText(0); strip != stripUUID) {
            joinStrip(stripUUID, characters);
            stripUUID = std::move(strip);
        }
        const QByteArrayView characterKey = row.columnUtf8(1);
        auto found = live.constFind(StoredKey::viewOf(characterKey));
        if (found == live.cend()) {
            RecordList<Character> one;
            retainRecords(production, one,
                          queryForKey(Character::tableDef(), QString::fromUtf8(characterKey)));
            found = live.insert(keyBytes.keep(characterKey), one.empty() ? nullptr : one.front());
            held.list().insert(held.list().end(), one.begin(), one.end());
        }
        const CharacterPtr& character = *found;
        if (character &&
            std::find(characters.cbegin(), characters.cend(), character) == characters.cend()) {
            characters.push_back(character);
        }
    });
    if (!read) {
        logSqliteError(production.database());
        return {};
    }
    joinStrip(stripUUID, characters);
    return numbers;
}

}  // namespace

QHash<QString, QString> characterNumbersOfStripsOnStripBoardUUID(Production& production,
                                                                 const QString& stripBoardUUID) {
    return characterNumbersOfStrips(production, kCharactersOfBoardStrips,
                                    {stripBoardUUID, stripBoardUUID});
}

QHash<QString, QString> characterNumbersOfStripUUIDs(Production& production,
                                                     const QStringList& stripUUIDs) {
    return characterNumbersOfStrips(production, kCharactersOfNamedStrips,
                                    {repository_detail::jsonArrayOfTexts(stripUUIDs)});
}

}  // namespace kestrin
