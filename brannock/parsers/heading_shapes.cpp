/*
 * Judges by its look alone whether a row of text is a heading, a time of day or a sentence still
 * going on. The capitals test is the base: the heading test adds a look at the text that follows,
 * and the place-and-time test splits the row at a dash and hands its end to the time-of-day test.
 * Nothing is kept between calls, and blank text fails every test.
 */
#include "brannock/parsers/heading_shapes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "brannock/parsers/parser_text.h"

namespace brannock {

namespace {

// Limits only times known by their last word; the production's own titles may be longer.
constexpr qsizetype kLongestTimeOfDay = 3;  // words

// The dashes that part a heading's place from its time of day, longest first.
constexpr std::array<QStringView, 4> kTimeSeparators = {u" -- ", u" - ", u" \u2013 ", u" \u2014 "};

// The match is exact and in capitals, so the caller passes a word taken from a normalized name.
bool isUsualTimeWord(QStringView word) {
    static const QStringList kWords = {
        QStringLiteral("DAY"),       QStringLiteral("NIGHT"),    QStringLiteral("MORNING"),
        QStringLiteral("AFTERNOON"), QStringLiteral("EVENING"),  QStringLiteral("DAWN"),
        QStringLiteral("DUSK"),      QStringLiteral("SUNRISE"),  QStringLiteral("SUNSET"),
        QStringLiteral("NOON"),      QStringLiteral("MIDNIGHT"), QStringLiteral("TWILIGHT"),
        QStringLiteral("LATER"),     QStringLiteral("SAME"),     QStringLiteral("CONTINUOUS")};
    return kWords.contains(word.toString());
}

}  // namespace

bool readsAsCapitalsRow(const QString& row) {
    const QString text = trimWhiteSpaceAndLineBreaks(row);
    if (text.isEmpty() || text.endsWith(u':') || text.endsWith(u'!') || text.endsWith(u'?') ||
        !isUpperCaseForm(text)) {
        return false;
    }
    // Needs a real capital, so a row of digits or dashes alone does not pass.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); });
}

bool readsAsCapitalsHeading(const QString& row, QStringView following) {
    return readsAsCapitalsRow(row) &&
           std::any_of(following.begin(), following.end(), [](QChar c) { return c.isLower(); });
}

// Tries the production's own titles first, then the last word: up to three words ending in NIGHT
// pass, four do not unless they are a title.
bool readsAsTimeOfDay(QStringView text, const QStringList& dayNights) {
    const QString time = normalizedName(withoutBracketedRemarks(text));
    if (time.isEmpty()) {
        return false;
    }
    for (const QString& title : dayNights) {
        if (!title.isEmpty() && normalizedName(title) == time) {
            return true;
        }
    }
    QStringList words;
    QString word;
    for (const QChar c : time) {
        if (c.isLetterOrNumber() || c == u'\'') {
            word += c;
        } else if (!word.isEmpty()) {
            // The exchange takes the finished word and empties `word` for the next one.
            words.append(std::exchange(word, QString()));
        }
    }
    if (!word.isEmpty()) {
        words.append(word);
    }
    return !words.isEmpty() && words.size() <= kLongestTimeOfDay && isUsualTimeWord(words.back());
}

bool readsAsPlaceAndTime(const QString& row, const QStringList& dayNights) {
    const QString text = trimWhiteSpaceAndLineBreaks(row);
    if (!readsAsCapitalsRow(text)) {
        return false;
    }
    // The rightmost dash wins: "HOUSE - KITCHEN - NIGHT" parts at 15, not 5, and the time starts
    // at 15 + 3 = 18. The length is kept along with the place because " -- " is one longer.
    qsizetype separator = -1;
    qsizetype separatorLength = 0;
    for (const QStringView dash : kTimeSeparators) {
        const qsizetype at = text.lastIndexOf(dash);
        if (at > separator) {
            separator = at;
            separatorLength = dash.size();
        }
    }
    // A separator of -1 means no dash was found. The place needs a letter, so a number before the
    // dash is not enough.
    return separator > 0 && containsLetter(QStringView(text).left(separator)) &&
           readsAsTimeOfDay(QStringView(text).mid(separator + separatorLength), dayNights);
}

bool endsInClause(QStringView text) {
    const QString trimmed = trimWhiteSpaceAndLineBreaks(text);
    if (trimmed.isEmpty()) {
        return false;
    }
    const QChar last = trimmed.back();
    return last == u',' || last == u';' || last == u'-' || last == u'\u2013' || last == u'\u2014';
}

// Wider than `endsInClause`: a closing letter or digit counts too, while a full stop or a closing
// bracket ends the text.
bool runsOn(QStringView text) {
    const QString trimmed = trimWhiteSpaceAndLineBreaks(text);
    return !trimmed.isEmpty() && (trimmed.back().isLetterOrNumber() || endsInClause(trimmed));
}

}  // namespace brannock
