/*
 * Orders slate texts by turning each into a SlateKey and comparing the keys in stages, where the
 * first stage that differs decides. Pairs with a slash on either side are settled by
 * compareSlashes, so the core and end stages see only texts without one. sortBySlate and
 * sortBySlateTake share the slash and end stages; they differ in reading the core as an integer or
 * as a decimal, and the second falls back on the take number.
 */
#include "kestrin/continuity/slate_order.h"

#include "kestrin/continuity/slate_text.h"
#include "kestrin/core/string_utilities.h"

#include <algorithm>

namespace kestrin {

namespace {

// The parts a slate text sorts by: an empty text is the core "0", a text of letters only is all
// suffix.
struct SlateKey {
    // Tells which fields are filled: left and right when true, prefix, core and suffix when false.
    bool slashed = false;
    qint64 left = 0;
    qint64 right = 0;
    QString prefix;
    QString core;
    QString suffix;
};

SlateKey slateKey(const QString& slate) {
    SlateKey key;
    // The first "/" splits the text: "12/3" gives left 12 and right 3.
    const qsizetype slash = slate.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        key.slashed = true;
        key.left = intValue(QStringView(slate).left(slash));
        key.right = intValue(QStringView(slate).mid(slash + 1));
        return key;
    }
    // An empty text and "AB" both have the core value 0; the empty one sorts first because it has
    // no suffix.
    if (slate.isEmpty()) {
        key.core = QStringLiteral("0");
        return key;
    }
    SlateParts parts = slateParts(slate);
    if (parts.core.isEmpty()) {
        key.suffix = slate;
        return key;
    }
    key.prefix = std::move(parts.prefix);
    key.core = std::move(parts.core);
    key.suffix = std::move(parts.suffix);
    return key;
}

template <class N>
int compareNumbers(N first, N second) {
    // Gives exactly -1, 0 or 1 and can't overflow as a subtraction of the values could: 7 and 9
    // give 0 - 1 = -1.
    return (first > second) - (first < second);
}

int compareFolded(const QString& first, const QString& second) {
    return compareSign(QString::compare(first, second, Qt::CaseInsensitive));
}

// The slash rule: a text with "/" before one without; two such by their numbers. 2 when neither
// has a slash.
int compareSlashes(const SlateKey& first, const SlateKey& second) {
    if (first.slashed != second.slashed) {
        return first.slashed ? -1 : 1;
    }
    if (!first.slashed) {
        // 2 lies outside the comparison results because 0 is a real answer here: "12/3" against
        // "12/3" is a tie, not a pair still to be compared by core.
        return 2;
    }
    if (const int byLeft = compareNumbers(first.left, second.left)) {
        return byLeft;
    }
    return compareNumbers(first.right, second.right);
}

// At the same core value: letters in front first, then no letters behind first, then the letters
// behind, each without regard to case.
int compareEnds(const SlateKey& first, const SlateKey& second) {
    // Must come before the text comparison, which would put the empty prefix first and so "12"
    // before "A12".
    if (first.prefix.isEmpty() != second.prefix.isEmpty()) {
        return first.prefix.isEmpty() ? 1 : -1;
    }
    if (const int byPrefix = compareFolded(first.prefix, second.prefix)) {
        return byPrefix;
    }
    if (first.suffix.isEmpty() != second.suffix.isEmpty()) {
        return first.suffix.isEmpty() ? -1 : 1;
    }
    return compareFolded(first.suffix, second.suffix);
}

bool holdsCapital(const QString& core) {
    return std::any_of(core.begin(), core.end(), [](QChar character) {
        return character.category() == QChar::Letter_Uppercase ||
               character.category() == QChar::Letter_Titlecase;
    });
}

}  // namespace

int sortBySlate(const QString& receiver, const QString& other) {
    const SlateKey first = slateKey(receiver);
    const SlateKey second = slateKey(other);
    if (const int bySlash = compareSlashes(first, second); bySlash != 2) {
        return bySlash;
    }
    if (const int byCore = compareNumbers(intValue(first.core), intValue(second.core))) {
        return byCore;
    }
    return compareEnds(first, second);
}

int sortBySlateTake(const QString& receiverSlate, qint64 receiverTake, const QString& otherSlate,
                    qint64 otherTake) {
    // Taken up front because two stages fall back on it: equal slashed texts and texts equal to
    // the very end.
    const int byTake = compareNumbers(receiverTake, otherTake);
    const SlateKey first = slateKey(receiverSlate);
    const SlateKey second = slateKey(otherSlate);
    if (const int bySlash = compareSlashes(first, second); bySlash != 2) {
        return bySlash != 0 ? bySlash : byTake;
    }
    if (const int byValue = compareNumbers(floatValue(first.core), floatValue(second.core))) {
        return byValue;
    }
    const bool firstCapital = holdsCapital(first.core);
    const bool secondCapital = holdsCapital(second.core);
    if (firstCapital != secondCapital) {
        return firstCapital ? 1 : -1;
    }
    // Both cores hold a capital here, as a differing pair has already returned. Cores without
    // capitals are not compared as text, so "12.5" and "12.50" go on to the ends as equals.
    if (firstCapital) {
        if (const int byCore = compareFolded(first.core, second.core)) {
            return byCore;
        }
    }
    if (const int byEnds = compareEnds(first, second)) {
        return byEnds;
    }
    return byTake;
}

}  // namespace kestrin
