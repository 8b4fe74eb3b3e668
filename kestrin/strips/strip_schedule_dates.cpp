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
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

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

// The strip's sections by their departments' sort order (sortByDepartmentSortOrder), each
// department looked up once by `departmentOf`.
template <class DepartmentOf>
RecordList<StripDepartment> sectionsInDepartmentOrder(Production& production,
                                                      const QString& stripUUID,
                                                      DepartmentOf departmentOf) {
    RetainedRecords<StripDepartment> sections(production);
    retainStripDepartmentsForStripUUID(production, sections.list(), stripUUID);
    RecordList<StripDepartment> ordered = sections.list();
    mergeSortByKeys(
        ordered,
        [&](const StripDepartmentPtr& section) {
            const DepartmentPtr department = departmentOf(section->departmentUUID());
            return department ? department->sortOrder() : qint64(0);
        },
        [](qint64 later, qint64 earlier) { return later < earlier; });
    return ordered;
}

// The record of the key, looked up once and kept in `known` (none included).
template <class R>
std::shared_ptr<R> knownRecord(Production& production, QHash<QString, std::shared_ptr<R>>& known,
                               const QString& key) {
    auto found = known.find(key);
    if (found == known.end()) {
        found = known.insert(key, getRecordForUUID<R>(production, key));
    }
    return *found;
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

StripCrewNames::StripCrewNames(Production& production, const QString& stripBoardUUID)
    : m_production(production),
      m_stripBoardUUID(stripBoardUUID),
      m_departmentsOnly(
          settingValueForKey(production, QString::fromLatin1(TRScheduleReportDepartmentsOnly)) ==
          QLatin1String("Y")) {}

namespace {

// The live sections of the strips named by a JSON array with their rows (sorted here: a sort in
// the query would cost more than the read).
const FinderText kSectionsOfNamedStrips(
    "SELECT rowid, StripUUID, StripDepartmentUUID, DepartmentUUID FROM tblStripDepartment WHERE "
    "DeletedFlag = 0 AND StripUUID IN (SELECT value FROM json_each(?))");
// Every live section, in the table's order, for many strips: a strip's sections found through
// the index cost as much as stepping over about ten rows of the table, each fetched from it.
const FinderText kLiveSections(
    "SELECT rowid, StripUUID, StripDepartmentUUID, DepartmentUUID FROM tblStripDepartment NOT "
    "INDEXED WHERE DeletedFlag = 0");
constexpr qint64 kSectionRowsPerStripLookup = 10;
// About as many rows as the table holds.
const FinderText kLastSectionRow("SELECT max(rowid) FROM tblStripDepartment");
// The live crew on the board with their rows (likewise): through the index, or for a board
// holding a good share of the table's rows, the table read in its order (the index holds no
// person, so each of its rows is fetched from the table, at about four times the cost).
const FinderText kCrewOnBoard(
    "SELECT rowid, StripDepartmentUUID, ParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant WHERE StripBoardUUID = ? AND DeletedFlag = 0");
const FinderText kCrewOnBoardInTableOrder(
    "SELECT rowid, StripDepartmentUUID, ParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant NOT INDEXED WHERE StripBoardUUID = ? AND "
    "DeletedFlag = 0");
constexpr qint64 kCrewRowsPerBoardRow = 4;
constexpr qint64 kMostBookingsReserved = 1 << 20;
// The board's live bookings counted through the index, and the table's last row.
const FinderText kCrewRowsOfBoard(
    "SELECT (SELECT count(*) FROM tblStripBoardStripDepartmentParticipant WHERE StripBoardUUID = "
    "? AND DeletedFlag = 0), (SELECT max(rowid) FROM tblStripBoardStripDepartmentParticipant)");

}  // namespace

const Department* StripCrewNames::departmentOf(const QString& departmentUUID) {
    return knownRecord(m_production, m_departments, departmentUUID).get();
}

const Participant* StripCrewNames::personOf(const QString& participantUUID) {
    return knownRecord(m_production, m_people, participantUUID).get();
}

namespace {

// Records by their keys' bytes as a query gives them: each key is decoded and looked up once.
template <class R, class Lookup>
const R* recordOfBytes(QHash<StoredKey, const R*>& known, StoredKeyBytes& keyBytes,
                       QByteArrayView key, Lookup lookup) {
    const auto found = known.constFind(StoredKey::viewOf(key));
    if (found != known.cend()) {
        return *found;
    }
    const R* record = lookup(QString::fromUtf8(key));
    known.insert(keyBytes.keep(key), record);
    return record;
}

}  // namespace

void StripCrewNames::readStripUUIDs(const QStringList& stripUUIDs) {
    const QString named = repository_detail::jsonArrayOfTexts(stripUUIDs);
    // A section as stored: its row, key and department (null for none).
    struct StoredSection {
        qint64 row;
        StoredKey key;
        const Department* department;
    };
    // A booking: its row, its person (null for none) and its section's next booking (-1 for
    // none).
    struct Booking {
        qint64 row;
        const Participant* person;
        qsizetype next;
    };
    // Every key read is kept here once: the hashes below refer to these bytes.
    StoredKeyBytes keyBytes;
    QHash<StoredKey, const Department*> departments;
    QHash<StoredKey, const Participant*> people;
    QHash<QString, std::vector<StoredSection>> sections;  // by strip
    sections.reserve(stripUUIDs.size());
    std::vector<Booking> bookings;
    QHash<StoredKey, qsizetype> firstBookingOf;  // by section
    // The rows of a strip come together: its sections are found once per run of rows.
    QByteArray stripOfRowsBytes;
    std::vector<StoredSection>* sectionsOfRows = nullptr;
    std::vector<StoredSection> passedOver;  // the run of rows of a strip not named
    // Read whole, the table's rows of other strips are passed over.
    const std::optional<qint64> lastSection = integerForQuery(m_production, kLastSectionRow, {});
    const bool wholeSections =
        lastSection && qint64(stripUUIDs.size()) * kSectionRowsPerStripLookup >= *lastSection;
    const QSet<QString> namedSet =
        wholeSections ? QSet<QString>(stripUUIDs.begin(), stripUUIDs.end()) : QSet<QString>();
    bool crewInTableOrder = false;
    if (!m_departmentsOnly) {
        forEachRowOfQuery(
            m_production, kCrewRowsOfBoard, {m_stripBoardUUID}, [&](const Statement& row) {
                const qint64 count = row.columnInteger(0);
                crewInTableOrder =
                    !row.columnIsNull(1) && count * kCrewRowsPerBoardRow >= row.columnInteger(1);
                // Room for the bookings, so that the hash is not rebuilt as it grows; a count
                // from a broken index reserves no more than a board's share of a large file.
                const qint64 room = std::clamp<qint64>(count, 0, kMostBookingsReserved);
                bookings.reserve(std::size_t(room));
                firstBookingOf.reserve(qsizetype(room));
            });
    }
    const bool read =
        forEachRowOfQuery(
            m_production, wholeSections ? kLiveSections : kSectionsOfNamedStrips,
            wholeSections ? QVariantList() : QVariantList{named},
            [&](const Statement& row) {
                const QByteArrayView stored = row.columnUtf8(1);
                if (!sectionsOfRows || stored != QByteArrayView(stripOfRowsBytes)) {
                    const QString stripUUID = row.columnText(1);
                    stripOfRowsBytes = stored.toByteArray();
                    if (wholeSections && !namedSet.contains(stripUUID)) {
                        sectionsOfRows = &passedOver;
                    } else {
                        sectionsOfRows = &sections[stripUUID];
                    }
                }
                if (sectionsOfRows == &passedOver) {
                    return;
                }
                sectionsOfRows->push_back(
                    {row.columnInteger(0), keyBytes.keep(row.columnUtf8(2)),
                     recordOfBytes(departments, keyBytes, row.columnUtf8(3),
                                   [this](const QString& key) { return departmentOf(key); })});
            }) &&
        (m_departmentsOnly ||
         forEachRowOfQuery(
             m_production, crewInTableOrder ? kCrewOnBoardInTableOrder : kCrewOnBoard,
             {m_stripBoardUUID}, [&](const Statement& row) {
                 const qsizetype index = qsizetype(bookings.size());
                 qsizetype next = -1;
                 const QByteArrayView section = row.columnUtf8(1);
                 const auto found = firstBookingOf.find(StoredKey::viewOf(section));
                 if (found == firstBookingOf.end()) {
                     firstBookingOf.insert(keyBytes.keep(section), index);
                 } else {
                     next = *found;
                     *found = index;
                 }
                 bookings.push_back(
                     {row.columnInteger(0),
                      recordOfBytes(people, keyBytes, row.columnUtf8(2),
                                    [this](const QString& key) { return personOf(key); }),
                      next});
             }));
    if (!read) {
        return;
    }
    std::vector<Booking> booked;
    m_namedOfStrip.reserve(m_namedOfStrip.size() + stripUUIDs.size());
    for (const QString& stripUUID : stripUUIDs) {
        std::vector<Named>& names = m_namedOfStrip[stripUUID];
        names.clear();
        const auto found = sections.find(stripUUID);
        if (found == sections.end()) {
            continue;
        }
        // In stored order, then in department order as sectionsInDepartmentOrder sorts them.
        std::vector<StoredSection>& ordered = *found;
        std::sort(ordered.begin(), ordered.end(),
                  [](const StoredSection& a, const StoredSection& b) { return a.row < b.row; });
        mergeSortByKeys(
            ordered,
            [](const StoredSection& section) {
                return section.department ? section.department->sortOrder() : qint64(0);
            },
            [](qint64 later, qint64 earlier) { return later < earlier; });
        for (const StoredSection& section : ordered) {
            if (!section.department) {
                continue;
            }
            if (m_departmentsOnly) {
                names.push_back({section.department, nullptr});
                continue;
            }
            // The section's crew by row, as the strip's own query gives it.
            booked.clear();
            for (qsizetype index = firstBookingOf.value(section.key, -1); index >= 0;
                 index = bookings[std::size_t(index)].next) {
                booked.push_back(bookings[std::size_t(index)]);
            }
            std::sort(booked.begin(), booked.end(),
                      [](const Booking& a, const Booking& b) { return a.row < b.row; });
            for (const Booking& booking : booked) {
                if (booking.person) {
                    names.push_back({section.department, booking.person});
                }
            }
        }
    }
}

std::vector<StripCrewNames::Named> StripCrewNames::namedOf(const QString& stripUUID) {
    std::vector<Named> names;
    const auto departmentOfKey = [this](const QString& key) {
        return knownRecord(m_production, m_departments, key);
    };
    // Each section's crew on the board in the order its own query gives them (by rowid).
    QHash<QString, QStringList> crewOfSection;
    if (!m_departmentsOnly) {
        RetainedRecords<StripBoardStripDepartmentParticipant> bookings(m_production);
        retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
            m_production, bookings.list(), stripUUID, m_stripBoardUUID);
        for (const auto& booking : bookings) {
            crewOfSection[booking->stripDepartmentUUID()].push_back(booking->participantUUID());
        }
    }
    for (const auto& section :
         sectionsInDepartmentOrder(m_production, stripUUID, departmentOfKey)) {
        const Department* department = departmentOf(section->departmentUUID());
        if (!department) {
            continue;
        }
        if (m_departmentsOnly) {
            names.push_back({department, nullptr});
            continue;
        }
        for (const QString& participantUUID : crewOfSection.value(section->key())) {
            if (const Participant* person = personOf(participantUUID)) {
                names.push_back({department, person});
            }
        }
    }
    return names;
}

QString StripCrewNames::textOf(const std::vector<Named>& named) const {
    QString text;
    for (const Named& name : named) {
        if (m_departmentsOnly) {
            if (!text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            const Department& department = *name.department;
            text += department.flag().isEmpty() ? department.title() : department.flag();
            continue;
        }
        const Participant& person = *name.person;
        if (!person.firstName().isEmpty()) {
            if (!text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            text += person.firstName().left(1);
            text += QStringLiteral(". ");
        }
        if (!person.lastName().isEmpty()) {
            if (person.firstName().isEmpty() && !text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            text += person.lastName();
        }
    }
    return text;
}

QString StripCrewNames::forStripUUID(const QString& stripUUID) {
    const auto found = m_namedOfStrip.constFind(stripUUID);
    return found != m_namedOfStrip.cend() ? textOf(*found) : textOf(namedOf(stripUUID));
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
