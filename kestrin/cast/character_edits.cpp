/*
 * Adds characters and edits them through the caller's UnitOfWork, which the caller has to commit.
 * Edits go through writeRecordChange, while new records are filled in first and then inserted.
 */
#include "kestrin/cast/character_edits.h"

#include "kestrin/cast/character_numbering.h"
#include "kestrin/core/record_change.h"

namespace kestrin {

bool changeCharacter(UnitOfWork& work, const CharacterPtr& character,
                     const std::function<void(Character&)>& change) {
    return writeRecordChange(work, character, change);
}

bool setCharacterEpisode(UnitOfWork& work, const CharacterPtr& character,
                         const QString& episodeUUID) {
    // The lambda holds episodeUUID by reference, so it is valid only during this call.
    return writeRecordChange(work, character,
                             [&](Character& record) { record.setEpisodeUUID(episodeUUID); });
}

CharacterPtr addCharacter(Production& production, UnitOfWork& work, const NewCharacter& values) {
    auto character = std::make_shared<Character>();
    character->setProductionUUID(production.productionUUID());
    character->setCharacterNumber(values.characterNumber);
    character->setCharacterName(values.characterName);
    // Outside a series the given episode is dropped and the field stays empty.
    character->setEpisodeUUID(
        production.productionType() == kSeriesProductionType ? values.episodeUUID : QString());
    character->setCharacterTypeUUID(values.characterTypeUUID);
    return work.insert(character) ? character : nullptr;
}

CharacterPtr addNextNumberedCharacter(Production& production, UnitOfWork& work) {
    auto character = std::make_shared<Character>();
    character->setProductionUUID(production.productionUUID());
    // With a highest number of 41 the new character gets "42"; its name, type and episode are not
    // set here.
    character->setCharacterNumber(QString::number(maxCharacterNumber(production) + 1));
    return work.insert(character) ? character : nullptr;
}

}  // namespace kestrin
