// The master settings by key (`MasterData(MasterSetting)`): read, change and make sure of the
// key-value rows of tblMasterSetting.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_setting.h"

#include <QString>

namespace kestrin {

void retainSettingForKey(MasterData& masterData, RecordList<MasterSetting>& list,
                         const QString& key);
// The value of the first live row of the key; the empty text when there is none.
QString settingValueForKey(MasterData& masterData, const QString& key);
// The longer side of a photo dropped on a saved record: the master setting of the dropped-photo
// key, read as the production's setting is.
int maxDroppedPhotoDimension(MasterData& masterData);
// Changes the first live row of the key and saves it; a key without a row stays without one.
// Gives whether the row holds the value now.
bool setSettingValueForKey(MasterData& masterData, const QString& value, const QString& key);
// The first live row of the key, not retained for the caller.
MasterSettingPtr getMasterSettingForKey(MasterData& masterData, const QString& key);
// Inserts a row for a key without a live one (with the fixed key when one is given). Gives
// whether the key has its row now.
bool verifySettingKeyExists(MasterData& masterData, const QString& key, const QString& defaultValue,
                            const QString& tarvoSystemUserUUID,
                            const QString& defaultUUID = QString());

}  // namespace kestrin
