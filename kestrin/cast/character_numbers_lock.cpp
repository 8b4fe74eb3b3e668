/*
 * Reads and writes the production-wide lock on character numbers, which is kept twice: as a Y/N
 * setting and as a flag on the characters. The write does the setting first and the characters
 * after it, in the caller's unit of work, and stops at the first save that fails.
 */
#include "kestrin/cast/character_numbers_lock.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/setting.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

QString lockKey() {
    return QString::fromLatin1(TRCharacterNumbersLocked);
}

}  // namespace

bool characterNumbersLocked(Production& production) {
    return settingValueForKey(production, lockKey()) == QLatin1String("Y");
}

bool setCharacterNumbersLocked(Production& production, bool locked, UnitOfWork& work) {
    verifySettingKeyExists(production, lockKey(), QStringLiteral("N"));
    RetainedRecords<Setting> setting(production);
    retainSettingForKey(production, setting.list(), lockKey());
    // The key has just been asked for, so an empty list is treated as a failure, before any
    // character is touched.
    if (setting.empty()) {
        return work.check(false);
    }
    work.touch(setting.front());
    setting.front()->setSettingValue(locked ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!work.save(setting.front())) {
        return false;
    }
    RetainedRecords<Character> characters(production);
    characters.retainAll();
    for (const auto& character : characters) {
        work.touch(character);
        character->setNumberLockedFlag(locked ? 1 : 0);
        if (!work.save(character)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
