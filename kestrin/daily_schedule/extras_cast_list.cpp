// The cast list of extras casting, read board-wide.

#include "kestrin/daily_schedule/extras_cast_list.h"

#include "kestrin/calendar/additional_crew_days.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/strips/strip_repository.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace kestrin {

namespace {

// The placements of strips carrying a live strip extra, with the extra's type and quantity, as
// the per-day finders of the types, strips and numbers needed read them; on the board's live
// days, or on one of them.
const FinderText kPlacementsOfBoard(
    "SELECT p.StripBoardDayUUID, e.ExtraTypeUUID, p.StripBoardDayStripUUID, p.StripUUID, "
    "p.SortOrder, IFNULL(s.StripType, 0), IFNULL(s.Title, ''), e.QuantityRequired, "
    "IFNULL(s.IntExtUUID, ''), IFNULL(s.DayNightUUID, ''), IFNULL(s.UsingDefaultColorsFlag, 0), "
    "IFNULL(s.StripColorRed, 0), IFNULL(s.StripColorGreen, 0), IFNULL(s.StripColorBlue, 0), "
    "IFNULL(s.StripColorAlpha, 0), IFNULL(s.BorderColorRed, 0), IFNULL(s.BorderColorGreen, 0), "
    "IFNULL(s.BorderColorBlue, 0), IFNULL(s.BorderColorAlpha, 0), IFNULL(s.TextColorRed, 0), "
    "IFNULL(s.TextColorGreen, 0), IFNULL(s.TextColorBlue, 0), IFNULL(s.TextColorAlpha, 0) FROM "
    "tblStripBoardDayStrip p JOIN tblStripExtra e ON e.StripUUID = p.StripUUID LEFT JOIN tblStrip "
    "s ON s.StripUUID = p.StripUUID JOIN tblStripBoardDay d ON d.StripBoardDayUUID = "
    "p.StripBoardDayUUID WHERE p.DeletedFlag = 0 AND e.DeletedFlag = 0 AND d.DeletedFlag = 0 AND "
    "d.StripBoardUUID = ? AND (? = '' OR d.StripBoardDayUUID = ?)");
// The day key is bound twice: an empty key makes the first comparison true and lets all the
// board's days through, while a given key leaves only its own day. Rows of days that are not in
// m_heldDays are read but never listed, because the final assembly walks m_heldDays.
const FinderText kBookingsOfBoard(
    "SELECT b.StripBoardDayExtraTypeActorUUID, b.StripBoardDayUUID, b.ExtraTypeUUID, b.ActorUUID "
    "FROM tblStripBoardDayExtraTypeActor b JOIN tblStripBoardDay d ON d.StripBoardDayUUID = "
    "b.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND (? = '' OR d.StripBoardDayUUID = ?) AND "
    "b.DeletedFlag = 0");

// One row of kPlacementsOfBoard. A strip with two extras of the same type gives two rows that
// differ in their quantity; the constructor folds them into one strip line.
struct Placement {
    QString extraTypeUUID;
    ExtrasCastStrip strip;
    // Kept beside the strip and not inside it, because it only feeds the type's `needed` number
    // and no strip line shows it.
    qint64 quantity = 0;
};

// Keys in the order first met, each once, the empty one passed over: what a list reads of
// another table in one query.
class KeysInOrder {
public:
    // The set answers whether a key was met and the list keeps the order: adding B, A, an empty
    // key and B again leaves B, A.
    void add(const QString& key) {
        if (!key.isEmpty() && !m_seen.contains(key)) {
            m_seen.insert(key);
            m_keys.append(key);
        }
    }
    const QStringList& keys() const { return m_keys; }

private:
    // Holds the same keys as m_seen, so both must change together.
    QStringList m_keys;
    QSet<QString> m_seen;
};

// A day's and a type's keys.
using DayType = std::pair<QString, QString>;

// The day's links of which one type is on the day and the other not; answers the live links that
// stay.
RecordList<StripBoardDaySharedExtraType> staleLinks(
    const QHash<QString, RecordList<StripBoardDaySharedExtraType>>& linksOfDays,
    const QHash<QString, QSet<QString>>& typesOfDays, QSet<DayType>& linkedDayTypes) {
    RecordList<StripBoardDaySharedExtraType> stale;
    for (auto it = linksOfDays.begin(); it != linksOfDays.end(); ++it) {
        // A day without placements gives an empty set here. Both types of its links then count as
        // absent, and none of those links is stale.
        const QSet<QString> types = typesOfDays.value(it.key());
        for (const auto& link : it.value()) {
            const bool sharing = types.contains(link->sharingExtraTypeUUID());
            const bool receiving = types.contains(link->sharedWithExtraTypeUUID());
            // A link already deleted is neither deleted again nor allowed to mark its types as
            // linked.
            if (link->deletedFlag() != 0) {
                continue;
            }
            // A link whose two types both left the day is not stale here.
            if (sharing != receiving) {
                // With types A and B on the day, a link from A to C is stale, because only A is
                // there, while a link from A to B marks both. A link from C to D also reaches the
                // other branch, but its marks are never asked for, since neither type is listed on
                // that day.
                stale.push_back(link);
            } else {
                linkedDayTypes.insert({it.key(), link->sharingExtraTypeUUID()});
                linkedDayTypes.insert({it.key(), link->sharedWithExtraTypeUUID()});
            }
        }
    }
    return stale;
}

// All stale links go in one unit, and an empty list opens none. The outcome is not reported: when
// the commit fails the unit is rolled back and the constructor goes on reading.
void deleteLinks(Production& production, const RecordList<StripBoardDaySharedExtraType>& stale) {
    if (stale.empty()) {
        return;
    }
    UnitOfWork work(production);
    for (const auto& link : stale) {
        if (!work.softDelete(link)) {
            break;
        }
    }
    if (!work.commit()) {
        work.rollback();
    }
}

}  // namespace

// Placements come first, because they decide which types and scene strips are fetched and which
// links are stale. The stale links go before any linked titles are asked for, so those titles are
// read after the deletion. The per-day assembly at the end works mostly on what was gathered
// before; only the linked titles are still queried there.
ExtrasCastList::ExtrasCastList(Production& production, const QString& stripBoardUUID,
                               const QString& stripBoardDayUUID)
    : m_production(production) {
    const bool oneDay = !stripBoardDayUUID.isEmpty();
    // The reads take the file's lock once on each side of the stale links' deletion.
    std::optional<ReadSnapshot> reading(std::in_place, production.database());
    // One day reads that day and its own types only.
    if (oneDay) {
        if (const auto day = retainRecordForUUID<StripBoardDay>(production, stripBoardDayUUID)) {
            // A day of another board is given back at once. m_heldDays then stays empty, and so
            // does the whole list.
            if (day->stripBoardUUID() == stripBoardUUID) {
                m_heldDays.push_back(day);
            } else {
                releaseRecords(production, RecordList<StripBoardDay>{day}, false);
            }
        }
    } else {
        retainStripBoardDaysForStripBoardUUID(production, m_heldDays, stripBoardUUID);
        mergeSort(m_heldDays, [](const auto& later, const auto& earlier) {
            // True says that the later element belongs in front of the earlier one; a tie answers
            // false. The other mergeSort comparators here follow the same convention.
            return sortByPhaseDayNumber(*later, *earlier) < 0;
        });
    }

    // The day's strips carrying each type, a strip once per type.
    QHash<QString, std::vector<Placement>> placementsOfDays;
    // Filled from the placements alone, so a type counts as being on the day even when its record
    // is not found afterwards. The stale link test relies on this set.
    QHash<QString, QSet<QString>> typesOfDays;
    // The live types the placements carry, and the placed scene strips, each read in one query.
    KeysInOrder placedTypes;
    KeysInOrder sceneStrips;
    // The column numbers follow the SELECT list of kPlacementsOfBoard; a column added or moved
    // there must be changed here as well.
    const auto readPlacement = [&](const Statement& row) {
        const QString day = row.columnText(0);
        Placement placement;
        placement.extraTypeUUID = row.columnText(1);
        placement.strip.stripBoardDayStripUUID = row.columnText(2);
        placement.strip.stripUUID = row.columnText(3);
        placement.strip.sortOrder = row.columnInteger(4);
        placement.strip.stripType = row.columnInteger(5);
        placement.strip.title = row.columnText(6);
        placement.quantity = row.columnInteger(7);
        placement.strip.intExtUUID = row.columnText(8);
        placement.strip.dayNightUUID = row.columnText(9);
        placement.strip.usingDefaultColorsFlag = row.columnInteger(10);
        // Red, green, blue and alpha lie side by side for each colour: fill in columns 11 to 14,
        // border in 15 to 18, text in 19 to 22. Component 2, for example, reads the blues in 13,
        // 17 and 21.
        for (int component = 0; component < 4; ++component) {
            placement.strip.fill[component] = row.columnInteger(11 + component);
            placement.strip.border[component] = row.columnInteger(15 + component);
            placement.strip.text[component] = row.columnInteger(19 + component);
        }
        typesOfDays[day].insert(placement.extraTypeUUID);
        placedTypes.add(placement.extraTypeUUID);
        if (placement.strip.stripType == kSceneStrip) {
            sceneStrips.add(placement.strip.stripUUID);
        }
        // Comes last because the move empties the placement, whose type and strip keys are still
        // needed by the lines above.
        placementsOfDays[day].push_back(std::move(placement));
    };
    // Serves both board queries, whose parameters must therefore stay in the same order: the
    // board, then the day twice.
    const QVariantList boardAndDay{stripBoardUUID, stripBoardDayUUID, stripBoardDayUUID};
    forEachRowOfQuery(production, kPlacementsOfBoard, boardAndDay, readPlacement);
    retainRecordsForFoundKeys(production, m_heldTypes, placedTypes.keys());
    QHash<QString, ExtraTypePtr> typesByKey;
    for (const auto& type : m_heldTypes) {
        typesByKey.insert(type->extraTypeUUID(), type);
    }
    // The scene strips' records give their lines the scene headings.
    retainRecordsForFoundKeys(production, m_heldSceneStrips, sceneStrips.keys());
    if (!m_heldSceneStrips.empty()) {
        QHash<QString, StripPtr> stripsByKey;
        for (const auto& strip : m_heldSceneStrips) {
            stripsByKey.insert(strip->stripUUID(), strip);
        }
        for (auto& placements : placementsOfDays) {
            for (Placement& placement : placements) {
                // Strips of other types have no key in the map, so value() leaves their record
                // null, as it does for a scene strip that was not found.
                placement.strip.sceneStrip = stripsByKey.value(placement.strip.stripUUID);
            }
        }
    }

    // The day's types that share with another type of the day, or are shared with.
    QSet<DayType> linkedDayTypes;
    {
        QHash<QString, RecordList<StripBoardDaySharedExtraType>> linksOfDays;
        RetainedRecords<StripBoardDaySharedExtraType> links(production);
        if (oneDay) {
            retainStripBoardDaySharedExtraTypesForStripBoardDayUUID(production, links.list(),
                                                                    stripBoardDayUUID);
        } else {
            retainStripBoardDaySharedExtraTypesForStripBoardUUID(production, links.list(),
                                                                 stripBoardUUID);
        }
        for (const auto& link : links) {
            linksOfDays[link->stripBoardDayUUID()].push_back(link);
        }
        // Also fills linkedDayTypes, which is what outlasts this block and later decides which
        // types get their linked titles.
        const RecordList<StripBoardDaySharedExtraType> stale =
            staleLinks(linksOfDays, typesOfDays, linkedDayTypes);
        // The deletion runs between two snapshots. Types, placements and links come from the
        // first, while crew, bookings and actors come from the second and may show a later state
        // of the file.
        reading.reset();
        deleteLinks(production, stale);
        reading.emplace(production.database());
    }

    if (oneDay) {
        retainAdditionalCrewForStripBoardDayUUID(production, m_heldCrew, stripBoardDayUUID);
    } else {
        retainAdditionalCrewForStripBoardUUID(production, m_heldCrew, stripBoardUUID);
    }
    // A booking together with the day and type it will be filed under. Its actor stays null until
    // the booked actors have been fetched in one query.
    struct BookingRow {
        QString day;
        QString extraTypeUUID;
        ExtrasCastBooking booking;
    };
    std::vector<BookingRow> bookingRows;
    KeysInOrder bookedActors;
    forEachRowOfQuery(production, kBookingsOfBoard, boardAndDay, [&](const Statement& row) {
        BookingRow read{
            row.columnText(1), row.columnText(2), {row.columnText(0), row.columnText(3), nullptr}};
        bookedActors.add(read.booking.actorUUID);
        bookingRows.push_back(std::move(read));
    });
    // The booked actors, read in one query, stay in the cache while the list is read and sorted.
    retainRecordsForFoundKeys(production, m_heldActors, bookedActors.keys());
    QHash<QString, ActorPtr> actorsByKey;
    for (const auto& actor : m_heldActors) {
        actorsByKey.insert(actor->actorUUID(), actor);
    }
    QHash<DayType, std::vector<ExtrasCastBooking>> bookingsOfDayTypes;
    // Sets, so that an actor booked for two types on one day counts once in the day's total,
    // though once in the `cast` of each type.
    QHash<QString, QSet<QString>> sagActorsOfDays;
    QHash<QString, QSet<QString>> otherActorsOfDays;
    for (BookingRow& read : bookingRows) {
        ExtrasCastBooking& booking = read.booking;
        // A booking whose actor is not found stays in the list with a null actor. It counts in the
        // type's `cast` but in neither of the day's totals.
        booking.actor = actorsByKey.value(booking.actorUUID);
        if (booking.actor) {
            (booking.actor->sAGFlag() == 1 ? sagActorsOfDays : otherActorsOfDays)[read.day].insert(
                booking.actorUUID);
        }
        bookingsOfDayTypes[DayType(read.day, read.extraTypeUUID)].push_back(std::move(booking));
    }
    QHash<QString, RecordList<AdditionalCrew>> crewOfDays;
    for (const auto& crew : m_heldCrew) {
        crewOfDays[crew->stripBoardDayUUID()].push_back(crew);
    }

    for (const auto& day : m_heldDays) {
        const QString dayUUID = day->stripBoardDayUUID();
        if (oneDay && dayUUID != stripBoardDayUUID) {
            continue;
        }
        ExtrasCastDay castDay;
        castDay.day = day;
        // The totals come from the bookings and not from the listed types, so an actor booked on a
        // type that no strip of the day carries still counts.
        castDay.sagActors = sagActorsOfDays.value(dayUUID).size();
        castDay.nonSAGActors = otherActorsOfDays.value(dayUUID).size();
        // Each day comes once: its rows are taken, not copied.
        castDay.crew = crewOfDays.take(dayUUID);
        // Holds positions in castDay.types and not pointers, because push_back may move the
        // elements while types are still being added.
        QHash<QString, size_t> typeAt;
        const std::vector<Placement> placements = placementsOfDays.take(dayUUID);
        for (const Placement& placement : placements) {
            const ExtraTypePtr type = typesByKey.value(placement.extraTypeUUID);
            // Placements of a type whose record was not fetched are left out, and the type does
            // not appear on the day.
            if (!type) {
                continue;
            }
            auto at = typeAt.constFind(placement.extraTypeUUID);
            if (at == typeAt.constEnd()) {
                ExtrasCastType castType;
                castType.extraType = type;
                castDay.types.push_back(std::move(castType));
                at = typeAt.insert(placement.extraTypeUUID, castDay.types.size() - 1);
            }
            ExtrasCastType& castType = castDay.types[at.value()];
            // The largest quantity and not the sum: strips asking for 5, 12 and 8 of the type give
            // 12.
            castType.needed = std::max(castType.needed, placement.quantity);
            // Compares the placement's key and not the strip's. One placement with two extras of
            // the type, for 3 and 7, gives one line and a need of 7, while the same strip placed
            // twice on the day gives two lines.
            const auto same = std::find_if(
                castType.strips.begin(), castType.strips.end(), [&](const ExtrasCastStrip& strip) {
                    return strip.stripBoardDayStripUUID == placement.strip.stripBoardDayStripUUID;
                });
            if (same == castType.strips.end()) {
                castType.strips.push_back(placement.strip);
            }
        }
        for (ExtrasCastType& castType : castDay.types) {
            const QString typeUUID = castType.extraType->extraTypeUUID();
            // Runs only after all placements of the day are in, since the first strip then sets
            // the type's position. Strips with equal positions keep the order of the rows.
            std::stable_sort(castType.strips.begin(), castType.strips.end(),
                             [](const ExtrasCastStrip& first, const ExtrasCastStrip& second) {
                                 return first.sortOrder < second.sortOrder;
                             });
            // The record is shared by all days that list the type, so each day overwrites this
            // value. A type first at 2 on one day and at 9 on the next carries 2 only until the
            // next day is built, which is why the types are sorted within the same pass. A strip
            // is always there, because a type is added only along with a placement.
            castType.extraType->setSortOrder(castType.strips.front().sortOrder);
            const DayType key(dayUUID, typeUUID);
            castType.bookings = bookingsOfDayTypes.take(key);
            castType.cast = static_cast<qint64>(castType.bookings.size());
            // Found actors by name, the missing ones last.
            mergeSort(castType.bookings,
                      [](const ExtrasCastBooking& later, const ExtrasCastBooking& earlier) {
                          if (!later.actor || !earlier.actor) {
                              // A found actor goes before a missing one; two missing ones answer
                              // false and ask for no exchange.
                              return later.actor && !earlier.actor;
                          }
                          return sortByLastNameFirstName(*later.actor, *earlier.actor) < 0;
                      });
            // Spares a query for each type without links; its linkedTitles stays empty.
            if (linkedDayTypes.contains(key)) {
                castType.linkedTitles = sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(
                    production, typeUUID, dayUUID);
            }
        }
        // The earliest strip's position, then the title, ignoring case.
        mergeSort(castDay.types, [](const ExtrasCastType& later, const ExtrasCastType& earlier) {
            return sortBySortOrderTitle(*later.extraType, *earlier.extraType) < 0;
        });
        m_days.push_back(std::move(castDay));
    }
}

ExtrasCastList::~ExtrasCastList() {
    // The days point to the same records as the held lists, so they let go first, before the uses
    // are given back.
    m_days.clear();
    releaseRecords(m_production, m_heldDays, false);
    releaseRecords(m_production, m_heldTypes, false);
    releaseRecords(m_production, m_heldCrew, false);
    releaseRecords(m_production, m_heldActors, false);
    releaseRecords(m_production, m_heldSceneStrips, false);
}

}  // namespace kestrin
