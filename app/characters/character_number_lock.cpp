// Locking and unlocking character numbers.

#include "app/characters/character_number_lock.h"

#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/setting.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

QString lockKey() {
    return QString::fromLatin1(kestrin::TRCharacterNumbersLocked);
}

}  // namespace

bool CharacterNumberLock::isLocked(kestrin::Production& production) {
    return kestrin::settingValueForKey(production, lockKey()) == QLatin1String("Y");
}

bool CharacterNumberLock::setLocked(kestrin::Production& production, bool locked) {
    // A file without the key gets it as seeded ("N") first, outside the change itself.
    kestrin::verifySettingKeyExists(production, lockKey(), QStringLiteral("N"));
    kestrin::Transaction transaction(production.database());
    kestrin::RetainedRecords<kestrin::Setting> setting(production);
    kestrin::retainSettingForKey(production, setting.list(), lockKey());
    kestrin::RetainedRecords<kestrin::Character> characters(production);
    characters.retainAll();
    bool written = !setting.empty();
    if (written) {
        setting.front()->setSettingValue(locked ? QStringLiteral("Y") : QStringLiteral("N"));
        written = setting.front()->save();
    }
    for (const auto& character : characters) {
        if (!written) {
            break;
        }
        character->setNumberLockedFlag(locked ? 1 : 0);
        written = character->save();
    }
    if (written && transaction.commit()) {
        return true;
    }
    transaction.rollback();
    for (const auto& record : setting) {
        record->loadFromPrimaryKey(record->key(), production);
    }
    for (const auto& character : characters) {
        character->loadFromPrimaryKey(character->key(), production);
    }
    return false;
}

QString CharacterNumberLock::menuTitle(bool locked) {
    return locked ? QCoreApplication::translate("tarvo::CharacterNumberLock",
                                                "Unlock Character Numbers")
                  : QCoreApplication::translate("tarvo::CharacterNumberLock",
                                                "Lock Character Numbers");
}

}  // namespace tarvo
