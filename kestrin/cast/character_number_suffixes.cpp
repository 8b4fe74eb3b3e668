// The suffix of a character type carried into its characters' numbers.

#include "kestrin/cast/character_number_suffixes.h"

#include "kestrin/breakdown/breakdown_notifications.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

namespace kestrin {

QString characterNumberWithSuffix(const QString& number, const QString& oldSuffix,
                                  const QString& newSuffix) {
    if (!number.endsWith(oldSuffix)) {
        return number;
    }
    const QString digits = number.left(number.size() - oldSuffix.size());
    if (digits.isEmpty()) {
        return number;
    }
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return number;
        }
    }
    return digits + newSuffix;
}

bool carrySuffixIntoCharacterNumbers(Production& production, UnitOfWork& work,
                                     const QString& characterTypeUUID, const QString& oldSuffix,
                                     const QString& newSuffix) {
    if (oldSuffix == newSuffix) {
        return work.ok();
    }
    RetainedRecords<Character> characters(production);
    retainCharactersForCharacterTypeUUID(production, characters.list(), characterTypeUUID);
    for (const auto& character : characters) {
        const QString number =
            characterNumberWithSuffix(character->characterNumber(), oldSuffix, newSuffix);
        if (number == character->characterNumber()) {
            continue;
        }
        work.touch(character);
        character->setCharacterNumber(number);
        if (!work.save(character)) {
            return false;
        }
        work.postAfterCommit(QString::fromLatin1(TRCharacterChangedNotification), nullptr,
                             {{QString::fromLatin1(kCharacterUUIDKey), character->key()}});
    }
    return work.ok();
}

}  // namespace kestrin
