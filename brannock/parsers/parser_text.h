// Text helpers shared by the script parsers: the three kinds of trimming the parsers tell apart,
// the upper-case test, plain page numbers and the straightening of curly apostrophes.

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

// The value of a text read as the platform reads a decimal integer: leading white space, an
// optional sign and digits; 0 otherwise.
qint64 leadingInteger(QStringView text);
// The text equals the decimal form of its own integer value ("12", not "012" or "12A").
bool isPlainNumber(const QString& text);

// Every right single quotation mark (U+2019) becomes an apostrophe.
QString straightenApostrophes(const QString& text);

// The length of the longest INT/EXT prefix the text begins with, compared in upper case: one of
// `titles` (a production's INT/EXT list) or the usual spellings "INT.", "EXT.", "INT./EXT.",
// "EXT./INT.", "INT/EXT", "I/E", "EST.". A prefix that ends in a letter or digit counts only when
// no letter or digit follows it ("INTO" has none); 0 when the text has none.
qsizetype intExtPrefixLength(QStringView text, const QStringList& titles);

inline bool isUpperCaseForm(const QString& text) {
    return text == text.toUpper();
}

}  // namespace brannock
