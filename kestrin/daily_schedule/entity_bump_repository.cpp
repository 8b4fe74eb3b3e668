/*
 * Reads, orders, copies and formats the bumps applied to an entity. An applied bump carries an
 * amount and the key of its bump, while the type and sort order are looked up on the live bump
 * record. When that record is missing, both count as 0, which affects sorting and formatting
 * alike.
 */
#include "kestrin/daily_schedule/entity_bump_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/bump_repository.h"
#include "kestrin/platform/localized_strings.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kBumpsOfEntity(
    "SELECT EntityBumpUUID FROM tblEntityBump WHERE EntityUUID = ? AND DeletedFlag = 0");

qint64 bumpSortOrder(Production& production, const EntityBump& entityBump) {
    const auto bump = liveRecordForUUID<Bump>(production, entityBump.bumpUUID());
    return bump ? bump->sortOrder() : 0;
}

// The type of the applied bump's bump; 0 when it is missing.
qint64 bumpTypeOf(Production& production, const EntityBump& entityBump) {
    const auto bump = liveRecordForUUID<Bump>(production, entityBump.bumpUUID());
    return bump ? bump->bumpType() : 0;
}

}  // namespace

int sortByBumpSortOrder(Production& production, const EntityBump& receiver,
                        const EntityBump& other) {
    // Equal sort orders, such as 3 and 3, give 1; the result is never 0.
    return bumpSortOrder(production, receiver) < bumpSortOrder(production, other) ? -1 : 1;
}

void sortEntityBumpsByBumpSortOrder(Production& production, RecordList<EntityBump>& list) {
    // Each bump's order is read once before sorting, so comparisons look up no records: five
    // applied bumps of two bumps cost two look-ups.
    QHash<QString, qint64> sortOrders;
    for (const auto& entityBump : list) {
        if (!sortOrders.contains(entityBump->bumpUUID())) {
            sortOrders.insert(entityBump->bumpUUID(), bumpSortOrder(production, *entityBump));
        }
    }
    mergeSort(list, [&sortOrders](const EntityBumpPtr& later, const EntityBumpPtr& earlier) {
        return sortOrders.value(later->bumpUUID()) < sortOrders.value(earlier->bumpUUID());
    });
}

void copyFromEntityBump(EntityBump& target, const EntityBump& source) {
    // The key is copied too, so the target afterwards names the same row as the source.
    target.setEntityBumpUUID(source.entityBumpUUID());
    target.setEntityUUID(source.entityUUID());
    target.setBumpUUID(source.bumpUUID());
    target.setAmount(source.amount());
}

QString formattedAmount(Production& production, const EntityBump& entityBump) {
    const qint64 type = bumpTypeOf(production, entityBump);
    const QString amount = formattedBumpAmount(type, entityBump.amount());
    // An amount formatted as `10` becomes `10`, `10 %` or `x 10` by type; an unknown type or a
    // missing bump gives an empty text.
    switch (type) {
        case kBumpFlatAmount:
            return amount;
        case kBumpPercentage:
            return QStringLiteral("%1 %2").arg(amount, localizedString(QStringLiteral("%")));
        case kBumpMultiplier:
            return QStringLiteral("x %1").arg(amount);
        default:
            return {};
    }
}

QString formattedAmountOnly(Production& production, const EntityBump& entityBump) {
    // Unlike formattedAmount(), an unknown type is still passed on for formatting.
    return formattedBumpAmount(bumpTypeOf(production, entityBump), entityBump.amount());
}

void retainEntityBumpsForEntityUUID(Production& production, RecordList<EntityBump>& list,
                                    const QString& entityUUID) {
    retainRecordsFromRows(production, list, kBumpsOfEntity, {entityUUID});
}

}  // namespace kestrin
