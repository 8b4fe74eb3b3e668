#include "kestrin/cast/actor_character_texts.h"

#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"

#include <QStringList>

namespace kestrin {

namespace {

// The actor's characters on the day, in number order; the uses are given back.
RecordList<Character> actorsCharactersOnDay(Production& production, const QString& actorUUID,
                                            const QString& stripBoardDayUUID) {
    RetainedRecords<Character> onDay(production);
    retainCharactersForStripBoardDayUUID(production, onDay.list(), stripBoardDayUUID);
    sortWithComparison(onDay.list(), sortByCharacterNumber);
    RecordList<Character> selected;
    for (const auto& character : onDay) {
        if (character->actorUUID() == actorUUID) {
            selected.push_back(character);
        }
    }
    return selected;
}

QString joined(const RecordList<Character>& characters, const QString& (Character::*text)() const) {
    QStringList texts;
    for (const auto& character : characters) {
        texts.append(((*character).*text)());
    }
    return texts.join(u',');
}

}  // namespace

QString charactersForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                               const QString& stripBoardDayUUID) {
    return joined(actorsCharactersOnDay(production, actorUUID, stripBoardDayUUID),
                  &Character::characterName);
}

QString characterNamesForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                                   const QString& stripBoardDayUUID) {
    return charactersForActorForStripBoardDayUUID(production, actorUUID, stripBoardDayUUID);
}

QString characterNumbersForActorForStripBoardDayUUID(Production& production,
                                                     const QString& actorUUID,
                                                     const QString& stripBoardDayUUID) {
    const RecordList<Character> selected =
        actorsCharactersOnDay(production, actorUUID, stripBoardDayUUID);
    if (!selected.empty()) {
        return joined(selected, &Character::characterNumber);
    }
    RetainedRecords<Character> anyDay(production);
    retainCharactersForActorUUID(production, anyDay.list(), actorUUID);
    return anyDay.empty() ? QString() : anyDay.front()->characterNumber();
}

QString lowestCharacterNumberForActorForStripBoardDayUUID(Production& production,
                                                          const QString& actorUUID,
                                                          const QString& stripBoardDayUUID) {
    const RecordList<Character> selected =
        actorsCharactersOnDay(production, actorUUID, stripBoardDayUUID);
    return selected.empty() ? QString() : selected.front()->characterNumber();
}

}  // namespace kestrin
