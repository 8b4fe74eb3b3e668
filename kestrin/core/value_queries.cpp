#include "kestrin/core/value_queries.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

// Runs `read` over the connection's kept statement of the text, its values bound; it goes back
// reset afterwards. `read` gives nothing when a step fails.
template <class Read>
auto runQuery(DatabaseObject& owner, const FinderText& finder, const QVariantList& values,
              Read read) -> decltype(read(std::declval<Statement&>())) {
    Statement statement;
    if (!statement.prepareKept(owner.database(), finder.sql())) {
        return std::nullopt;
    }
    bindValues(statement, values);
    return read(statement);
}

}  // namespace

std::optional<qint64> integerForQuery(DatabaseObject& owner, const FinderText& finder,
                                      const QVariantList& values) {
    return runQuery(owner, finder, values, [](Statement& statement) -> std::optional<qint64> {
        const int result = statement.step();
        if (result == SQLITE_ROW) {
            return statement.columnInteger(0);
        }
        return result == SQLITE_DONE ? std::optional<qint64>(0) : std::nullopt;
    });
}

std::optional<QString> textForQuery(DatabaseObject& owner, const FinderText& finder,
                                    const QVariantList& values) {
    return runQuery(owner, finder, values, [](Statement& statement) -> std::optional<QString> {
        const int result = statement.step();
        if (result == SQLITE_ROW) {
            return statement.columnText(0);
        }
        return result == SQLITE_DONE ? std::optional<QString>(QString()) : std::nullopt;
    });
}

std::optional<QStringList> textsForQuery(DatabaseObject& owner, const FinderText& finder,
                                         const QVariantList& values) {
    return runQuery(owner, finder, values, [](Statement& statement) -> std::optional<QStringList> {
        QStringList texts;
        int result;
        while ((result = statement.step()) == SQLITE_ROW) {
            texts.append(statement.columnText(0));
        }
        return result == SQLITE_DONE ? std::optional<QStringList>(texts) : std::nullopt;
    });
}

std::optional<std::vector<QStringList>> rowsForQuery(DatabaseObject& owner,
                                                     const FinderText& finder,
                                                     const QVariantList& values) {
    return runQuery(owner, finder, values,
                    [](Statement& statement) -> std::optional<std::vector<QStringList>> {
                        std::vector<QStringList> rows;
                        int result;
                        while ((result = statement.step()) == SQLITE_ROW) {
                            QStringList row;
                            for (int column = 0; column < statement.columnCount(); ++column) {
                                row.append(statement.columnText(column));
                            }
                            rows.push_back(row);
                        }
                        return result == SQLITE_DONE ? std::optional<std::vector<QStringList>>(rows)
                                                     : std::nullopt;
                    });
}

bool forEachRowOfQuery(DatabaseObject& owner, const FinderText& finder, const QVariantList& values,
                       const std::function<void(const Statement& row)>& row) {
    return runQuery(owner, finder, values,
                    [&row](Statement& statement) -> std::optional<bool> {
                        int result;
                        while ((result = statement.step()) == SQLITE_ROW) {
                            row(statement);
                        }
                        return result == SQLITE_DONE ? std::optional<bool>(true) : std::nullopt;
                    })
        .has_value();
}

bool countIsPositive(DatabaseObject& owner, const FinderText& finder, const QVariantList& values) {
    return integerForQuery(owner, finder, values).value_or(0) > 0;
}

bool countIsPositiveOrInUse(DatabaseObject& owner, const FinderText& finder,
                            const QVariantList& values) {
    const std::optional<qint64> count = integerForQuery(owner, finder, values);
    if (!count) {
        logSqliteError(owner.database());
        return true;
    }
    return *count > 0;
}

}  // namespace kestrin
