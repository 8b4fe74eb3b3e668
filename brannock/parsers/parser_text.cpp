// Trimming works on UTF-16 code units, as the parsers count lengths.

#include "brannock/parsers/parser_text.h"

#include "kestrin/core/search_text.h"
#include "kestrin/core/string_utilities.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace brannock {

// Covers the Unicode line and paragraph separators as well as the control characters. None of
// these counts as white space below, so callers that want both kinds gone must test both.
bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 ||
           u == 0x2029;
}

// The tab is tested by name because Unicode classes it as a control character. The category takes
// in the other blanks, such as the no-break space.
bool isWhiteSpace(QChar c) {
    return c == u' ' || c == u'\t' || (c.category() == QChar::Separator_Space);
}

namespace {

// Moves two indexes inward and copies once at the end. When every character is dropped, start
// reaches end, the second loop does not run and the result is empty.
template <class Predicate>
QString trimWith(QStringView text, Predicate drop) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && drop(text.at(start))) {
        ++start;
    }
    while (end > start && drop(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start).toString();
}

}  // namespace

QString trimWhiteSpace(QStringView text) {
    return trimWith(text, isWhiteSpace);
}

QString trimLineBreaks(QStringView text) {
    return trimWith(text, isLineBreak);
}

QString trimWhiteSpaceAndLineBreaks(QStringView text) {
    return trimWith(text, [](QChar c) { return isWhiteSpace(c) || isLineBreak(c); });
}

QString trimSpacesAndTabs(QStringView text) {
    return trimWith(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

// Empty text counts as blank, since the loop finds nothing against it.
bool isBlank(QStringView text) {
    for (const QChar c : text) {
        if (!isWhiteSpace(c) && !isLineBreak(c)) {
            return false;
        }
    }
    return true;
}

bool containsLetter(QStringView text) {
    for (const QChar c : text) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

// Reads blanks, one optional sign and then ASCII digits, stopping at the first other character: "
// 12A" gives 12, "-3" gives -3. Text without leading digits gives 0, which callers cannot tell
// from a real zero.
qint64 leadingInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (isWhiteSpace(text.at(i)) || isLineBreak(text.at(i)))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9') {
            break;
        }
        // Tested before the multiplication, because signed overflow is undefined in C++. A number
        // too long to hold ends at the limit of its sign.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10) {
            return negative ? std::numeric_limits<qint64>::min()
                            : std::numeric_limits<qint64>::max();
        }
        value = value * 10 + (u - u'0');
    }
    return negative ? -value : value;
}

// Writes the number back and compares, so only the canonical form passes: "12" does, while "012",
// "+12", "12A" and the empty string do not.
bool isPlainNumber(const QString& text) {
    return text == QString::number(leadingInteger(text));
}

// Accepts labels such as "12", "12A" and "104AB.". The length is tested first, so a long row never
// reaches the expression.
bool isPageLabelShaped(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[0-9]+[A-Za-z]{0,3}\\.?$"));
    return text.size() <= 8 && shape.match(text).hasMatch();
}

// Accepts "12", "A12", "12-3" and "12A."; one closing full stop is dropped first. At least one
// digit and at most four capitals are allowed, and lower-case letters are refused.
bool isSceneNumberShaped(QStringView text) {
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    if (text.isEmpty() || text.size() > kLongestSceneNumber) {
        return false;
    }
    int letters = 0;
    bool digit = false;
    // Starting as true refuses a leading separator. The same flag refuses doubled ones, as in
    // "12--3", and at the end a trailing one, as in "12-".
    bool afterSeparator = true;  // a number opens with a letter or a digit
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            digit = true;
            afterSeparator = false;
        } else if (u >= u'A' && u <= u'Z') {
            ++letters;
            afterSeparator = false;
        } else if ((u == u'-' || u == u'.') && !afterSeparator) {
            afterSeparator = true;
        } else {
            return false;
        }
    }
    return digit && letters <= 4 && !afterSeparator;
}

// Brackets, colons, blanks and digits are skipped, so "CONTINUED: (2)" is compared as "CONTINUED".
// The row is put in capitals but continuedWord is not, so that word must be passed in capitals and
// without the skipped characters.
bool isContinuedMarker(const QString& text, const QString& continuedWord) {
    // No marker is longer than "CONTINUED" or the language's own word: a longer row is script.
    const qsizetype longest = std::max<qsizetype>(9, continuedWord.size());
    QString bare;
    for (const QChar c : text) {
        if (c != u'(' && c != u')' && c != u':' && !c.isSpace() && !c.isDigit()) {
            // Gives up at the first character beyond the longest marker, so a long row is not
            // gathered in full.
            if (bare.size() == longest) {
                return false;
            }
            bare += c.toUpper();
        }
    }
    bare.replace(QChar(0x2019), u'\'');
    return bare == QLatin1String("CONTINUED") ||
           (!continuedWord.isEmpty() && bare == continuedWord) || bare == QLatin1String("MORE") ||
           bare == QLatin1String("CONT'D") || bare == QLatin1String("CONTD");
}

// 8217 is the right single quotation mark, used as a curly apostrophe, and 39 is the straight one.
QString straightenApostrophes(const QString& text) {
    return kestrin::stringByReplacingHTMLCharacter(text, 8217, 39);
}

// A run of blanks or line breaks is only noted, and written as one space when the next character
// comes. So blanks at the start and the end vanish, and "  A \n B " becomes "A B".
QString normalizedSpelling(QStringView text) {
    QString name;
    name.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (isWhiteSpace(c) || isLineBreak(c)) {
            blank = !name.isEmpty();
            continue;
        }
        if (blank) {
            name += u' ';
            blank = false;
        }
        name += kestrin::straightQuote(c);
    }
    return name;
}

QString normalizedName(QStringView text) {
    return normalizedSpelling(text).toUpper();
}

// The order has no effect on intExtPrefixLength, which looks for the longest match.
const QStringList& usualIntExtSpellings() {
    static const QStringList kSpellings = {QStringLiteral("INT./EXT."), QStringLiteral("EXT./INT."),
                                           QStringLiteral("INT/EXT"),   QStringLiteral("INT."),
                                           QStringLiteral("EXT."),      QStringLiteral("EST."),
                                           QStringLiteral("I/E")};
    return kSpellings;
}

// Returns 0 when no prefix fits. The longest match wins across both lists, so "INT./EXT. BAR"
// gives 9 and not the 4 of "INT.".
qsizetype intExtPrefixLength(QStringView heading, const QStringList& intExts) {
    qsizetype longest = 0;
    const auto tryPrefix = [&](const QString& prefix) {
        const qsizetype length = prefix.size();
        // Since longest starts at 0, this also turns away an empty prefix before back() is called
        // on it.
        if (length <= longest || length > heading.size() ||
            !heading.startsWith(prefix, Qt::CaseInsensitive)) {
            return;
        }
        if (length < heading.size() && prefix.back().isLetterOrNumber() &&
            heading.at(length).isLetterOrNumber()) {
            return;  // "INT" is no prefix of "INTERCUT"
        }
        longest = length;
    };
    for (const QString& prefix : intExts) {
        tryPrefix(prefix);
    }
    for (const QString& prefix : usualIntExtSpellings()) {
        tryPrefix(prefix);
    }
    return longest;
}

// An opening bracket leaves a space so that the words around a remark do not join: "A(B)C" gives
// "A C". Nested remarks are counted by depth, either kind of bracket closes the other, and a
// remark left open drops the rest. A closing bracket with none open is kept.
QString withoutBracketedRemarks(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'[') {
            ++depth;
            kept += u' ';
        } else if ((c == u')' || c == u']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            kept += c;
        }
    }
    return kept.simplified();
}

// Reduces spellings to one key for comparison: "Int. / Ext." and "INT/EXT" both give "INT/EXT".
QString intExtName(QStringView prefix) {
    QString name = normalizedName(prefix);
    name.remove(u'.');
    name.remove(u' ');
    return name;
}

}  // namespace brannock
