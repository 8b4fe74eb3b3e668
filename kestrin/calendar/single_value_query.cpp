#include "kestrin/calendar/single_value_query.h"

#include "kestrin/core/statement.h"
#include "kestrin/records/strip_board_day.h"

namespace kestrin {

namespace {

// The statement of the query: the one kept prepared on the database object when it is free (the
// texts are constant, and a view asks the same counts for every cell), else one of its own.
Statement* statementFor(DatabaseObject& owner, const FinderText& finder, Statement& own) {
    if (finder.database() == DatabaseKind::Production) {
        // The shoot-day table only holds the statements; any query text may be kept there.
        if (Statement* kept = owner.keptQuery(StripBoardDay::tableDef(), finder.sql())) {
            return kept;
        }
    }
    return own.prepare(owner.database(), finder.sql()) ? &own : nullptr;
}

// Binds and steps the first row; gives false when the query can't be prepared or stepped.
bool runQuery(Statement& statement, const QVariantList& values, int* result) {
    int parameter = 1;
    for (const QVariant& value : values) {
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                statement.bindInteger(parameter, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                statement.bindDouble(parameter, value.toDouble());
                break;
            default:
                statement.bindText(parameter, value.toString());
                break;
        }
        ++parameter;
    }
    *result = statement.step();
    return *result == SQLITE_ROW || *result == SQLITE_DONE;
}

}  // namespace

std::optional<qint64> integerForQuery(DatabaseObject& owner, const FinderText& finder,
                                      const QVariantList& values) {
    Statement own;
    Statement* statement = statementFor(owner, finder, own);
    int result = 0;
    if (!statement || !runQuery(*statement, values, &result)) {
        if (statement) {
            statement->reset();
        }
        return std::nullopt;
    }
    const qint64 value = result == SQLITE_ROW ? statement->columnInteger(0) : 0;
    statement->reset();
    return value;
}

std::optional<QString> textForQuery(DatabaseObject& owner, const FinderText& finder,
                                    const QVariantList& values) {
    Statement own;
    Statement* statement = statementFor(owner, finder, own);
    int result = 0;
    if (!statement || !runQuery(*statement, values, &result)) {
        if (statement) {
            statement->reset();
        }
        return std::nullopt;
    }
    const QString value = result == SQLITE_ROW ? statement->columnText(0) : QString();
    statement->reset();
    return value;
}

std::optional<QStringList> textsForQuery(DatabaseObject& owner, const FinderText& finder,
                                         const QVariantList& values) {
    Statement own;
    Statement* statement = statementFor(owner, finder, own);
    int result = 0;
    if (!statement || !runQuery(*statement, values, &result)) {
        if (statement) {
            statement->reset();
        }
        return std::nullopt;
    }
    QStringList texts;
    while (result == SQLITE_ROW) {
        texts.append(statement->columnText(0));
        result = statement->step();
    }
    statement->reset();
    if (result != SQLITE_DONE) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace kestrin
