/*
 * Both tests run the same count and differ only in what a failed query means.
 */
#include "kestrin/breakdown/breakdown_queries.h"

#include "kestrin/calendar/single_value_query.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

bool countIsPositiveOrInUse(DatabaseObject& owner, const FinderText& finder,
                            const QVariantList& values) {
    const std::optional<qint64> count = integerForQuery(owner, finder, values);
    // No value means the query failed, which is distinct from a count of 0.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(owner.database()));
        return true;
    }
    return *count > 0;
}

bool countIsPositive(DatabaseObject& owner, const FinderText& finder, const QVariantList& values) {
    // Here a failure and a true count of 0 give the same no.
    return integerForQuery(owner, finder, values).value_or(0) > 0;
}

}  // namespace kestrin
