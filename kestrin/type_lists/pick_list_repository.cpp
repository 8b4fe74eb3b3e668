// The title look-ups, table tests and highest sort orders of the INT/EXT and DAY/NIGHT lists.

#include "kestrin/type_lists/pick_list_repository.h"

#include "kestrin/core/value_queries.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kCountIntExtTitle(
    "SELECT COUNT(IntExtUUID) FROM tblIntExt WHERE UPPER(Title) = ? AND DeletedFlag = 0");
const FinderText kCountDayNightTitle(
    "SELECT COUNT(DayNightUUID) FROM tblDayNight WHERE UPPER(Title) = ? AND DeletedFlag = 0");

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
    production.cache(R::tableDef()).sort([](const RecordPtr& first, const RecordPtr& second) {
        return static_cast<const R&>(*first).sortOrder() <
               static_cast<const R&>(*second).sortOrder();
    });
    return entry;
}

bool titleCounted(Production& production, const FinderText& finder, const QString& title) {
    return integerForQuery(production, finder, {title.toUpper()}).value_or(0) > 0;
}

}  // namespace

QString intExtUUIDForTitle(Production& production, const QString& title) {
    return cachedKeyForTitle<IntExt>(production, title);
}

QString dayNightUUIDForTitle(Production& production, const QString& title) {
    return cachedKeyForTitle<DayNight>(production, title);
}

bool intExtExistsForTitle(Production& production, const QString& title) {
    return titleCounted(production, kCountIntExtTitle, title);
}

bool dayNightExistsForTitle(Production& production, const QString& title) {
    return titleCounted(production, kCountDayNightTitle, title);
}

qint64 maxIntExtSortOrder(Production& production) {
    return cachedMaxSortOrder<IntExt>(production);
}

qint64 maxDayNightSortOrder(Production& production) {
    return cachedMaxSortOrder<DayNight>(production);
}

IntExtPtr addIntExt(Production& production, const QString& title) {
    return addEntry<IntExt>(production, title);
}

DayNightPtr addDayNight(Production& production, const QString& title) {
    return addEntry<DayNight>(production, title);
}

}  // namespace kestrin
