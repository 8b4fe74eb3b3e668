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

template <class R>
qint64 cachedMaxSortOrder(Production& production) {
    qint64 highest = 0;
    for (const RecordPtr& record : production.cache(R::tableDef()).records()) {
        highest = std::max(highest, static_cast<const R&>(*record).sortOrder());
    }
    return highest;
}

template <class R>
std::shared_ptr<R> addEntry(Production& production, const QString& title) {
    auto entry = std::make_shared<R>();
    entry->setProductionUUID(production.productionUUID());
    entry->setTitle(title);
    entry->setSortOrder(cachedMaxSortOrder<R>(production) + 1);
    if (!entry->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    addInsertedRecord(production, entry);
    sortCacheBySortOrder<R>(production);
    return entry;
}

// The titles are upper-cased in full here, on both sides: the database's UPPER folds ASCII alone.
bool liveTitleExists(Production& production, const FinderText& liveTitles, const QString& title) {
    const QString wanted = title.toUpper();
    const std::optional<QStringList> titles = textsForQuery(production, liveTitles);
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

IntExtPtr addIntExt(Production& production, const QString& title) {
    return addEntry<IntExt>(production, title);
}

DayNightPtr addDayNight(Production& production, const QString& title) {
    return addEntry<DayNight>(production, title);
}

}  // namespace kestrin
