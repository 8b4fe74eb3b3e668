/*
 * Splits a slate text by scanning inward from both ends past letters and marks.
 */
#include "kestrin/continuity/slate_text.h"

namespace kestrin {

bool isLetterOrMark(QChar character) {
    return character.isLetter() || character.isMark();
}

SlateParts slateParts(const QString& slate) {
    qsizetype begin = 0;
    qsizetype end = slate.size();
    while (begin < end && isLetterOrMark(slate.at(begin))) {
        ++begin;
    }
    while (end > begin && isLetterOrMark(slate.at(end - 1))) {
        --end;
    }
    // A text of letters only, such as "AB", gets here with begin at 2 and gives three empty parts,
    // not the prefix "AB".
    if (begin == end) {
        return {QString(), QString(), QString()};
    }
    return {slate.left(begin), slate.mid(begin, end - begin), slate.mid(end)};
}

}  // namespace kestrin
