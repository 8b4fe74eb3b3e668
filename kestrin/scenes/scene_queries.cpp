/*
 * Prepares text for the scene and script searches by escaping LIKE wildcards and trimming
 * line-internal blanks at the ends.
 */
#include "kestrin/scenes/scene_queries.h"

namespace kestrin {

QString escapedForLike(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        // The escape character needs escaping too, or it would change the meaning of the character
        // after it: 5%_a becomes 5\%\_a.
        if (character == QLatin1Char('%') || character == QLatin1Char('_') ||
            character == QChar(kLikeEscape)) {
            escaped.append(QChar(kLikeEscape));
        }
        escaped.append(character);
    }
    return escaped;
}

QString trimBlanksAndTabs(const QString& text) {
    const auto isBlank = [](QChar character) {
        return character == QLatin1Char(' ') || character == QLatin1Char('\t');
    };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start))) {
        ++start;
    }
    // For text of blanks only, start has already reached end, so this loop doesn't run and the
    // result is empty.
    while (end > start && isBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

}  // namespace kestrin
