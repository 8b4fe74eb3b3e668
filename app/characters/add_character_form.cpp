// The add-character sheet's proposal, checks and insert.

#include "app/characters/add_character_form.h"

#include "kestrin/cast/character_edits.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

namespace {

// Proposes a number for a new character, checks what the user entered and inserts the record. The
// three steps are separate calls that share no state, and insertNewCharacter does not repeat the
// checks, so checkNewCharacter has to run just before it with the same values. In a series, number
// and name are both looked up through seriesHas, first series-wide and then in the episode; other
// productions are searched without regard to episodes.
bool seriesHas(kestrin::Production& production, const QString& episodeUUID,
               const std::function<void(kestrin::RecordList<kestrin::Character>&,
                                        const QString& episode)>& find) {
    kestrin::RetainedRecords<kestrin::Character> found(production);
    find(found.list(), QString());
    // The episode is searched only when the series-wide search found nothing; with an empty key
    // the second search would just repeat the first.
    if (found.empty() && !episodeUUID.isEmpty()) {
        find(found.list(), episodeUUID);
    }
    return !found.empty();
}

}  // namespace

QString proposedCharacterNumber(kestrin::Production& production, const kestrin::CharacterType& type,
                                const QString& episodeUUID) {
    qint64 highest = 0;
    const qint64 kind = production.productionType();
    if (kind == kestrin::kFilmProductionType ||
        (kind == kestrin::kSeriesProductionType && episodeUUID.isEmpty())) {
        highest = kestrin::maxCharacterNumberForCharacterType(production, type);
        // Zero means that the type has no numbered character yet. Starting one below the first
        // number lets the shared + 1 at the end land on it: a first number of 100 gives 99 here
        // and 100 as the proposal.
        if (highest == 0) {
            highest = type.firstNumber() - 1;
        }
    } else if (kind == kestrin::kSeriesProductionType) {
        highest = kestrin::maxCharacterNumberForCharacterTypeForEpisodeUUID(production, type,
                                                                            episodeUUID);
        if (highest == 0) {
            // The first character of an episode also starts from the production's setting: with a
            // first number of 1 and a setting of 200, 1 - 1 + 200 gives 200, and 201 is proposed.
            // Once the episode search returns a number, the setting plays no part.
            highest =
                type.firstNumber() - 1 +
                kestrin::longLongValue(kestrin::settingValueForKey(
                    production, QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber)));
        }
    }
    // The suffix is joined on after the arithmetic: a highest number of 12 and the suffix "A" give
    // "13A".
    const QString number = QString::number(highest + 1);
    return type.suffix().isEmpty() ? number : number + type.suffix();
}

AddCharacterRefusal checkNewCharacter(kestrin::Production& production, const QString& number,
                                      const QString& name, const QString& episodeUUID) {
    // The empty checks come first, so no lookup runs with an empty number or name.
    if (number.isEmpty()) {
        return AddCharacterRefusal::NumberEmpty;
    }
    if (name.isEmpty()) {
        return AddCharacterRefusal::NameEmpty;
    }
    const bool series = production.productionType() == kestrin::kSeriesProductionType;
    bool numberTaken = false;
    bool nameTaken = false;
    if (series) {
        numberTaken = seriesHas(production, episodeUUID, [&](auto& list, const QString& episode) {
            kestrin::retainCharacterForCharacterNumberForEpisodeUUID(production, list, number,
                                                                     episode);
        });
        nameTaken = seriesHas(production, episodeUUID, [&](auto& list, const QString& episode) {
            kestrin::retainCharacterForNameForEpisodeUUID(production, list, name, episode);
        });
    } else {
        kestrin::RetainedRecords<kestrin::Character> byNumber(production);
        kestrin::retainCharacterForCharacterNumber(production, byNumber.list(), number);
        numberTaken = !byNumber.empty();
        kestrin::RetainedRecords<kestrin::Character> byName(production);
        kestrin::retainCharacterForName(production, byName.list(), name);
        nameTaken = !byName.empty();
    }
    // Both lookups have run by now. When number and name are both taken, only the number is
    // reported, and the name comes up at the next check.
    if (numberTaken) {
        return AddCharacterRefusal::NumberTaken;
    }
    return nameTaken ? AddCharacterRefusal::NameTaken : AddCharacterRefusal::None;
}

kestrin::CharacterPtr insertNewCharacter(kestrin::Production& production,
                                         const kestrin::CharacterType& type,
                                         const QString& episodeUUID, const QString& number,
                                         const QString& name) {
    kestrin::UnitOfWork work(production);
    const auto character = kestrin::addCharacter(
        production, work, {number, name, type.characterTypeUUID(), episodeUUID});
    // The insert counts only when the commit succeeds as well. If adding fails, the commit is not
    // tried; either failure is rolled back and gives a null pointer, so the caller gets no
    // character that was not committed.
    if (!character || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    return character;
}

}  // namespace tarvo
