/*
 * Runs constant queries on statements that stay prepared with their database object. The public
 * functions pass runKept a reader that steps the statement and copies its results out; runKept
 * finds the statement, binds the values, calls the reader and resets. Failure travels back as an
 * empty optional, which keptCountIsPositive alone flattens into a plain no.
 */
#include "kestrin/crew/kept_queries.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

// Runs `read` over the kept statement of the text (or, when that one is being stepped further up
// the stack, over one prepared for this call), its values bound; resets it afterwards.
template <class Read>
auto runKept(DatabaseObject& owner, const TableDef& table, const FinderText& finder,
             std::initializer_list<QueryValue> values, Read read)
    -> decltype(read(std::declval<Statement&>())) {
    Statement* kept = owner.keptQuery(table, finder.sql());
    Statement own;
    if (!kept && !own.prepare(owner.database(), finder.sql())) {
        return std::nullopt;
    }
    Statement& statement = kept ? *kept : own;
    // SQLite numbers parameters from 1, so the values must come in the order of the question marks
    // in the text.
    int parameter = 1;
    for (const QueryValue& value : values) {
        if (const auto* text = std::get_if<QString>(&value)) {
            statement.bindText(parameter, *text);
        } else {
            statement.bindInteger(parameter, std::get<qint64>(value));
        }
        ++parameter;
    }
    // The reader must copy out all it needs, because the current row is gone once the statement is
    // reset. Without the reset a kept statement would stay in mid-step after an early stop, as in
    // keptCount, which takes one row and leaves.
    auto answer = read(statement);
    statement.reset();
    return answer;
}

}  // namespace

std::optional<qint64> keptCount(DatabaseObject& owner, const TableDef& table,
                                const FinderText& finder,
                                std::initializer_list<QueryValue> values) {
    return runKept(owner, table, finder, values, [](Statement& statement) {
        const int result = statement.step();
        if (result == SQLITE_ROW) {
            return std::optional<qint64>(statement.columnInteger(0));
        }
        // Ending without a row is a valid count of 0; another result code is a failure and gives
        // nothing, so callers can tell none from unknown.
        return result == SQLITE_DONE ? std::optional<qint64>(0) : std::nullopt;
    });
}

bool keptCountIsPositive(DatabaseObject& owner, const TableDef& table, const FinderText& finder,
                         std::initializer_list<QueryValue> values) {
    return keptCount(owner, table, finder, values).value_or(0) >= 1;
}

std::optional<QStringList> keptKeys(DatabaseObject& owner, const TableDef& table,
                                    const FinderText& finder,
                                    std::initializer_list<QueryValue> values) {
    return runKept(owner, table, finder, values, [](Statement& statement) {
        QStringList keys;
        int result;
        // The loop ends on the last row or on an error alike, so the final code has to be looked
        // at afterwards.
        while ((result = statement.step()) == SQLITE_ROW) {
            keys.append(statement.columnText(0));
        }
        // Keys read before an error are dropped, so a partial list is never taken for a whole one;
        // a query that matches no row gives an empty list instead.
        return result == SQLITE_DONE ? std::optional<QStringList>(keys) : std::nullopt;
    });
}

std::optional<std::vector<QStringList>> keptRows(DatabaseObject& owner, const TableDef& table,
                                                 const FinderText& finder,
                                                 std::initializer_list<QueryValue> values) {
    return runKept(owner, table, finder, values, [](Statement& statement) {
        std::vector<QStringList> rows;
        int result;
        while ((result = statement.step()) == SQLITE_ROW) {
            QStringList row;
            for (int column = 0; column < statement.columnCount(); ++column) {
                row.append(statement.columnText(column));
            }
            rows.push_back(row);
        }
        // As in keptKeys, rows gathered before an error are discarded.
        return result == SQLITE_DONE ? std::optional<std::vector<QStringList>>(rows) : std::nullopt;
    });
}

}  // namespace kestrin
