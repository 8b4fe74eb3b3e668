// One-count queries the breakdown repositories share. A count that guards a delete (an in-use or
// existence test whose "no" lets a delete through) must fail closed: when the database can't
// answer it is logged and taken as "in use". The other tests answer no when they can't ask.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/finder_text.h"

#include <QVariantList>

namespace kestrin {

// Whether the query's count is 1 or more; when it can't be taken, logs "Error: <message>" and
// answers yes.
bool countIsPositiveOrInUse(DatabaseObject& owner, const FinderText& finder,
                            const QVariantList& values);
// Whether the query's count is 1 or more; no when it can't be taken.
bool countIsPositive(DatabaseObject& owner, const FinderText& finder, const QVariantList& values);

}  // namespace kestrin
