// Queries that answer with values rather than records: a count, a number, a text, a column of
// texts or whole rows, from a constant finder text with every value bound. The statement of each
// text stays prepared on its database object and is run afresh at every call, so no answer is
// ever cached while the rows change under open views. Nothing is handed out when SQLite refuses
// the query, so each caller decides whether that is logged and what it answers.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/finder_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace kestrin {

class Statement;

// The first column of the first row as an integer; 0 for a query without rows.
std::optional<qint64> integerForQuery(DatabaseObject& owner, const FinderText& finder,
                                      const QVariantList& values = {});
// The first column of the first row as text; the empty text for a query without rows.
std::optional<QString> textForQuery(DatabaseObject& owner, const FinderText& finder,
                                    const QVariantList& values = {});
// The first column of every row as text, in the order the query gives them.
std::optional<QStringList> textsForQuery(DatabaseObject& owner, const FinderText& finder,
                                         const QVariantList& values = {});
// Every column of every row as text (NULL as the empty text), in the query's order.
std::optional<std::vector<QStringList>> rowsForQuery(DatabaseObject& owner,
                                                     const FinderText& finder,
                                                     const QVariantList& values = {});

// Hands each row to `row` in the query's order, its columns read as the caller needs them;
// false when SQLite refuses the query (the rows handed on before stand).
bool forEachRowOfQuery(DatabaseObject& owner, const FinderText& finder, const QVariantList& values,
                       const std::function<void(const Statement& row)>& row);

// Whether the query's count is 1 or more; no when it can't be taken.
bool countIsPositive(DatabaseObject& owner, const FinderText& finder,
                     const QVariantList& values = {});
// The same for a count that guards a delete (an in-use or existence test whose "no" would let a
// delete through): it fails closed, logging "Error: <message>" and answering yes when the count
// can't be taken.
bool countIsPositiveOrInUse(DatabaseObject& owner, const FinderText& finder,
                            const QVariantList& values = {});

}  // namespace kestrin
