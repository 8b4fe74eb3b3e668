/*
 * Compares characters by number, name, type and episode. compareCharacterNumbers is the base: the
 * type and episode orders fall back on it when their SortOrders agree. The two-character
 * comparisons look up the type or episode each time they are called, whereas
 * sortCharactersByTypeCharacterNumber gathers the types' SortOrders first and then sorts the list
 * in place.
 */
#include "kestrin/strips/character_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/episode.h"

#include <QHash>

namespace kestrin {

namespace {

// The text without the characters `trimmed` accepts at either end.
template <class Trimmed>
QString trimmedAtBothEnds(const QString& text, Trimmed trimmed) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmed(text.at(start))) {
        ++start;
    }
    // Stops at start, so a text made up of accepted characters gives an empty result. Characters
    // inside stay: "12B3C4" without its end digits is "B3C".
    while (end > start && trimmed(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// A character without a production counts 0, as one with an unknown type does, and so shares the
// place of types whose SortOrder is 0.
qint64 typeSortOrder(const Character& character) {
    Production* production = character.production();
    if (!production) {
        return 0;
    }
    const auto type = getRecordForUUID<CharacterType>(*production, character.characterTypeUUID());
    return type ? type->sortOrder() : 0;
}

qint64 episodeSortOrder(const Character& character) {
    Production* production = character.production();
    if (!production) {
        return 0;
    }
    const auto episode = getRecordForUUID<Episode>(*production, character.episodeUUID());
    return episode ? episode->sortOrder() : 0;
}

}  // namespace

QString characterNumberWithoutEndDigits(const QString& number) {
    return trimmedAtBothEnds(number, [](QChar c) { return c.isDigit(); });
}

QString characterNumberWithoutEndLetters(const QString& number) {
    return trimmedAtBothEnds(number, [](QChar c) { return c.isLetter(); });
}

QString characterNumberName(const Character& character) {
    return QStringLiteral("%1 - %2").arg(character.characterNumber(), character.characterName());
}

qint64 leadingCharacterNumber(const QString& characterNumber) {
    return longLongValue(characterNumber);
}

int compareCharacterNumbers(const QString& first, const QString& second) {
    const qint64 a = leadingCharacterNumber(first);
    const qint64 b = leadingCharacterNumber(second);
    // Numbers decide before text does: "2B" comes before "10A", although as texts "10A" would be
    // first.
    if (a != b) {
        return a < b ? -1 : 1;
    }
    // Both integers are 0 here. The whole texts are compared, because without their end digits
    // "A1" and "A2" would both be "A" and count as the same.
    if (a == 0) {
        return compareSign(QString::compare(first, second, Qt::CaseInsensitive));
    }
    // "12" leaves an empty text, which sorts before the "A" of "12A". "12A1" and "12A2" both leave
    // "A" and so share a place.
    return compareSign(QString::compare(characterNumberWithoutEndDigits(first),
                                        characterNumberWithoutEndDigits(second),
                                        Qt::CaseInsensitive));
}

int sortByCharacterNumber(const Character& first, const Character& second) {
    return compareCharacterNumbers(first.characterNumber(), second.characterNumber());
}

int sortByCharacterName(const Character& first, const Character& second) {
    return compareSign(
        QString::compare(first.characterName(), second.characterName(), Qt::CaseInsensitive));
}

int sortByTypeCharacterNumber(const Character& first, const Character& second) {
    const int byType = compareIntegers(typeSortOrder(first), typeSortOrder(second));
    return byType != 0 ? byType : sortByCharacterNumber(first, second);
}

int sortByEpisodeCharacterNumber(const Character& first, const Character& second) {
    const bool firstSeriesWide = first.episodeUUID().isEmpty();
    const bool secondSeriesWide = second.episodeUUID().isEmpty();
    if (firstSeriesWide && secondSeriesWide) {
        return sortByCharacterNumber(first, second);
    }
    // Exactly one is series-wide and goes first, even against an episode that is not found and
    // counts 0.
    if (firstSeriesWide != secondSeriesWide) {
        return firstSeriesWide ? -1 : 1;
    }
    // Different episodes with equal SortOrders are not kept apart: their characters mix by number.
    const int byEpisode = compareIntegers(episodeSortOrder(first), episodeSortOrder(second));
    return byEpisode != 0 ? byEpisode : sortByCharacterNumber(first, second);
}

void sortCharactersByTypeCharacterNumber(Production& production, RecordList<Character>& list) {
    QHash<QString, qint64> sortOrders;
    for (const auto& character : list) {
        const QString& typeUUID = character->characterTypeUUID();
        if (!sortOrders.contains(typeUUID)) {
            const auto type = getRecordForUUID<CharacterType>(production, typeUUID);
            // A type that is not found is stored as 0 as well, so it is not looked up again for
            // the next character. Types come from the production passed in, not from each
            // character's own.
            sortOrders.insert(typeUUID, type ? type->sortOrder() : 0);
        }
    }
    mergeSort(list, [&sortOrders](const CharacterPtr& later, const CharacterPtr& earlier) {
        const int byType = compareIntegers(sortOrders.value(later->characterTypeUUID()),
                                           sortOrders.value(earlier->characterTypeUUID()));
        // Strictly below 0: on a tie the answer is no, so the later character is not put ahead of
        // the earlier one.
        return (byType != 0 ? byType : sortByCharacterNumber(*later, *earlier)) < 0;
    });
}

}  // namespace kestrin
