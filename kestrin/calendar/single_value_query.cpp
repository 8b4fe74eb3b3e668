#include "kestrin/calendar/single_value_query.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

// Prepares, binds and steps; gives the statement on a row or done, nothing otherwise.
bool runQuery(Statement& statement, DatabaseObject& owner, const FinderText& finder,
              const QVariantList& values, int* result) {
    if (!statement.prepare(owner.database(), finder.sql())) {
        return false;
    }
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
    Statement statement;
    int result = 0;
    if (!runQuery(statement, owner, finder, values, &result)) {
        return std::nullopt;
    }
    return result == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

std::optional<QString> textForQuery(DatabaseObject& owner, const FinderText& finder,
                                    const QVariantList& values) {
    Statement statement;
    int result = 0;
    if (!runQuery(statement, owner, finder, values, &result)) {
        return std::nullopt;
    }
    return result == SQLITE_ROW ? statement.columnText(0) : QString();
}

std::optional<QStringList> textsForQuery(DatabaseObject& owner, const FinderText& finder,
                                         const QVariantList& values) {
    Statement statement;
    int result = 0;
    if (!runQuery(statement, owner, finder, values, &result)) {
        return std::nullopt;
    }
    QStringList texts;
    while (result == SQLITE_ROW) {
        texts.append(statement.columnText(0));
        result = statement.step();
    }
    if (result != SQLITE_DONE) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace kestrin
