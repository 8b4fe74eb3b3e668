/*
 * Finds locations through key and count queries or by way of the strips placed on days, checks
 * their weekdays, and deletes one together with the records attached to it. The list finders
 * append to the list the caller passes in. The board finder only gathers sort orders and keys,
 * then hands them to the finder for placements, which sorts, drops repeats and fetches the
 * records, so both entry points follow the same rules. The delete queues its steps on one cascade
 * whose commit decides the outcome.
 */
#include "kestrin/breakdown/location_repository.h"

#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/platform/number_formatter.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/type_lists/country_table.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace kestrin {

namespace {

const FinderText kCountStripsAtLocation(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE LocationUUID = ? AND DeletedFlag = 0");
const FinderText kRecurringLocations(
    "SELECT LocationUUID FROM tblLocation WHERE RecurringFlag = 1 AND DeletedFlag = 0");
// A NULL and an empty DepartmentUUID both mean that no department keeps the location to itself. An
// empty key bound here therefore gives just those unrestricted locations.
const FinderText kLocationsSeenByDepartment(
    "SELECT LocationUUID FROM tblLocation WHERE DeletedFlag = 0 AND (IFNULL(DepartmentUUID, '') "
    "= '' OR DepartmentUUID = ?)");
// Each live placement on a day of the board whose strip is live: its SortOrder and the strip's
// location and set, in the order the board's placements are read.
const FinderText kPlacedLocationsAndSetsOfBoard(
    "SELECT p.SortOrder, s.LocationUUID, s.SceneLocationUUID FROM tblStripBoardDay d CROSS JOIN "
    "tblStripBoardDayStrip p ON p.StripBoardDayUUID = d.StripBoardDayUUID CROSS JOIN tblStrip s ON "
    "s.StripUUID = p.StripUUID WHERE d.StripBoardUUID = ? AND p.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0");
// Locations without a country are left out before grouping, so they form no group that could
// outnumber a real country. A group holds at least one location, so its count is never 0.
const FinderText kLocationsPerCountry(
    "SELECT MasterCountryUUID, COUNT(LocationUUID) FROM tblLocation WHERE DeletedFlag = 0 AND "
    "IFNULL(MasterCountryUUID, '') <> '' GROUP BY MasterCountryUUID");

// QDate numbers the weekdays from 1 for Monday to 7 for Sunday, so the default case is Sunday. The
// 0 of an invalid date would land there too, which is why the caller checks the date first.
qint64 weekdayFlag(const Location& location, int dayOfWeek) {
    switch (dayOfWeek) {
        case 1:
            return location.mondayFlag();
        case 2:
            return location.tuesdayFlag();
        case 3:
            return location.wednesdayFlag();
        case 4:
            return location.thursdayFlag();
        case 5:
            return location.fridayFlag();
        case 6:
            return location.saturdayFlag();
        default:
            return location.sundayFlag();
    }
}

// The strips of the placements in SortOrder, as the placements name them.
template <class Visit>
void forEachPlacedStrip(Production& production, RecordList<StripBoardDayStrip>& placements,
                        Visit visit) {
    // This sorts the caller's own list in place, so the list keeps the new order after the visit.
    sortStripBoardDayStripListBySortOrder(placements);
    for (const auto& placement : placements) {
        // A placement for which no strip comes back is passed over, so visit can run fewer times
        // than there are placements.
        if (const auto strip = getRecordForUUID<Strip>(production, placement->stripUUID())) {
            visit(*strip);
        }
    }
}

}  // namespace

bool locationInUseInStripForLocationUUID(Production& production, const QString& locationUUID) {
    return countIsPositiveOrInUse(production, kCountStripsAtLocation, {locationUUID});
}

bool dateIsAvailableForLocationUUID(Production& production, const QString& date,
                                    const QString& locationUUID, QString& resultMessage) {
    // The record returned here lives until the end of the full expression, so the raw pointer
    // stays valid during the call.
    return dateIsAvailableForLocation(getRecordForUUID<Location>(production, locationUUID).get(),
                                      date, resultMessage);
}

bool dateIsAvailableForLocation(const Location* location, const QString& date,
                                QString& resultMessage) {
    const QDate day = calendarDayFromString(date);
    // The order of the tests matters: weekdayFlag dereferences the location and needs a real
    // weekday, so a missing location and an invalid day must be settled first. Any flag other than
    // 0 counts as available.
    if (!location || !day.isValid() || weekdayFlag(*location, day.dayOfWeek()) != 0) {
        return true;
    }
    // Refusals add up in the caller's string. Two locations that are both closed on the date's
    // weekday leave two lines when they are checked with the same message.
    if (!resultMessage.isEmpty()) {
        resultMessage += QLatin1Char('\n');
    }
    resultMessage += QStringLiteral("Not available on %1").arg(localizedWeekdayFromDate(date));
    return false;
}

bool deleteLocationWithUUID(Production& production, const QString& locationUUID) {
    CascadeTransaction cascade(production, stringWithUUID(), "the delete of a location");

    cascade.deleteRetained<Attachment>([&](RecordList<Attachment>& list) {
        retainAttachmentsForEntityUUID(production, list, locationUUID);
    });
    cascade.deleteRetained<Note>(
        [&](RecordList<Note>& list) { retainNotesForEntityUUID(production, list, locationUUID); });
    // The dates leave the cache with the rest, so no view finds a deleted date cached.
    cascade.deleteRetained<EntityAvailabilityDate>([&](RecordList<EntityAvailabilityDate>& list) {
        retainEntityAvailabilityDatesForEntityUUID(production, list, locationUUID);
    });
    cascade.deleteRecordForUUID<Location>(locationUUID);
    // The steps above give no result here, so what commit returns is the one sign of whether the
    // delete was stored.
    return cascade.commit();
}

void retainLocationsForStripBoardDayUUID(Production& production, RecordList<Location>& list,
                                         const QString& stripBoardDayUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(), stripBoardDayUUID);
    forEachPlacedStrip(production, placements.list(), [&](const Strip& strip) {
        // The list itself records what was already found, including locations the caller had put
        // in it beforehand. The test comes before the retain, since a repeated location would
        // otherwise take a second use with no list entry to stand for it.
        if (!strip.locationUUID().isEmpty() && !listContainsUUID(list, strip.locationUUID())) {
            if (auto location = retainRecordForUUID<Location>(production, strip.locationUUID())) {
                list.push_back(std::move(location));
            }
        }
    });
}

void retainLocationSetsForStripBoardUUID(Production& production, RecordList<Record>& list,
                                         const QString& stripBoardUUID) {
    // The placed strips' locations and sets in one read; then the records of the keys first
    // named, one read for each kind.
    std::vector<LocationSetPlacement> placed;
    // The query has no ORDER BY, so the rows come in the order the joins deliver them. Each row
    // carries its SortOrder because sorting is left to retainLocationSetsForPlacements.
    forEachRowOfQuery(
        production, kPlacedLocationsAndSetsOfBoard, {stripBoardUUID},
        [&placed](const Statement& row) {
            placed.push_back({row.columnInteger(0), row.columnText(1), row.columnText(2)});
        });
    retainLocationSetsForPlacements(production, list, std::move(placed));
}

void retainLocationSetsForPlacements(Production& production, RecordList<Record>& list,
                                     std::vector<LocationSetPlacement> placed) {
    // Placements by SortOrder, equal ones as read.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const LocationSetPlacement& a, const LocationSetPlacement& b) {
                         return a.sortOrder < b.sortOrder;
                     });
    // Keys of records already in the caller's list count as named, so none of them is retained or
    // listed a second time.
    QSet<QString> named;
    for (const RecordPtr& record : list) {
        if (record) {
            named.insert(record->key());
        }
    }
    // Splitting the keys by kind allows one read for each kind but loses their common sequence,
    // which order keeps.
    QStringList order;
    QStringList locationKeys;
    QStringList setKeys;
    for (const LocationSetPlacement& place : placed) {
        // A strip's location takes precedence, and its set counts only when the location key is
        // empty. For example, the placements (2, L1, S1), (1, empty, S2) and (3, L1, empty) sort
        // to S2, L1, L1. The order becomes S2, L1, and S1 is not listed.
        const bool isLocation = !place.locationUUID.isEmpty();
        const QString& key = isLocation ? place.locationUUID : place.sceneLocationUUID;
        if (key.isEmpty() || named.contains(key)) {
            continue;
        }
        named.insert(key);
        order.push_back(key);
        (isLocation ? locationKeys : setKeys).push_back(key);
    }
    RecordList<Location> locations;
    retainRecordsForKeys(production, locations, locationKeys);
    RecordList<SceneLocation> sets;
    retainRecordsForKeys(production, sets, setKeys);
    // The records come back as separate lists of locations and sets. Putting them under their keys
    // lets the last loop merge them in the order of the placements.
    QHash<QString, RecordPtr> retained;
    for (const auto& location : locations) {
        retained.insert(location->key(), location);
    }
    for (const auto& set : sets) {
        retained.insert(set->key(), set);
    }
    for (const QString& key : std::as_const(order)) {
        // A key whose record was not retained gives null here and is skipped, so it leaves no null
        // entry in the list.
        if (RecordPtr record = retained.value(key)) {
            list.push_back(std::move(record));
        }
    }
}

void retainLocationsSeenByDepartment(Production& production, RecordList<Location>& list,
                                     const QString& permissionsDepartmentUUID) {
    retainRecordsFromRows(production, list, kLocationsSeenByDepartment,
                          {permissionsDepartmentUUID});
}

void retainRecurringLocations(Production& production, RecordList<Location>& list) {
    retainRecords(production, list, Query(kRecurringLocations));
}

QString currencyCodeOfLocations(Production& production) {
    const std::optional<std::vector<QStringList>> rows =
        rowsForQuery(production, kLocationsPerCountry);
    // A missing result means that the query failed. An empty one means that no live location names
    // a country; it passes through the loop and gives an empty code without a log line.
    if (!rows) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return {};
    }
    // The list is held in a local for the whole loop because best keeps a country found in it from
    // one row to the next.
    const std::vector<BuiltInCountry> list = countries();
    const BuiltInCountry* best = nullptr;
    qint64 bestCount = 0;
    QString bestCurrency;
    for (const QStringList& row : *rows) {
        const BuiltInCountry* country = masterCountryForUUID(row.at(0), list);
        const QString currency = country ? currencyCodeForCountry(country->isoCode) : QString();
        const qint64 count = row.at(1).toLongLong();
        // An unknown country has an empty currency, so the first test also keeps a null country
        // away from the comparison by name. Say B has 3 locations, a country without a currency
        // has 5, and A has 3. B is taken first, the 5 are skipped, and A then replaces B because
        // the counts tie and A sorts earlier.
        if (currency.isEmpty() || count < bestCount ||
            (count == bestCount && best && sortByCountryName(*country, *best) > 0)) {
            continue;
        }
        best = country;
        bestCount = count;
        bestCurrency = currency;
    }
    return bestCurrency;
}

}  // namespace kestrin
