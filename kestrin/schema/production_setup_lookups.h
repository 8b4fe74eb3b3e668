// The look-ups and sorts that set-up of a production needs from the domain subsystems (crew, cast,
// scenes, notes), written over the generic repository. They live in their
// own namespace so the subsystems' own operations of the same names can take over without a clash;
// set-up is then switched to those.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene_location.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kestrin::setup_lookups {

// The keys of the live rows of a table whose column equals the value (bound), in the order the
// query gives them. The column must be a stored column of the table's record class; any other
// name reaches no SQL and gives no keys (logged).
QStringList liveKeysWhere(DatabaseObject& owner, const TableDef& table, const char* column,
                          const QVariant& value);

// Whether a script element of the cache has exactly that element type; reads only the cache.
bool elementTypeExists(Production& production, const QString& elementType);

// Cache orders ("first belongs before second"; never both ways, so a stable sort keeps ties).
// Episodes by their numbers' leading integer values; two numbers without one by
// their texts ignoring case. "Pilot", "2B", "9", "10" is sorted.
bool episodeNumberBefore(const Episode& first, const Episode& second);
// Scene locations by title, ignoring case.
bool sceneLocationTitleBefore(const SceneLocation& first, const SceneLocation& second);

// Stable sort of a table's cache by its record class's order.
template <class R, class Before>
void sortCache(DatabaseObject& owner, Before before) {
    owner.cache(R::tableDef()).sort([&before](const RecordPtr& first, const RecordPtr& second) {
        return before(static_cast<const R&>(*first), static_cast<const R&>(*second));
    });
}

}  // namespace kestrin::setup_lookups
