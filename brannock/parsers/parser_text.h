// Text helpers shared by the script parsers: the three kinds of trimming the parsers tell apart,
// the upper-case test, plain page numbers, the straightening of curly apostrophes, the one form of
// the names an import makes from headings and cues, the INT/EXT prefix of a heading and the
// bracketed remarks of a time of day.

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace brannock {

// Spaces, tabs and other horizontal spaces, not line breaks.
bool isWhiteSpace(QChar c);
bool isLineBreak(QChar c);

QString trimWhiteSpace(QStringView text);
QString trimLineBreaks(QStringView text);
QString trimWhiteSpaceAndLineBreaks(QStringView text);
// Only " " and "\t".
QString trimSpacesAndTabs(QStringView text);
// True when nothing is left after trimming white space and line breaks.
bool isBlank(QStringView text);
// True when the text holds a letter of any script.
bool containsLetter(QStringView text);

// The value of a text read as the platform reads a decimal integer: leading white space, an
// optional sign and digits; 0 otherwise.
qint64 leadingInteger(QStringView text);
// The text equals the decimal form of its own integer value ("12", not "012" or "12A").
bool isPlainNumber(const QString& text);

// The shape of a printed page number: digits, up to three letters and an optional period
// ("12", "12A.").
bool isPageLabelShaped(const QString& text);
// The shape of a scene number printed beside a heading, one rule for the PDF and plain-text
// readers, taking the forms Final Draft files number their scenes with: capital letters and
// digits, in groups that hyphens or full stops may part ("12", "A12", "101A", "A101AB", "I-1-A",
// "12.1"), holding a digit and at most four letters, of at most kLongestSceneNumber characters,
// with an optional closing full stop.
inline constexpr qsizetype kLongestSceneNumber = 10;
bool isSceneNumberShaped(QStringView text);
// A row that only marks a page break inside a scene or speech: CONTINUED, (CONTINUED), (MORE),
// (CONT'D), or `continuedWord`, the script language's word for Continued (upper case), with
// brackets, colons, blanks and digits around them.
bool isContinuedMarker(const QString& text, const QString& continuedWord);

// The XML builders' cleaning: every right single quotation mark (U+2019) becomes an apostrophe.
QString straightenApostrophes(const QString& text);

// The one spelling of a name, whichever reader gave the text: typographic apostrophes and
// quotation marks become straight ones (kestrin::straightQuote, the rule every search compares
// with), every run of blanks and line breaks one space, the ends trimmed; letters keep their case.
// The script text itself is never changed by it.
QString normalizedSpelling(QStringView text);
// The one form of a character, INT/EXT or DAY/NIGHT name: its normalized spelling upper-cased.
QString normalizedName(QStringView text);

// The INT/EXT spellings every production knows beside its own list, longest first.
const QStringList& usualIntExtSpellings();

// The length of the longest prefix of `heading` that is one of `intExts` or of the usual
// spellings, compared without regard to case and ending where a word ends (the end, a blank or a
// mark, never a letter or digit); 0 when none. "INT./EXT. CAR" gives 9, not 4.
qsizetype intExtPrefixLength(QStringView heading, const QStringList& intExts);

// The name an INT/EXT prefix stands for: the normalized name without full stops and blanks
// ("INT./EXT." and "INT/EXT" both give "INT/EXT").
QString intExtName(QStringView prefix);

// The paragraph kind of sung lines, in any letter case.
inline bool isSongLyrics(QStringView type) {
    return type.compare(u"Song Lyrics", Qt::CaseInsensitive) == 0;
}

inline bool isUpperCaseForm(const QString& text) {
    return text == text.toUpper();
}

// The text with every bracketed remark taken out ("NIGHT (1973)" gives "NIGHT") and its blanks
// simplified; a bracket left open runs to the end.
QString withoutBracketedRemarks(QStringView text);

}  // namespace brannock
