// A prefix ending in a letter must not run on into a word: "INT" starts "INT HALL" and
// "INT. HALL" but not "INTERIOR"; one ending in punctuation ("INT.") may be followed by anything.

#include "brannock/parsers/scene_heading_prefix.h"

#include "brannock/parsers/parser_text.h"

namespace brannock {

const QStringList& usualSceneHeadingPrefixes() {
    static const QStringList kPrefixes{QStringLiteral("INT."),      QStringLiteral("EXT."),
                                       QStringLiteral("INT./EXT."), QStringLiteral("EXT./INT."),
                                       QStringLiteral("INT/EXT"),   QStringLiteral("I/E"),
                                       QStringLiteral("EST.")};
    return kPrefixes;
}

QStringList sceneHeadingPrefixes(const QStringList& productionTitles) {
    QStringList prefixes;
    for (const QStringList* list : {&productionTitles, &usualSceneHeadingPrefixes()}) {
        for (const QString& title : *list) {
            const QString prefix = trimWhiteSpace(title);
            if (!prefix.isEmpty() && !prefixes.contains(prefix, Qt::CaseInsensitive)) {
                prefixes.append(prefix);
            }
        }
    }
    return prefixes;
}

qsizetype sceneHeadingPrefixLength(QStringView text, const QStringList& prefixes) {
    qsizetype start = 0;
    while (start < text.size() && isWhiteSpace(text.at(start))) {
        ++start;
    }
    const QStringView rest = text.mid(start);
    qsizetype longest = 0;
    for (const QString& prefix : prefixes) {
        if (prefix.size() <= longest || !rest.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        const bool runsOn = prefix.back().isLetterOrNumber() && rest.size() > prefix.size() &&
                            rest.at(prefix.size()).isLetterOrNumber();
        if (!runsOn) {
            longest = prefix.size();
        }
    }
    return longest;
}

}  // namespace brannock
