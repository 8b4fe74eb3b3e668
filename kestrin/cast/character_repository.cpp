#include "kestrin/cast/character_repository.h"

#include "kestrin/core/string_utilities.h"

namespace kestrin {

namespace {

const FinderText kCharactersForEpisode(
    "SELECT CharacterUUID FROM tblCharacter WHERE EpisodeUUID = ?");

int sign(int value) {
    return (value > 0) - (value < 0);
}

QString withoutEndDigits(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).isDigit()) {
        ++start;
    }
    while (end > start && text.at(end - 1).isDigit()) {
        --end;
    }
    return text.mid(start, end - start);
}

}  // namespace

QString characterNumberName(const Character& character) {
    return QStringLiteral("%1 - %2").arg(character.characterNumber(), character.characterName());
}

int sortByCharacterNumber(const Character& first, const Character& second) {
    const qint64 a = longLongValue(first.characterNumber());
    const qint64 b = longLongValue(second.characterNumber());
    if (a != b) {
        return a < b ? -1 : 1;
    }
    if (a == 0) {
        return sign(QString::compare(first.characterNumber(), second.characterNumber(),
                                     Qt::CaseInsensitive));
    }
    return sign(QString::compare(withoutEndDigits(first.characterNumber()),
                                 withoutEndDigits(second.characterNumber()), Qt::CaseInsensitive));
}

void retainCharactersForEpisodeUUID(Production& production, RecordList<Character>& list,
                                    const QString& episodeUUID) {
    retainRecords(production, list, Query(kCharactersForEpisode, {episodeUUID}));
}

}  // namespace kestrin
