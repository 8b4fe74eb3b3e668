// Tests of the string utilities: durations, clean-ups, replacement that can't loop, the
// Windows-1252 mapping, tags, weekday names, currency texts, random markers and the search-clause
// builder.

#include "kestrin/core/string_utilities.h"

#include <QDir>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kestrin/platform/localized_strings.h"

using namespace kestrin;

TEST(StringUtilities, Durations) {
    // stringWithMin and stringWithSeconds take seconds and return one padded part: 90 holds 1
    // whole minute, and 125 leaves 5 seconds. Hours appear only from 3600 seconds on, so 3930 is
    // 1:05:30 but 3599 is 59:59. Hundredths are rounded before the minutes are split off, which
    // makes 59.999 come out as 1:00.00 and not 0:60.00. NaN, infinity and the huge 3e38 give an
    // empty text. The smallest qint64 must keep its digits, although it cannot be negated.
    const std::pair<QString, const char*> cases[] = {
        {stringWithHoursMinutes(90), "1:30"},
        {stringWithHoursMinutes(5), "0:05"},
        {stringWithHoursMinutes(600), "10:00"},
        {stringWithHoursMinutes(6000), "100:00"},
        {stringWithHoursMinutes(0), "0:00"},
        {stringWithHoursMinutesSeconds(330), "05:30"},
        {stringWithHoursMinutesSeconds(3599), "59:59"},
        {stringWithHoursMinutesSeconds(3930), "1:05:30"},
        {stringWithMinSec(-65), "-1:05"},
        {stringWithMinSec(59), "0:59"},
        {stringWithMinSec(std::numeric_limits<qint64>::min()), "-153722867280912930:08"},
        {stringWithMin(90), "01"},
        {stringWithMin(6000), "100"},
        {stringWithSeconds(125), "05"},
        {stringWithMinSecHundredths(65.5f), "1:05.50"},
        {stringWithMinSecHundredths(-1.25f), "-0:01.25"},
        {stringWithMinSecHundredths(59.999f), "1:00.00"},
        {stringWithMinSecHundredths(0.0f), "0:00.00"},
        {stringWithMinSecHundredths(NAN), ""},
        {stringWithMinSecHundredths(std::numeric_limits<float>::infinity()), ""},
        {stringWithMinSecHundredths(3e38f), ""},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.toStdString(), expected);
    }
}

TEST(StringUtilities, IntegerValuesOfTexts) {
    EXPECT_EQ(minutesFromHoursMinutes("1:30"), 90);
    // Without a colon the whole text counts as minutes.
    EXPECT_EQ(minutesFromHoursMinutes("45"), 45);
    EXPECT_EQ(minutesFromHoursMinutes(""), 0);
    EXPECT_EQ(minutesFromHoursMinutes(":"), 0);
    // Each part is held at INT_MAX on its own, and the sum is then made in 64 bits: 2147483647 *
    // 60 + 2147483647 = 130996502467.
    EXPECT_EQ(minutesFromHoursMinutes("99999999999:99999999999"), qint64(INT_MAX) * 60 + INT_MAX);
    // These lenient readers skip leading spaces, stop at the first character that does not fit,
    // and give 0 when no number starts the text. Values out of range are held at the nearest
    // limit.
    EXPECT_EQ(intValue(u"  -12abc"), -12);
    EXPECT_EQ(intValue(u"x12"), 0);
    EXPECT_EQ(intValue(u"-99999999999"), INT_MIN);
    EXPECT_EQ(longLongValue(u"  -99999999999x"), -99999999999LL);
    EXPECT_EQ(longLongValue(u"123456789012345678901"), LLONG_MAX);
    EXPECT_EQ(longLongValue(u"-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(longLongValue(u"12A"), 12);
    EXPECT_EQ(longLongValue(u"A1"), 0);
    EXPECT_FLOAT_EQ(floatValue(u" 12.5kg"), 12.5f);
    // The exponent is read here, while decimalNumber in the next test refuses "1e3".
    EXPECT_FLOAT_EQ(floatValue(u"1e2x"), 100.0f);
    EXPECT_FLOAT_EQ(floatValue(u"-.5"), -0.5f);
    EXPECT_FLOAT_EQ(floatValue(u"$3"), 0.0f);
    EXPECT_FLOAT_EQ(floatValue(u"."), 0.0f);
}

// The strict readings take a number only when the whole text is one.
TEST(StringUtilities, StrictNumbersTakeOnlyAWholeTypedNumber) {
    // A decimal point rules out a whole number even with nothing after it: "12." is refused there,
    // yet reads as 12.0. One more than LLONG_MAX is refused rather than held at the limit as
    // longLongValue does, while the decimal reading still takes it.
    const struct {
        const char16_t* text;
        std::optional<qint64> whole;
        std::optional<double> decimal;
    } cases[] = {
        {u"3", 3, 3.0},
        {u"  -12 ", -12, -12.0},
        {u"+7", 7, 7.0},
        {u"3periodpyjamas", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
        {u"   ", std::nullopt, std::nullopt},
        {u"-", std::nullopt, std::nullopt},
        {u"2.5", std::nullopt, 2.5},
        {u".5", std::nullopt, 0.5},
        {u"12.", std::nullopt, 12.0},
        {u".", std::nullopt, std::nullopt},
        {u"1.2.3", std::nullopt, std::nullopt},
        {u"1e3", std::nullopt, std::nullopt},
        {u"1,500", std::nullopt, std::nullopt},
        {u"$3", std::nullopt, std::nullopt},
        {u"9223372036854775807", LLONG_MAX, 9223372036854775807.0},
        {u"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {u"99999999999999999999", std::nullopt, 1e20},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Two optionals are compared, so a refused text can never pass for the number 0.
        EXPECT_EQ(wholeNumber(text), c.whole) << text.toStdString();
        EXPECT_EQ(decimalNumber(text), c.decimal) << text.toStdString();
    }
}

TEST(StringUtilities, CleanUps) {
    // One call removes a single space, not the whole run.
    EXPECT_EQ(stringByRemovingTrailingSpaces("ab  "), "ab ");
    EXPECT_EQ(stringByRemovingTrailingSpaces(""), "");
    EXPECT_EQ(stringByRemovingLeadingSpaces("  ab"), " ab");
    EXPECT_EQ(stringByRemovingSingleQuotes(QString("it's Joe") + QChar(0x2019) + "s"), "its Joes");
    EXPECT_EQ(markInternalQuotes("say \"hi\""), "say 'hi'");
    // Text that comes out of a replacement must not be decoded again: "&amp;lt;" becomes "&lt;"
    // and has to stay so, not turn into "<".
    EXPECT_EQ(stringByReplacingEscapes("&amp;lt; &lt;b&gt; &amp;"), "&lt; <b> &");
    EXPECT_EQ(stringByReplacingHTMLCharacter(QString("JOE") + QChar(8217) + "S", 8217, 39),
              "JOE'S");
    // 0x1F600 does not fit in one UTF-16 unit, so it cannot match a single QChar, and the text
    // stays as it was.
    EXPECT_EQ(stringByReplacingHTMLCharacter("abc", 0x1F600, 39), "abc");
    // The colon becomes a hyphen and the semicolon a space, hence the two spaces before 50. The
    // slash and the percent sign are dropped.
    EXPECT_EQ(stringByStrippingIllegalFileNameCharacters("Day 1: Cast/Crew; 50%"),
              "Day 1- CastCrew  50");
    EXPECT_EQ(stringByStrippingIllegalFileNameCharacters("a?<>\\*|^b"), "ab");
}

TEST(StringUtilities, ReplaceTerminatesAndIgnoresCaseSafely) {
    struct Case {
        const char* text;
        const char* target;
        const char* replacement;
        // True makes the search ignore case, so "john" also finds "John"; false takes only the
        // exact spelling. Either way the replacement is written in upper case, as in "SAM".
        bool upperCaseMatch;
        QString expected;
    };
    // A trace of "xaaab" with "AB" to "b", ignoring case: the last two letters become "B", giving
    // "xaaB". The new "aB" matches in turn, giving "xaB" and then "xB".
    const Case cases[] = {
        {"John met john", "john", "Sam", true, "SAM met SAM"},
        {"John met john", "john", "Sam", false, "John met SAM"},
        {"aabb", "ab", "a", true, "aA"},  // a target made by a replacement is replaced too
        {"aabb", "ab", "a", false, "aAb"},
        {"xaaab", "AB", "b", true, "xB"},
        // A longer replacement that makes a new target beside it is searched again: "aBXX",
        // then "BXXXX".
        {"aab", "ab", "bxx", true, "BXXXX"},
        {"aab", "ab", "bbaa", true, "aBBAA"},  // searched from the start it would never end
        {"aaa", "a", "a", false, "AAA"},       // "A" is no "a" when case counts
        {"aaa", "a", "xa", true, "XAXAXA"},    // the replacement holds the target
        {"a1", "1", "x1", false, "aX1"},
        {"abc", "", "x", true, "abc"},
        {"", "a", "x", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stringReplace(c.text, c.target, c.replacement, c.upperCaseMatch), c.expected)
            << c.text << " / " << c.target;
    }
    // Upper-casing "ß" gives two letters; ranges must still fall on the text as given.
    EXPECT_EQ(stringReplace(QString::fromUtf8("Straße bob"), "bob", "Al", true),
              QString::fromUtf8("Straße AL"));
}

TEST(StringUtilities, WindowsCodePage) {
    EXPECT_EQ(convertFromWindows(128), 0x20AC);
    EXPECT_EQ(convertFromWindows(146), 0x2019);
    EXPECT_EQ(convertFromWindows(159), 0x0178);
    // The first five are the codes that Windows-1252 leaves without a character. 127 and 160 lie
    // just outside the range 128 to 159, and the last two far outside it. A result of 0 means no
    // mapping.
    for (const int unassigned : {129, 141, 143, 144, 157, 127, 160, -1, 1 << 30}) {
        EXPECT_EQ(convertFromWindows(unassigned), 0) << unassigned;
    }
}

TEST(StringUtilities, FilesAndSuffixes) {
    EXPECT_TRUE(stringIsImageFile("/a/b/Photo.JPEG"));
    EXPECT_TRUE(stringIsImageFile("x.tif"));
    EXPECT_FALSE(stringIsImageFile("x.pdf"));
    // Without a dot there is no suffix, even when the whole name spells one.
    EXPECT_FALSE(stringIsImageFile("jpg"));
    EXPECT_FALSE(stringIsImageFile(""));
    EXPECT_TRUE(endsWith("Scene 1A", "1A"));
    // Not a plain suffix test: "Scene 1A" does end in " 1A", and "A" in "A", yet both must give
    // false. QString::endsWith would answer true and cannot stand in for it.
    EXPECT_FALSE(endsWith("Scene 1A", " 1A"));
    EXPECT_FALSE(endsWith("A", "A"));
    EXPECT_FALSE(endsWith("", ""));
    const QString path = pathWithUniqueNameForTemporaryFile();
    EXPECT_EQ(QFileInfo(path).fileName().size(), 36);
    // Both sides go through absolutePath, so a different spelling of the same temporary folder,
    // such as a trailing slash, does not count.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_NE(path, pathWithUniqueNameForTemporaryFile());
}

TEST(StringUtilities, WeekdayNames) {
    // Only Monday gets a translation, so the other days show that a name without one comes back as
    // its key.
    setLocalizedStrings({{"MONDAY", "Maanantai"}});
    EXPECT_EQ(weekdayNameForWeekDay(0), "SUNDAY");
    EXPECT_EQ(weekdayNameForWeekDay(1), "Maanantai");
    EXPECT_EQ(weekdayNameForWeekDay(7), "");
    EXPECT_EQ(weekdayNameForWeekDay(-1), "");
    // This function counts from 1 for Sunday to 7 for Saturday, while weekdayNameForWeekDay counts
    // from 0 to 6. Monday is therefore 2 here and 1 above. It also puts the translated name in
    // upper case.
    EXPECT_EQ(stringWithWeekday(2), "MAANANTAI");
    EXPECT_EQ(stringWithWeekday(7), "SATURDAY");
    EXPECT_EQ(stringWithWeekday(0), "");
    EXPECT_EQ(weekDay(1), "SUNDAY");
    // The table outlives the test, so it is emptied to keep the Finnish name out of later tests.
    setLocalizedStrings({});
}

TEST(StringUtilities, ValuesBetweenTags) {
    EXPECT_EQ(valueForTag("<r><UserID>abc</UserID></r>", "UserID"), "abc");
    EXPECT_EQ(valueForTag("<r><UserID></UserID></r>", "UserID"), "");
    EXPECT_EQ(valueForTag("<r>no tag</r>", "UserID"), "");
    // The case of a tag counts here, whereas getValueForTag ignores it. A missing, reversed or
    // unclosed tag gives the same empty text as an empty value.
    EXPECT_EQ(valueForTag("<userid>abc</userid>", "UserID"), "");
    EXPECT_EQ(valueForTag("</a>x<a>", "a"), "");
    EXPECT_EQ(valueForTag("<a>", "a"), "");

    const QString text = "<scene>one</scene><Scene>two</SCENE>";
    EXPECT_EQ(getValueForTag(text, "scene", 0), "one");
    // The last argument is the index where the search starts. Index 11 lies just inside the first
    // closing tag, so the next pair found is the one opening at 18 and closing at 28. From 5, the
    // closing tag at 10 comes before any opening one, and from 30 no tag is left.
    EXPECT_EQ(getValueForTag(text, "Scene", 11), "two");
    EXPECT_EQ(getValueForTag(text, "Scene", 5), "");  // first closing tag before the opening one
    EXPECT_EQ(getValueForTag(text, "scene", 30), "");
    EXPECT_EQ(getValueForTag(text, "scene", -1), "");
    EXPECT_EQ(getValueForTag(text, "scene", 1000), "");
    EXPECT_EQ(getValueForTag("<a>open only", "a", 0), "");
}

TEST(StringUtilities, Currency) {
    EXPECT_EQ(currencyStringFromFloat(1234.5f), "$1,234.50");
    EXPECT_EQ(currencyString("$12.50"), "$12.50");
    // The number is picked out of the text and formatted anew, and a text without one counts as
    // zero. A leading dollar sign is passed over, unlike in floatValue.
    EXPECT_EQ(currencyString("12.5 dollars"), "$12.50");
    EXPECT_EQ(currencyString("abc"), "$0.00");
    EXPECT_FLOAT_EQ(floatValueFromCurrencyString("$1,234.50"), 1234.5f);
    EXPECT_FLOAT_EQ(floatValueFromCurrencyString("oops"), 0.0f);
}

TEST(StringUtilities, RandomSpecialCharacters) {
    const QString allowed = "~!@#$%^&*()_+";
    const QString two = randomSpecialCharactersOfLength(2);
    ASSERT_EQ(two.size(), 2);
    for (const QChar c : two) {
        EXPECT_TRUE(allowed.contains(c));
    }
    // If the 13 characters are drawn evenly, 2000 draws miss a given one with a chance of
    // (12/13)^2000, below 1 in 10^69, so a failure here is not bad luck.
    const QString many = randomSpecialCharactersOfLength(2000);
    for (const QChar c : allowed) {
        EXPECT_TRUE(many.contains(c)) << int(c.unicode());
    }
    EXPECT_EQ(randomSpecialCharactersOfLength(0), "");
    // A negative length counts as zero, and the huge one below is cut to the limit instead of
    // being allocated.
    EXPECT_EQ(randomSpecialCharactersOfLength(-5), "");
    EXPECT_EQ(randomSpecialCharactersOfLength(std::numeric_limits<qint64>::max()).size(),
              kMaxRandomCharacters);
}

TEST(StringUtilities, SearchClause) {
    struct Case {
        const char* criteria;
        bool deleted;
        const char* appended;
        // Empty for a single term: the query then has one placeholder, and the caller has to bind
        // the criteria text itself.
        std::optional<QStringList> terms;
    };
    // A space takes precedence over a plus: "a+b c" is split only at the space, and "a+b" stays
    // one term. Two spaces in a row leave an empty term between them, which still gets its own
    // placeholder.
    const Case cases[] = {
        {"red car", true, "(Title LIKE ? OR Title LIKE ?)AND DeletedFlag = 0 ORDER BY Title",
         QStringList{"red", "car"}},
        {"red+car", false, "(Title LIKE ? AND Title LIKE ?) ORDER BY Title",
         QStringList{"red", "car"}},
        {"red", false, "Title LIKE ? ORDER BY Title", std::nullopt},
        {"a  b", false, "(Title LIKE ? OR Title LIKE ? OR Title LIKE ?) ORDER BY Title",
         QStringList{"a", "", "b"}},
        {"a+b c", false, "(Title LIKE ? OR Title LIKE ?) ORDER BY Title", QStringList{"a+b", "c"}},
    };
    for (const Case& c : cases) {
        QString query = "SELECT * FROM tblScene WHERE ";
        // Extends the query in place and returns the terms in the order of their placeholders.
        const auto terms = configureSqliteQueryForSearchingWithPrefix(query, c.criteria, "Title",
                                                                      c.deleted, " ORDER BY Title");
        EXPECT_EQ(query, QString("SELECT * FROM tblScene WHERE ") + c.appended) << c.criteria;
        EXPECT_EQ(terms, c.terms) << c.criteria;
        // One placeholder per bound value.
        EXPECT_EQ(query.count(u'?'), c.terms ? c.terms->size() : 1) << c.criteria;
    }
    // A column name cannot be a bound value and becomes part of the SQL text itself, so one that
    // is not a plain name is refused.
    QString query = "SELECT 1 WHERE ";
    EXPECT_FALSE(
        configureSqliteQueryForSearchingWithPrefix(query, "x", "Title; DROP TABLE t", false, "")
            .has_value());
    // A single term also returns no list, so only the untouched query shows that the call was
    // refused.
    EXPECT_EQ(query, "SELECT 1 WHERE ");
}
