// Set-up's look-ups over the generic repository: every table and column name comes from the
// catalogue, every value is bound.

#include "kestrin/schema/production_setup_lookups.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_element.h"

#include <limits>

namespace kestrin::setup_lookups {

namespace {

void logError(DatabaseObject& owner) {
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1").arg(sqliteMessage(owner.database()));
}

// The catalogue's own name of a stored class column, or null for any other name.
const char* storedColumnName(const TableDef& table, const char* column) {
    // The lookup can return the not-found marker or a number outside classColumns, so both are
    // ruled out before the number is used as an index.
    const qint64 number = table.columnNumberForColumnName(std::string_view(column));
    if (number == kColumnNotFound || number < 0 ||
        number >= static_cast<qint64>(table.classColumns.size())) {
        return nullptr;
    }
    const ClassColumn& info = table.classColumns[static_cast<std::size_t>(number)];
    // Handing back the catalogue's own text rather than the caller's means that a caller's string
    // is never pasted into a statement.
    return info.isStored() ? info.name : nullptr;
}

// The leading integer of a text: leading blanks, an optional sign and the digits that follow;
// clamped to the 32-bit range.
qint64 leadingIntegerValue(const QString& text) {
    qsizetype index = 0;
    while (index < text.size() && text.at(index).isSpace()) {
        ++index;
    }
    bool negative = false;
    if (index < text.size() && (text.at(index) == u'-' || text.at(index) == u'+')) {
        negative = text.at(index) == u'-';
        ++index;
    }
    qint64 value = 0;
    // One above the largest int, so that "-2147483648" keeps its full magnitude until the sign is
    // applied; the last line brings an unsigned 2147483648 back down to 2147483647.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; index < text.size() && text.at(index) >= u'0' && text.at(index) <= u'9'; ++index) {
        // Clamping at each digit keeps the product far inside 64 bits however long the text is.
        // "2B" stops at the B and gives 2; "Pilot" has no digit and gives 0.
        value = std::min(kLimit, value * 10 + (text.at(index).unicode() - u'0'));
    }
    if (negative) {
        return std::max(-value, qint64(std::numeric_limits<int>::min()));
    }
    return std::min(value, qint64(std::numeric_limits<int>::max()));
}

}  // namespace

QStringList liveKeysWhere(DatabaseObject& owner, const TableDef& table, const char* column,
                          const QVariant& value) {
    const char* name = storedColumnName(table, column);
    // The query filters on DeletedFlag by name, so a table without that stored column is turned
    // away here, before any SQL is built.
    const char* deletedFlag = storedColumnName(table, "DeletedFlag");
    if (!name || !deletedFlag) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("Error: no column %1 in %2")
                   .arg(QString::fromUtf8(column), QString::fromLatin1(table.name));
        return {};
    }
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND DeletedFlag=0")
                               .arg(QString::fromLatin1(table.keyColumn()),
                                    QString::fromLatin1(table.name), QString::fromLatin1(name))
                               .toUtf8();
    Statement statement;
    if (!statement.prepare(owner.database(), std::string_view(sql.constData(), sql.size()))) {
        logError(owner);
        return {};
    }
    // Text is bound as text and anything else as a 64-bit integer. A variant that doesn't convert,
    // such as an empty one, becomes 0 and so matches rows that hold 0.
    if (value.typeId() == QMetaType::QString) {
        statement.bindText(1, value.toString());
    } else {
        statement.bindInteger(1, value.toLongLong());
    }
    QStringList keys;
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        keys.append(statement.columnText(0));
    }
    // The loop also ends on an error. That is logged, and the keys read up to then are still
    // returned, so the list may be partial.
    if (result != SQLITE_DONE) {
        logError(owner);
    }
    return keys;
}

bool elementTypeExists(Production& production, const QString& elementType) {
    for (const RecordPtr& record : production.cache(tables::tblScriptElement).records()) {
        // The cast is unchecked and relies on this table's cache holding only ScriptElement
        // records. The comparison is case-sensitive, and deleted records are not filtered out
        // here.
        if (static_cast<const ScriptElement&>(*record).elementType() == elementType) {
            return true;
        }
    }
    return false;
}

bool episodeNumberBefore(const Episode& first, const Episode& second) {
    const qint64 firstValue = leadingIntegerValue(first.episodeNumber());
    const qint64 secondValue = leadingIntegerValue(second.episodeNumber());
    // A number that reads as 0, such as "0" or "00", is treated like one without digits. If just
    // one side is 0 the values decide, so "Pilot" (0) comes before "2B" (2), while "2" and "2B"
    // tie.
    if (firstValue == 0 && secondValue == 0) {
        return QString::compare(first.episodeNumber(), second.episodeNumber(),
                                Qt::CaseInsensitive) < 0;
    }
    return firstValue < secondValue;
}

bool sceneLocationTitleBefore(const SceneLocation& first, const SceneLocation& second) {
    // This compares character codes rather than following a locale's rules, so a title starting
    // with "É" sorts after one starting with "Z".
    return QString::compare(first.title(), second.title(), Qt::CaseInsensitive) < 0;
}

}  // namespace kestrin::setup_lookups
