// Constant queries of the crew data that run many times per screen (role and membership tests at
// every cell paint and menu validation) or that answer with plain keys: each text stays prepared on
// its database object, and every call runs it afresh, so no answer is ever cached while
// memberships and roles change under open views.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/finder_text.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace kestrin {

// A bound value: a text, or a number bound as an integer.
using QueryValue = std::variant<QString, qint64>;

// The first column of the first row of a constant count query of `table`, its values bound in
// order; 0 without a row; nothing when SQLite refuses it.
std::optional<qint64> keptCount(DatabaseObject& owner, const TableDef& table,
                                const FinderText& finder, std::initializer_list<QueryValue> values);
// Whether that count is at least 1; a refused query counts as none.
bool keptCountIsPositive(DatabaseObject& owner, const TableDef& table, const FinderText& finder,
                         std::initializer_list<QueryValue> values);
// The first column of every row as text, in the query's order; nothing when SQLite refuses it.
std::optional<QStringList> keptKeys(DatabaseObject& owner, const TableDef& table,
                                    const FinderText& finder,
                                    std::initializer_list<QueryValue> values);
// Every column of every row as text (NULL as the empty text), in the query's order; nothing when
// SQLite refuses it.
std::optional<std::vector<QStringList>> keptRows(DatabaseObject& owner, const TableDef& table,
                                                 const FinderText& finder,
                                                 std::initializer_list<QueryValue> values);

}  // namespace kestrin
