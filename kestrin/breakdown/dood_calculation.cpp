#include "kestrin/breakdown/dood_calculation.h"

#include "kestrin/breakdown/dood_codes.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_key.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

// The strip types that make a later worked day a travel or a fitting day. An empty setting names
// no strip type, so strips without one never count as travel or fitting.
struct StripTypes {
    QString travel;
    QString fitting;

    bool isTravel(const QString& stripType) const {
        return !travel.isEmpty() && stripType == travel;
    }
    bool isFitting(const QString& stripType) const {
        return !fitting.isEmpty() && stripType == fitting;
    }
};

// A day the item works, with what the item's strips placed on it make of it.
struct WorkedDay {
    qint64 phaseDayNumber = 0;
    QString stripBoardDayUUID;
    bool travel = false;
    bool fitting = false;

    // The code of the day after the item's first: a travel strip of it makes "TR", else a
    // fitting strip "FT", else "W".
    QString laterCode() const {
        return travel ? QStringLiteral("TR")
                      : (fitting ? QStringLiteral("FT") : QStringLiteral("W"));
    }
};

// Where one kind of item finds the days it works: the worked days in any order, each with the
// strip types of the item's strips placed on it.
using WorkedDaySource = std::function<std::vector<WorkedDay>(const StripTypes&)>;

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

DoodResults calculate(Production& production, const DoodBoard& board,
                      const RecordList<StripBoardDay>& days, QStringList codes,
                      const WorkedDaySource& source) {
    // The item's reads take the file's lock once.
    const ReadSnapshot reading(production.database());
    DoodResults results;
    results.codes = std::move(codes);
    const bool hasCalendar = board.hasCalendar();
    const QDate& phaseStart = board.phaseStartDay();
    const StripTypes types{board.travelStripType(), board.fittingStripType()};
    std::vector<WorkedDay> worked = source(types);
    std::stable_sort(worked.begin(), worked.end(),
                     [](const WorkedDay& first, const WorkedDay& second) {
                         return first.phaseDayNumber < second.phaseDayNumber;
                     });

    auto dateOfDay = [&](qint64 phaseDayNumber) {
        return hasCalendar ? localizedShortDateStringForDays(phaseDayNumber, phaseStart)
                           : QStringLiteral("?");
    };
    if (worked.empty()) {
        // An item the board does not work (the reports' lists can hold one): nothing to code.
        results.startDate = results.finishDate = hasCalendar ? QString() : QStringLiteral("?");
        return results;
    }
    const qint64 first = worked.front().phaseDayNumber;
    const qint64 last = worked.back().phaseDayNumber;
    const bool oneDay = worked.size() == 1;
    results.startDate = dateOfDay(first);
    results.finishDate = dateOfDay(last);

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
        for (const WorkedDay& day : worked) {
            if (day.phaseDayNumber == number) {
                results.codes[position] = day.laterCode();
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

    const QDate& start = board.phaseStartDay();
    if (start.isValid()) {
        for (qsizetype position = 0; position < positions; ++position) {
            const qint64 number = days[static_cast<size_t>(position)]->phaseDayNumber();
            if (number < first || number > last || !takesBlockedMark(results.codes[position])) {
                continue;
            }
            if (board.isBlockedWorkingDate(start.addDays(number - 1))) {
                results.codes[position] = QStringLiteral("/");
            }
        }
    }
    countCodes(results);
    return results;
}

template <class R>
void calculateInto(Production& production, R& item, const DoodBoard& board,
                   const RecordList<StripBoardDay>& days, const WorkedDaySource& source) {
    DoodResults results = calculate(production, board, days, item.doodCodes(), source);
    item.setDoodCodes(results.codes);
    item.setTravelDays(results.travelDays);
    item.setWorkDays(results.workDays);
    item.setBlockedDays(results.blockedDays);
    item.setTotalDays(results.totalDays);
    item.setStartDate(results.startDate);
    item.setFinishDate(results.finishDate);
}

// Locations and sets: the listed days on which the item has a placed strip (the board's days of
// the item, read once for every item), each listed day once.
WorkedDaySource listedDaySource(const RecordList<StripBoardDay>& days,
                                const DoodBoard::PlacedDays& placed) {
    return [&days, &placed](const StripTypes&) {
        std::vector<WorkedDay> worked;
        QSet<QString> listed;
        for (const auto& day : days) {
            const auto found = placed.constFind(day->key());
            if (found == placed.cend() || listed.contains(day->key())) {
                continue;
            }
            listed.insert(day->key());
            worked.push_back({day->phaseDayNumber(), day->key(), found->travel, found->fitting});
        }
        return worked;
    };
}

// Each live placement on a day of the board, its SortOrder, strip and day, in the order the board's
// placements are read (those of retainLocationSetsForStripBoardUUID, whose rows these are); and
// each live strip's location, set and type. Each is read whole and joined in memory, which takes
// a fraction of looking up the strip of every placement.
const FinderText kPlacementsOfBoardDays(
    "SELECT p.SortOrder, p.StripUUID, p.StripBoardDayUUID FROM tblStripBoardDay d CROSS JOIN "
    "tblStripBoardDayStrip p ON p.StripBoardDayUUID = d.StripBoardDayUUID WHERE d.StripBoardUUID = "
    "? AND p.DeletedFlag = 0");
const FinderText kPlacesOfLiveStrips(
    "SELECT StripUUID, LocationUUID, SceneLocationUUID, DepartmentGroupUUID FROM tblStrip WHERE "
    "DeletedFlag = 0");

// The strips carrying the item in a live section (a strip once per such section).
const FinderText kStripsOfElement(
    "SELECT sd.StripUUID FROM tblStripDepartmentElement se JOIN tblStripDepartment sd ON "
    "sd.StripDepartmentUUID = se.StripDepartmentUUID WHERE se.ElementUUID = ? AND "
    "se.DeletedFlag = 0 AND sd.DeletedFlag = 0");
const FinderText kStripsOfSpecialEquipment(
    "SELECT sd.StripUUID FROM tblStripDepartmentSpecialEquipment se JOIN tblStripDepartment sd ON "
    "sd.StripDepartmentUUID = se.StripDepartmentUUID WHERE se.SpecialEquipmentUUID = ? AND "
    "se.DeletedFlag = 0 AND sd.DeletedFlag = 0");

// Each live placement on a live day of the board: its strip and its day.
const FinderText kStripPlacementsOfBoard(
    "SELECT ds.StripUUID, d.StripBoardDayUUID, d.PhaseDayNumber FROM tblStripBoardDay d JOIN "
    "tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID WHERE "
    "d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0");
// Every strip row of the file with its type and whether it is deleted: read in the table's order
// and joined to the placements in memory, as a lookup of each placed strip costs several times
// more.
const FinderText kTypesOfStrips("SELECT StripUUID, DepartmentGroupUUID, DeletedFlag FROM tblStrip");

// Each live booking in a live section of the department: the booking's row, its element and the
// section's strip.
const FinderText kBookingsOfDepartment(
    "SELECT se.rowid, se.ElementUUID, sd.StripUUID FROM tblStripDepartment sd JOIN "
    "tblStripDepartmentElement se ON se.StripDepartmentUUID = sd.StripDepartmentUUID WHERE "
    "sd.DepartmentUUID = ? AND sd.DeletedFlag = 0 AND se.DeletedFlag = 0");
// How many booking rows each of the elements (a JSON array of keys) has, live or not, in any
// section: the element index alone answers it.
const FinderText kBookingRowCountsOfElements(
    "SELECT ElementUUID, COUNT(*) FROM tblStripDepartmentElement WHERE ElementUUID IN (SELECT "
    "value FROM json_each(?)) GROUP BY ElementUUID");
// How many booking rows the elements (a JSON array of keys) have together: a count of the element
// index's entries, without the grouping by element.
const FinderText kBookingRowCountOfElements(
    "SELECT COUNT(*) FROM tblStripDepartmentElement WHERE ElementUUID IN (SELECT value FROM "
    "json_each(?))");
// Each live booking in a live section of the elements (a JSON array of keys): the booking's row,
// its element and the section's strip.
const FinderText kBookingsOfElements(
    "SELECT se.rowid, se.ElementUUID, sd.StripUUID FROM tblStripDepartmentElement se JOIN "
    "tblStripDepartment sd ON sd.StripDepartmentUUID = se.StripDepartmentUUID WHERE "
    "se.ElementUUID IN (SELECT value FROM json_each(?)) AND se.DeletedFlag = 0 AND "
    "sd.DeletedFlag = 0");

// Elements and special equipment: every day of the board that holds a live placed strip carrying
// the item, from the item's strips (the board's when it read them, else read here) and the
// board's placements (read once for every item). Only the live strips of the item placed on such
// a day decide its code.
WorkedDaySource boardDaySource(Production& production, const DoodBoard& board,
                               const QString& itemUUID, const FinderText& stripsOfItem,
                               const std::vector<const DoodBoard::StripPlacements*>* known) {
    return [&production, &board, itemUUID, &stripsOfItem, known](const StripTypes& types) {
        std::vector<WorkedDay> days;
        // By the placements' day index: the day's place in `days` (-1 for none yet).
        std::vector<qsizetype> slotOfDay(static_cast<size_t>(board.placedDayCount(production)), -1);
        std::vector<bool> live;
        const auto addStrip = [&](const DoodBoard::StripPlacements& placements) {
            for (const DoodBoard::StripPlacement& placement : placements) {
                qsizetype& slot = slotOfDay[static_cast<size_t>(placement.dayIndex)];
                if (slot < 0) {
                    slot = static_cast<qsizetype>(days.size());
                    days.push_back(
                        {placement.phaseDayNumber, placement.stripBoardDayUUID, false, false});
                    live.push_back(false);
                }
                if (placement.stripDeleted) {
                    continue;
                }
                WorkedDay& entry = days[static_cast<size_t>(slot)];
                entry.travel = entry.travel || types.isTravel(placement.stripType);
                entry.fitting = entry.fitting || types.isFitting(placement.stripType);
                live[static_cast<size_t>(slot)] = true;
            }
        };
        if (known) {
            for (const DoodBoard::StripPlacements* placements : *known) {
                addStrip(*placements);
            }
        } else {
            forEachRowOfQuery(production, stripsOfItem, {itemUUID}, [&](const Statement& row) {
                addStrip(board.placementsOfStripUUID(production, row.columnText(0)));
            });
        }
        std::vector<WorkedDay> worked;
        for (size_t index = 0; index < days.size(); ++index) {
            if (live[index]) {
                worked.push_back(std::move(days[index]));
            }
        }
        return worked;
    };
}

}  // namespace

DoodBoard DoodBoard::forStripBoard(Production& production, const StripBoard& stripBoard) {
    const ReadSnapshot reading(production.database());
    DoodBoard board;
    board.m_stripBoard = &stripBoard;
    board.m_hasCalendar = !stripBoard.calendarUUID().isEmpty();
    const CalendarPhasePtr phase =
        board.m_hasCalendar ? getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                  production, stripBoard.calendarUUID(), stripBoard.phaseUUID())
                            : nullptr;
    if (phase) {
        board.m_phaseStart = phase->startDate();
        RetainedRecords<UnitCalendar> unitCalendars(production);
        retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(production, unitCalendars.list(),
                                                           phase->key(), stripBoard.unitUUID());
        sortUnitCalendarListByFromDate(unitCalendars.list());
        for (const auto& unitCalendar : unitCalendars) {
            board.m_unitCalendars.push_back(
                {WorkingDayCalendar::periodOf(*unitCalendar),
                 blockedDatesForUnitCalendarUUID(production, unitCalendar->key())});
        }
    }
    const QString travel = QString::fromLatin1(TRTravelStripType);
    const QString fitting = QString::fromLatin1(TRFittingStripType);
    const QHash<QString, QString> types = settingValuesForKeys(production, {travel, fitting});
    board.m_travelStripType = types.value(travel);
    board.m_fittingStripType = types.value(fitting);
    return board;
}

const QDate& DoodBoard::phaseStartDay() const {
    if (!m_phaseStartRead) {
        m_phaseStartDay = calendarDayFromString(m_phaseStart);
        m_phaseStartRead = true;
    }
    return m_phaseStartDay;
}

void DoodBoard::readPlaces(Production& production) const {
    m_placesRead = true;
    const StripTypes types{m_travelStripType, m_fittingStripType};
    const auto add = [&types](PlacedDays& days, const QString& day, const QString& stripType) {
        PlacedDay& placed = days[day];
        placed.travel = placed.travel || types.isTravel(stripType);
        placed.fitting = placed.fitting || types.isFitting(stripType);
    };
    // Each live strip's location, set and type; the strips sharing one share its text.
    struct StripPlace {
        QString locationUUID;
        QString sceneLocationUUID;
        QString stripType;
    };
    QHash<StoredKey, QString> texts;
    const auto textOf = [&texts](const Statement& row, int column) {
        const QByteArrayView stored = row.columnUtf8(column);
        auto found = texts.constFind(StoredKey::viewOf(stored));
        if (found == texts.cend()) {
            found = texts.insert({stored.toByteArray()}, row.columnText(column));
        }
        return *found;
    };
    QHash<StoredKey, StripPlace> places;
    if (!forEachRowOfQuery(production, kPlacesOfLiveStrips, {}, [&](const Statement& row) {
            places.insert({row.columnUtf8(0).toByteArray()},
                          {textOf(row, 1), textOf(row, 2), textOf(row, 3)});
        })) {
        logSqliteError(production.database());
        return;
    }
    // A day's placements come together, so they share one text of the day (columnText).
    const bool placementsRead = forEachRowOfQuery(
        production, kPlacementsOfBoardDays, {m_stripBoard->key()}, [&](const Statement& row) {
            const auto place = places.constFind(StoredKey::viewOf(row.columnUtf8(1)));
            if (place == places.cend()) {
                return;
            }
            const QString day = row.columnText(2);
            add(m_daysOfLocation[place->locationUUID], day, place->stripType);
            add(m_daysOfSceneLocation[place->sceneLocationUUID], day, place->stripType);
            m_locationSetPlacements.push_back(
                {row.columnInteger(0), place->locationUUID, place->sceneLocationUUID});
        });
    if (!placementsRead) {
        logSqliteError(production.database());
        m_daysOfLocation.clear();
        m_daysOfSceneLocation.clear();
        m_locationSetPlacements.clear();
    }
}

void DoodBoard::readPlacements(Production& production) const {
    m_placementsRead = true;
    // Each strip row by its key's stored bytes: its type (rows of one type share one text) and
    // whether it is deleted.
    struct StripRow {
        QString stripType;
        bool deleted = false;
    };
    QHash<QByteArray, StripRow> strips;
    const bool stripsRead =
        forEachRowOfQuery(production, kTypesOfStrips, {}, [&](const Statement& row) {
            strips.insert(row.columnUtf8(0).toByteArray(),
                          {row.columnText(1), row.columnInteger(2) != 0});
        });
    // Without every strip row, a placed strip would count as having none: the board gives no
    // placements.
    if (!stripsRead) {
        logSqliteError(production.database());
        return;
    }
    QHash<QString, qsizetype> indexOfDay;
    // A day's placements come together: they share one text of the day (columnText), and the
    // day's index is looked up when the day changes.
    QString day;
    qsizetype dayIndex = -1;
    const bool placementsRead = forEachRowOfQuery(
        production, kStripPlacementsOfBoard, {m_stripBoard->key()}, [&](const Statement& row) {
            const QByteArrayView storedStrip = row.columnUtf8(0);
            const auto strip =
                strips.constFind(QByteArray::fromRawData(storedStrip.data(), storedStrip.size()));
            if (strip == strips.cend()) {
                m_placedStripsWithoutRow.insert(row.columnText(0));
                return;
            }
            const QString rowDay = row.columnText(1);
            if (dayIndex < 0 || rowDay != day) {
                day = rowDay;
                auto known = indexOfDay.constFind(day);
                if (known == indexOfDay.cend()) {
                    known = indexOfDay.insert(day, indexOfDay.size());
                }
                dayIndex = *known;
            }
            m_placementsOfStrip[row.columnText(0)].push_back(
                {day, dayIndex, row.columnInteger(2), strip->stripType, strip->deleted});
        });
    if (!placementsRead) {
        logSqliteError(production.database());
        m_placementsOfStrip.clear();
        m_placedStripsWithoutRow.clear();
        return;
    }
    m_placedDayCount = indexOfDay.size();
}

const std::vector<DoodBoard::StripPlacement>& DoodBoard::placementsOfStripUUID(
    Production& production, const QString& stripUUID) const {
    if (!m_placementsRead) {
        readPlacements(production);
    }
    static const std::vector<StripPlacement> kNone;
    const auto found = m_placementsOfStrip.constFind(stripUUID);
    return found == m_placementsOfStrip.cend() ? kNone : *found;
}

qsizetype DoodBoard::placedDayCount(Production& production) const {
    if (!m_placementsRead) {
        readPlacements(production);
    }
    return m_placedDayCount;
}

QStringList DoodBoard::elementUUIDsOfDepartmentUUID(Production& production,
                                                    const QString& departmentUUID) const {
    const ReadSnapshot reading(production.database());
    if (!m_placementsRead) {
        readPlacements(production);
    }
    // Each element of the department's bookings with its live bookings as (row, the strip's
    // placements, null for none). An element is listed at its first booking on a placed strip.
    using Bookings = std::vector<std::pair<qint64, const StripPlacements*>>;
    const auto placementsOf = [this](const QString& stripUUID) -> const StripPlacements* {
        const auto found = m_placementsOfStrip.constFind(stripUUID);
        return found == m_placementsOfStrip.cend() ? nullptr : &*found;
    };
    struct Booked {
        QString elementUUID;
        bool listed = false;
        Bookings bookings;
    };
    std::vector<Booked> booked;
    QHash<QByteArray, size_t> indexOfElement;  // by the key's stored bytes
    QStringList elements;
    QByteArray lastStrip;  // the stored bytes of the strip last read
    const StripPlacements* lastPlacements = nullptr;
    bool lastPlaced = false;
    forEachRowOfQuery(
        production, kBookingsOfDepartment, {departmentUUID}, [&](const Statement& row) {
            const QByteArrayView stored = row.columnUtf8(1);
            auto found =
                indexOfElement.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
            if (found == indexOfElement.cend()) {
                found = indexOfElement.insert(stored.toByteArray(), booked.size());
                booked.push_back({row.columnText(1), false, {}});
            }
            Booked& element = booked[*found];
            const QByteArrayView strip = row.columnUtf8(2);
            if (strip != QByteArrayView(lastStrip)) {
                lastStrip = strip.toByteArray();
                const QString stripUUID = row.columnText(2);
                lastPlacements = placementsOf(stripUUID);
                lastPlaced = lastPlacements || m_placedStripsWithoutRow.contains(stripUUID);
            }
            if (lastPlaced && !element.listed) {
                element.listed = true;
                elements.push_back(element.elementUUID);
            }
            element.bookings.emplace_back(row.columnInteger(0), lastPlacements);
        });
    if (elements.isEmpty()) {
        return elements;
    }
    // A listed element with more booking rows than the department's live ones (in other
    // departments, deleted ones) has its live bookings read again, in every section; most have
    // none. Each element's rows are counted only when all of them together are more than those
    // read.
    QHash<QString, Booked*> listed;
    qint64 bookingsRead = 0;
    for (Booked& element : booked) {
        if (element.listed) {
            listed.insert(element.elementUUID, &element);
            bookingsRead += qint64(element.bookings.size());
        }
    }
    const QString listedKeys = repository_detail::jsonArrayOfTexts(elements);
    QStringList reread;
    if (integerForQuery(production, kBookingRowCountOfElements, {listedKeys}) != bookingsRead) {
        forEachRowOfQuery(
            production, kBookingRowCountsOfElements, {listedKeys}, [&](const Statement& row) {
                Booked* element = listed.value(row.columnText(0));
                if (element && qint64(element->bookings.size()) != row.columnInteger(1)) {
                    element->bookings.clear();
                    reread.push_back(element->elementUUID);
                }
            });
    }
    if (!reread.isEmpty()) {
        forEachRowOfQuery(production, kBookingsOfElements,
                          {repository_detail::jsonArrayOfTexts(reread)}, [&](const Statement& row) {
                              if (Booked* element = listed.value(row.columnText(1))) {
                                  element->bookings.emplace_back(row.columnInteger(0),
                                                                 placementsOf(row.columnText(2)));
                              }
                          });
    }
    // Each element's placements in the order of its bookings.
    for (Booked& element : booked) {
        if (!element.listed) {
            continue;
        }
        std::sort(element.bookings.begin(), element.bookings.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<const StripPlacements*> placements;
        placements.reserve(element.bookings.size());
        for (const auto& booking : element.bookings) {
            if (booking.second) {
                placements.push_back(booking.second);
            }
        }
        m_placementsOfElement.insert(element.elementUUID, std::move(placements));
    }
    return elements;
}

const std::vector<const DoodBoard::StripPlacements*>* DoodBoard::knownPlacementsOfElementUUID(
    const QString& elementUUID) const {
    const auto found = m_placementsOfElement.constFind(elementUUID);
    return found == m_placementsOfElement.cend() ? nullptr : &*found;
}

const DoodBoard::PlacedDays& DoodBoard::daysOfLocationUUID(Production& production,
                                                           const QString& locationUUID) const {
    if (!m_placesRead) {
        readPlaces(production);
    }
    static const PlacedDays kNone;
    const auto found = m_daysOfLocation.constFind(locationUUID);
    return found == m_daysOfLocation.cend() ? kNone : *found;
}

const DoodBoard::PlacedDays& DoodBoard::daysOfSceneLocationUUID(
    Production& production, const QString& sceneLocationUUID) const {
    if (!m_placesRead) {
        readPlaces(production);
    }
    static const PlacedDays kNone;
    const auto found = m_daysOfSceneLocation.constFind(sceneLocationUUID);
    return found == m_daysOfSceneLocation.cend() ? kNone : *found;
}

const std::vector<LocationSetPlacement>& DoodBoard::locationSetPlacements(
    Production& production) const {
    if (!m_placesRead) {
        readPlaces(production);
    }
    return m_locationSetPlacements;
}

bool DoodBoard::isBlockedWorkingDate(const QDate& date) const {
    const auto known = m_blockedWorkingDates.constFind(date);
    if (known != m_blockedWorkingDates.constEnd()) {
        return *known;
    }
    bool blocked = false;
    for (const UnitCalendarDays& unitCalendar : m_unitCalendars) {
        const WorkingDayCalendar::Period& period = unitCalendar.period;
        if ((period.from.isValid() && date < period.from) ||
            (period.to.isValid() && period.to < date)) {
            continue;
        }
        blocked = period.worked[static_cast<size_t>(date.dayOfWeek() % 7)] &&
                  blockedDatesHold(unitCalendar.blockedDates, stringFromCalendarDay(date));
        break;
    }
    m_blockedWorkingDates.insert(date, blocked);
    return blocked;
}

void retainElementsForDoodBoardForDepartmentUUID(Production& production, RecordList<Element>& list,
                                                 const DoodBoard& board,
                                                 const QString& departmentUUID) {
    retainRecordsForKeysInKeyOrder(production, list,
                                   board.elementUUIDsOfDepartmentUUID(production, departmentUUID));
}

void retainLocationSetsForDoodBoard(Production& production, RecordList<Record>& list,
                                    const DoodBoard& board) {
    retainLocationSetsForPlacements(production, list, board.locationSetPlacements(production));
}

void calculateDOODForStripBoard(Production& production, Location& location,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateDOODForStripBoard(production, location,
                               DoodBoard::forStripBoard(production, stripBoard), stripBoardDays);
}

void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateDOODForStripBoard(production, sceneLocation,
                               DoodBoard::forStripBoard(production, stripBoard), stripBoardDays);
}

void calculateDOODForStripBoard(Production& production, Element& element,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateDOODForStripBoard(production, element,
                               DoodBoard::forStripBoard(production, stripBoard), stripBoardDays);
}

void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateDOODForStripBoard(production, specialEquipment,
                               DoodBoard::forStripBoard(production, stripBoard), stripBoardDays);
}

void calculateDOODForStripBoard(Production& production, Location& location, const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(
        production, location, board, stripBoardDays,
        listedDaySource(stripBoardDays, board.daysOfLocationUUID(production, location.key())));
}

void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, sceneLocation, board, stripBoardDays,
                  listedDaySource(stripBoardDays,
                                  board.daysOfSceneLocationUUID(production, sceneLocation.key())));
}

void calculateDOODForStripBoard(Production& production, Element& element, const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, element, board, stripBoardDays,
                  boardDaySource(production, board, element.key(), kStripsOfElement,
                                 board.knownPlacementsOfElementUUID(element.key())));
}

void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays) {
    calculateInto(production, specialEquipment, board, stripBoardDays,
                  boardDaySource(production, board, specialEquipment.key(),
                                 kStripsOfSpecialEquipment, nullptr));
}

}  // namespace kestrin
