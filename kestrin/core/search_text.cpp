// The comparison works on UTF-16 code units, as the fields count them; straightening keeps the
// length, so a place found in the straightened text is the place in the stored one.

#include "kestrin/core/search_text.h"

#include "kestrin/platform/logging.h"

#include <algorithm>

namespace kestrin {

namespace {

bool hasTypographicQuote(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return straightQuote(c) != c; });
}

// Calls `compare` with the stored text straightened, copying it only when it needs it: only a
// search text with a quotation mark can tell straight marks from typographic ones.
template <class Compare>
auto withStraightQuotes(QStringView stored, QStringView search, Compare compare) {
    const bool quoted = search.contains(QLatin1Char('\'')) || search.contains(QLatin1Char('"'));
    if (!quoted || !hasTypographicQuote(stored)) {
        return compare(stored);
    }
    const QString straightened = straightenedQuotes(stored);
    return compare(QStringView(straightened));
}

QStringView textArgument(sqlite3_value* value) {
    const auto* text = static_cast<const QChar*>(sqlite3_value_text16(value));
    const int bytes = sqlite3_value_bytes16(value);
    return text ? QStringView(text, bytes / 2) : QStringView();
}

void searchTextFoundFunction(sqlite3_context* context, int, sqlite3_value** values) {
    sqlite3_result_int(context,
                       searchTextFound(textArgument(values[0]), textArgument(values[1])) ? 1 : 0);
}

bool registerSearchFunction(sqlite3* database) {
    const int result =
        sqlite3_create_function_v2(database, kSearchTextFoundFunction, 2,
                                   SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   searchTextFoundFunction, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database));
        return false;
    }
    return true;
}

}  // namespace

QChar straightQuote(QChar c) {
    switch (c.unicode()) {
        case 0x2018:  // left and right single quotation marks, modifier apostrophe, prime
        case 0x2019:
        case 0x02BC:
        case 0x2032:
            return QLatin1Char('\'');
        case 0x201C:  // left and right double quotation marks
        case 0x201D:
            return QLatin1Char('"');
        default:
            return c;
    }
}

QString straightenedQuotes(QStringView text) {
    QString result = text.toString();
    for (QChar& c : result) {
        c = straightQuote(c);
    }
    return result;
}

QString searchText(QStringView typed) {
    return straightenedQuotes(withoutNulCharacters(typed));
}

QString withoutNulCharacters(QStringView typed) {
    QString result = typed.toString();
    result.remove(QChar(0));
    return result;
}

bool searchTextFound(QStringView stored, QStringView search) {
    return searchTextIndex(stored, search) >= 0;
}

bool searchTextStarts(QStringView stored, QStringView search) {
    return withStraightQuotes(stored, search, [search](QStringView text) {
        return text.startsWith(search, Qt::CaseInsensitive);
    });
}

qsizetype searchTextIndex(QStringView stored, QStringView search, qsizetype from) {
    return withStraightQuotes(stored, search, [search, from](QStringView text) {
        return text.indexOf(search, from, Qt::CaseInsensitive);
    });
}

bool prepareSearchStatement(Statement& statement, sqlite3* database, std::string_view sql) {
    if (statement.prepare(database, sql)) {
        return true;
    }
    // Registering once per connection: registering it again would expire the connection's
    // prepared statements.
    return database && registerSearchFunction(database) && statement.prepare(database, sql);
}

}  // namespace kestrin
