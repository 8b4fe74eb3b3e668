// What every search compares: the text a user typed into a search field, cleaned by one rule, and
// stored texts seen through the same quotation-mark rule. Stored texts keep what was written; only
// the comparison folds them. The rule also gives the one form of the names a script import makes,
// so that a typed curly apostrophe finds a name stored with a straight one.

#pragma once

#include "kestrin/core/statement.h"

#include <sqlite3.h>
#include <QString>
#include <QStringView>
#include <string_view>

namespace kestrin {

// The straight form of a typographic quotation mark: the single quotation marks, the modifier
// apostrophe and the prime give "'", the double quotation marks give '"'; any other character is
// given back as it is.
QChar straightQuote(QChar c);
// The text with every quotation mark straightened; as long as the text, so places found in it are
// places in the text.
QString straightenedQuotes(QStringView text);

// What a search looks for, from what the user typed: NUL characters removed, quotation marks
// straightened. Applying it twice changes nothing.
QString searchText(QStringView typed);

// The typed text with its NUL characters left out, nothing else changed: for a search that takes
// the text as typed into SQLite's LIKE, which ends a pattern at a NUL (a NUL typed first would
// find every text).
QString withoutNulCharacters(QStringView typed);

// Whether the stored text holds (begins with) the search text, letter case and the quotation-mark
// rule aside. `search` is a search text; an empty one is found in every text.
bool searchTextFound(QStringView stored, QStringView search);
bool searchTextStarts(QStringView stored, QStringView search);
// The first place of the search text in the stored text from `from`, as searchTextFound compares;
// -1 when there is none.
qsizetype searchTextIndex(QStringView stored, QStringView search, qsizetype from = 0);

// The SQL function that compares as searchTextFound: search_text_found(stored, search) gives 1 or
// 0. Statements that call it are prepared here: the function is registered on the connection the
// first time one is prepared on it. False when the statement could not be prepared.
inline constexpr char kSearchTextFoundFunction[] = "search_text_found";
bool prepareSearchStatement(Statement& statement, sqlite3* database, std::string_view sql);

}  // namespace kestrin
