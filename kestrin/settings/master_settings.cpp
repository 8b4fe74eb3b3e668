/*
 * Gives the master database's key-value settings their read, change and verify calls. Each one
 * passes the same finder query to the shared templates in settings_detail, with MasterSetting as
 * the record type, so the rules for finding, saving and inserting a row live there and not here.
 * The photo size limit is the exception: it reads its text through settingValueForKey and has it
 * turned into a number by the production settings' own function.
 */
#include "kestrin/settings/master_settings.h"

#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_by_key.h"

namespace kestrin {

namespace {

// Deleted rows are filtered out, so a key whose rows are all deleted counts as having none.
const FinderText kMasterSettingForKey(
    "SELECT MasterSettingUUID FROM tblMasterSetting WHERE SettingKey=? AND DeletedFlag=0",
    DatabaseKind::Master);

}  // namespace

void retainSettingForKey(MasterData& masterData, RecordList<MasterSetting>& list,
                         const QString& key) {
    settings_detail::retainSettingForKey(masterData, kMasterSettingForKey, list, key);
}

QString settingValueForKey(MasterData& masterData, const QString& key) {
    return settings_detail::settingValueForKey<MasterSetting>(masterData, kMasterSettingForKey,
                                                              key);
}

// The key is the constant that production settings use too, looked up here in the master database.
int maxDroppedPhotoDimension(MasterData& masterData) {
    return droppedPhotoDimensionForSetting(
        settingValueForKey(masterData, QString::fromLatin1(TRMaxDroppedPhotoDimension)));
}

bool setSettingValueForKey(MasterData& masterData, const QString& value, const QString& key) {
    return settings_detail::setSettingValueForKey<MasterSetting>(masterData, kMasterSettingForKey,
                                                                 value, key);
}

MasterSettingPtr getMasterSettingForKey(MasterData& masterData, const QString& key) {
    return settings_detail::firstSettingForKey<MasterSetting>(masterData, kMasterSettingForKey,
                                                              key);
}

bool verifySettingKeyExists(MasterData& masterData, const QString& key, const QString& defaultValue,
                            const QString& tarvoSystemUserUUID, const QString& defaultUUID) {
    return settings_detail::verifySettingKeyExists<MasterSetting>(
        masterData, kMasterSettingForKey, key, defaultValue, tarvoSystemUserUUID, defaultUUID);
}

}  // namespace kestrin
