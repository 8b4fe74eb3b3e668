// One-value queries of the calendar and shoot-day operations: a count, a largest value or a test
// for any row, with every value bound. The statement of a constant text stays prepared on the
// database object; a query that can't be prepared or stepped gives nothing, so each caller
// decides whether that is logged and what it answers.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/finder_text.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace kestrin {

// The first column of the first row as an integer; 0 for a query without rows.
std::optional<qint64> integerForQuery(DatabaseObject& owner, const FinderText& finder,
                                      const QVariantList& values);
// The first column of the first row as text; the empty text for a query without rows.
std::optional<QString> textForQuery(DatabaseObject& owner, const FinderText& finder,
                                    const QVariantList& values);

// The first column of every row as text, in the order the database gives them.
std::optional<QStringList> textsForQuery(DatabaseObject& owner, const FinderText& finder,
                                         const QVariantList& values);

}  // namespace kestrin
