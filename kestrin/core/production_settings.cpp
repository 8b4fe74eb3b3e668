#include "kestrin/core/production_settings.h"

#include "kestrin/core/settings_by_key.h"

namespace kestrin {

void retainSettingForKey(Production& production, RecordList<Setting>& list, const QString& key) {
    settings_detail::retainSettingForKey(production, list, key);
}

QString settingValueForKey(Production& production, const QString& key) {
    return settings_detail::settingValueForKey<Setting>(production, key);
}

void setSettingValueForKey(Production& production, const QString& value, const QString& key) {
    settings_detail::setSettingValueForKey<Setting>(production, value, key);
}

SettingPtr getSettingForKey(Production& production, const QString& key) {
    return settings_detail::firstSettingForKey<Setting>(production, key);
}

SettingPtr retainFirstSettingForKey(Production& production, const QString& key) {
    RecordList<Setting> list;
    settings_detail::retainSettingForKey(production, list, key);
    if (list.empty()) {
        return nullptr;
    }
    // Keep one use for the caller; give back the uses of the others.
    RecordList<Setting> others(list.begin() + 1, list.end());
    releaseRecords(production, others, false);
    return list.front();
}

void verifySettingKeyExists(Production& production, const QString& key,
                            const QString& defaultValue) {
    settings_detail::verifySettingKeyExists<Setting>(production, key, defaultValue,
                                                     production.productionUUID(), QString());
}

}  // namespace kestrin
