/*
 * Binds the shared key-value setting templates to the MasterSetting records of the master
 * database, so that callers need no template arguments; each function passes its arguments on
 * unchanged and keeps no state.
 */
#include "kestrin/core/master_settings.h"

#include "kestrin/core/settings_by_key.h"

namespace kestrin {

void retainSettingForKey(MasterData& masterData, RecordList<MasterSetting>& list,
                         const QString& key) {
    // The settings_detail qualifier is needed: without it the call would pick this very function
    // and recurse without end.
    settings_detail::retainSettingForKey(masterData, list, key);
}

QString settingValueForKey(MasterData& masterData, const QString& key) {
    return settings_detail::settingValueForKey<MasterSetting>(masterData, key);
}

void setSettingValueForKey(MasterData& masterData, const QString& value, const QString& key) {
    settings_detail::setSettingValueForKey<MasterSetting>(masterData, value, key);
}

MasterSettingPtr getMasterSettingForKey(MasterData& masterData, const QString& key) {
    return settings_detail::firstSettingForKey<MasterSetting>(masterData, key);
}

void verifySettingKeyExists(MasterData& masterData, const QString& key, const QString& defaultValue,
                            const QString& tarvoSystemUserUUID, const QString& defaultUUID) {
    settings_detail::verifySettingKeyExists<MasterSetting>(masterData, key, defaultValue,
                                                           tarvoSystemUserUUID, defaultUUID);
}

}  // namespace kestrin
