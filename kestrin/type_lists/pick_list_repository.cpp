// The title look-ups, table tests and highest sort orders of the pick lists.

#include "kestrin/type_lists/pick_list_repository.h"

#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"

#include <algorithm>
#include <optional>

namespace kestrin {

namespace {

const FinderText kLiveIntExtTitles("SELECT Title FROM tblIntExt WHERE DeletedFlag = 0");
const FinderText kLiveDayNightTitles("SELECT Title FROM tblDayNight WHERE DeletedFlag = 0");

// Scans the cached records in their order and returns the key of the first whose title matches, or
// an empty string. Both sides are upper-cased in full, so "Straße" finds "STRASSE". The cast
// relies on the cache of R::tableDef() holding records of type R.
template <class R>
QString cachedKeyForTitle(Production& production, const QString& title) {
    const QString wanted = title.toUpper();
    for (const RecordPtr& record : production.cache(R::tableDef()).records()) {
        const auto& entry = static_cast<const R&>(*record);
        if (entry.title().toUpper() == wanted) {
            return entry.key();
        }
    }
    return QString();
}

// Starting from 0 makes an empty cache give 0, so the first entry added gets order 1; cached
// orders 3, 7 and 5 give 7, and the next entry gets 8.
template <class R>
qint64 cachedMaxSortOrder(Production& production) {
    qint64 highest = 0;
    for (const RecordPtr& record : production.cache(R::tableDef()).records()) {
        highest = std::max(highest, static_cast<const R&>(*record).sortOrder());
    }
    return highest;
}

template <class R>
std::shared_ptr<R> addEntry(Production& production, const QString& title, qint64 sortOrder) {
    auto entry = std::make_shared<R>();
    entry->setProductionUUID(production.productionUUID());
    entry->setTitle(title);
    entry->setSortOrder(sortOrder);
    // A failed insert returns null before the cache is touched, so the list does not show an entry
    // the database lacks.
    if (!entry->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    // The list is kept in order: an entry after the last one's order goes last, and only one
    // that does not asks for the whole list to be sorted again.
    const auto& records = production.cache(R::tableDef()).records();
    // Worked out before addInsertedRecord, because records is a reference to the live list and its
    // last element may be the new entry afterwards. With a last order of 7, an entry of 8 follows;
    // one of 7 or 4 does not and brings on the sort.
    const bool follows =
        records.empty() || static_cast<const R&>(*records.back()).sortOrder() < sortOrder;
    addInsertedRecord(production, entry);
    if (!follows) {
        sortCacheBySortOrder<R>(production);
    }
    return entry;
}

// The titles are upper-cased in full here, on both sides: the database's UPPER folds ASCII alone.
bool liveTitleExists(Production& production, const FinderText& liveTitles, const QString& title) {
    const QString wanted = title.toUpper();
    const std::optional<QStringList> titles = textsForQuery(production, liveTitles);
    // No result from the query answers false, just as no matching title does.
    return titles && std::any_of(titles->begin(), titles->end(), [&wanted](const QString& stored) {
               return stored.toUpper() == wanted;
           });
}

}  // namespace

QString intExtUUIDForTitle(Production& production, const QString& title) {
    return cachedKeyForTitle<IntExt>(production, title);
}

QString dayNightUUIDForTitle(Production& production, const QString& title) {
    return cachedKeyForTitle<DayNight>(production, title);
}

// The map's keys are upper-cased titles, so a caller has to upper-case a title before looking it
// up.
QHash<QString, QString> dayNightUUIDsByTitle(Production& production) {
    QHash<QString, QString> keys;
    for (const RecordPtr& record : production.cache(DayNight::tableDef()).records()) {
        const auto& entry = static_cast<const DayNight&>(*record);
        const QString title = entry.title().toUpper();
        // The first record keeps a title shared by several, which gives the same key as
        // dayNightUUIDForTitle; a plain insert would let the last one win.
        if (!keys.contains(title)) {
            keys.insert(title, entry.key());
        }
    }
    return keys;
}

bool intExtExistsForTitle(Production& production, const QString& title) {
    return liveTitleExists(production, kLiveIntExtTitles, title);
}

bool dayNightExistsForTitle(Production& production, const QString& title) {
    return liveTitleExists(production, kLiveDayNightTitles, title);
}

qint64 maxIntExtSortOrder(Production& production) {
    return cachedMaxSortOrder<IntExt>(production);
}

qint64 maxDayNightSortOrder(Production& production) {
    return cachedMaxSortOrder<DayNight>(production);
}

qint64 maxReportPickupSortOrder(Production& production) {
    return largestSortOrderOfAll<ReportPickup>(production);
}

QString titleForIntExtTypeUUID(Production& production, const QString& intExtUUID) {
    return titleOfRecordForUUID<IntExt>(production, intExtUUID);
}

QString titleForDayNightUUID(Production& production, const QString& dayNightUUID) {
    return titleOfRecordForUUID<DayNight>(production, dayNightUUID);
}

// Does not look for the title first; adding one twice makes two entries with different orders.
IntExtPtr addIntExt(Production& production, const QString& title) {
    return addEntry<IntExt>(production, title, cachedMaxSortOrder<IntExt>(production) + 1);
}

DayNightPtr addDayNight(Production& production, const QString& title) {
    return addEntry<DayNight>(production, title, cachedMaxSortOrder<DayNight>(production) + 1);
}

// The order is the caller's and may equal or precede existing ones; addEntry then sorts the cache
// again.
DayNightPtr addDayNight(Production& production, const QString& title, qint64 sortOrder) {
    return addEntry<DayNight>(production, title, sortOrder);
}

}  // namespace kestrin
