/*
 * Builds window titles from plain text with two independent functions, one collapsing repeated
 * words in finished text, the other filling a format.
 */
#include "app/shell/title_text.h"

#include <QRegularExpression>

namespace tarvo {

QString withoutRepeatedWords(const QString& text) {
    static const QRegularExpression repeated(QStringLiteral("\\b(\\p{L}+)(?:\\s+\\1\\b)+"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString result = text;
    // The first spelling of a run stays: "Stripboard stripboard" becomes "Stripboard".
    result.replace(repeated, QStringLiteral("\\1"));
    result.replace(spaces, QStringLiteral(" "));
    return result.trimmed();
}

QString withTitleKindOnce(const QString& format, const QString& marker, const QString& title) {
    static const QRegularExpression kindAfter(QStringLiteral("^\\s+(\\p{L}+)\\b"));
    static const QRegularExpression lastWord(QStringLiteral("(\\p{L}+)\\s*$"));
    QString filled = format;
    const qsizetype at = filled.indexOf(marker);
    if (at < 0) {
        return filled;
    }
    const qsizetype after = at + marker.size();
    const QRegularExpressionMatch kind = kindAfter.match(filled.mid(after));
    const QRegularExpressionMatch last = lastWord.match(title);
    if (kind.hasMatch() && last.hasMatch() &&
        kind.captured(1).compare(last.captured(1), Qt::CaseInsensitive) == 0) {
        // The match includes the spaces before the word, so "%1 Stripboard" shrinks to "%1". The
        // cut lies behind the marker, which leaves `at` valid for the replacement below.
        filled.remove(after, kind.capturedLength(0));
    }
    // The title goes in last, so its own words are not searched for the marker.
    return filled.replace(at, marker.size(), title);
}

}  // namespace tarvo
