// The search text made of what a user typed (NUL left out, quotation marks straightened) and the
// comparisons with stored texts, which fold quotation marks and letter case on both sides.

#include "kestrin/core/search_text.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SearchText, TypedTextsBecomeSearchTexts) {
    const QString nul(1, QChar(0));
    const QString pair = QStringLiteral("\U0001F3AC");  // two code units
    const struct {
        QString typed;
        QString search;
    } cases[] = {
        {QString(), QString()},
        {nul, QString()},
        {QStringLiteral("a") + nul + QStringLiteral("b"), QStringLiteral("ab")},
        {QStringLiteral("Joe\u2019s \u2018A\u2019 \u201Cgo\u201D \u02BC\u2032"),
         QStringLiteral("Joe's 'A' \"go\" ''")},
        {QStringLiteral("50% e_n \\ '; --"), QStringLiteral("50% e_n \\ '; --")},
        // A long text is kept whole.
        {QString(10000, QLatin1Char('x')) + pair, QString(10000, QLatin1Char('x')) + pair},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(searchText(c.typed), c.search) << c.typed.left(30).toStdString();
        EXPECT_EQ(searchText(searchText(c.typed)), c.search);  // once is enough
    }
}

TEST(SearchText, StoredTextsCompareWithQuotesAndCaseFolded) {
    const QString curly = QStringLiteral("JOE\u2019S DINER");
    EXPECT_TRUE(searchTextFound(curly, searchText(QStringLiteral("joe's"))));
    EXPECT_TRUE(searchTextFound(QStringLiteral("Joe's diner"), searchText(u"JOE\u2019S")));
    EXPECT_TRUE(searchTextStarts(curly, searchText(u"joe\u2018s d")));
    EXPECT_FALSE(searchTextStarts(curly, QStringLiteral("DINER")));
    EXPECT_TRUE(searchTextFound(curly, QString()));
    EXPECT_FALSE(searchTextFound(curly, QStringLiteral("JOES")));
    // Places count in the stored text.
    EXPECT_EQ(searchTextIndex(QStringLiteral("At \u201CJoe\u2019s\u201D, Joe's"), u"joe's"), 4);
    EXPECT_EQ(searchTextIndex(QStringLiteral("At \u201CJoe\u2019s\u201D, Joe's"), u"joe's", 5), 12);
    EXPECT_EQ(straightenedQuotes(curly), QStringLiteral("JOE'S DINER"));
    EXPECT_EQ(curly, QStringLiteral("JOE\u2019S DINER"));  // the stored text is unchanged
}

}  // namespace
}  // namespace kestrin
