#include "kestrin/settings/production_settings.h"

#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/settings_by_key.h"

namespace kestrin {

namespace {

const FinderText kSettingForKey(
    "SELECT SettingUUID FROM tblSetting WHERE SettingKey=? AND DeletedFlag=0");

}  // namespace

void retainSettingForKey(Production& production, RecordList<Setting>& list, const QString& key) {
    settings_detail::retainSettingForKey(production, kSettingForKey, list, key);
}

QString settingValueForKey(Production& production, const QString& key) {
    return settings_detail::settingValueForKey<Setting>(production, kSettingForKey, key);
}

void setSettingValueForKey(Production& production, const QString& value, const QString& key) {
    settings_detail::setSettingValueForKey<Setting>(production, kSettingForKey, value, key);
}

SettingPtr getSettingForKey(Production& production, const QString& key) {
    return settings_detail::firstSettingForKey<Setting>(production, kSettingForKey, key);
}

SettingPtr retainFirstSettingForKey(Production& production, const QString& key) {
    RecordList<Setting> list;
    settings_detail::retainSettingForKey(production, kSettingForKey, list, key);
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
    settings_detail::verifySettingKeyExists<Setting>(production, kSettingForKey, key, defaultValue,
                                                     production.productionUUID(), QString());
}

float scriptPageLayoutFactor(Production& production) {
    const QString layout = settingValueForKey(production, QString::fromLatin1(TRScriptLayout));
    if (layout == QLatin1String("TIGHT")) {
        return 0.85f;
    }
    if (layout == QLatin1String("VERY TIGHT")) {
        return 0.71f;
    }
    return 1.0f;
}

}  // namespace kestrin
