// The production's settings by key: read, change and make sure of the
// key-value rows of tblSetting.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/setting.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kestrin {

void retainSettingForKey(Production& production, RecordList<Setting>& list, const QString& key);
// The value of the first live row of the key; the empty text when there is none.
QString settingValueForKey(Production& production, const QString& key);
// Changes the first live row of the key and saves it; a key without a row stays without one.
// Gives whether the row holds the value now.
bool setSettingValueForKey(Production& production, const QString& value, const QString& key);
// The first live row of the key, not retained for the caller.
SettingPtr getSettingForKey(Production& production, const QString& key);
// The first live row of the key with one use counted for the caller.
SettingPtr retainFirstSettingForKey(Production& production, const QString& key);
// Inserts a row (with a new key, owned by the production) for a key without a live one. Gives
// whether the key has its row now.
bool verifySettingKeyExists(Production& production, const QString& key,
                            const QString& defaultValue);
// Writes the key's value in the caller's unit of work: the first live row of the key takes it, or,
// for a key without one, a new row (owned by the production) is inserted with it. False when the
// write was refused or the unit was doomed already; a rollback puts the row back as stored.
bool writeSettingValueForKey(Production& production, const QString& value, const QString& key,
                             UnitOfWork& work);

// The values of several keys in one read, each as settingValueForKey gives it (the empty text for
// a key without a live row), by key.
QHash<QString, QString> settingValuesForKeys(Production& production, const QStringList& keys);

// The factor by which the script page layout setting scales script text: 1.0 for "NORMAL", 0.85
// for "TIGHT", 0.71 for "VERY TIGHT", else 1.0.
float scriptPageLayoutFactor(Production& production);

// The longer side, in points, to which a dropped photo is scaled: the production's setting, which
// travels with shared productions, read as 512 when it is no number or lies outside 16 to 4096.
int maxDroppedPhotoDimension(Production& production);
// A dropped-photo setting's value read so: 512 for no number or one outside 16 to 4096.
int droppedPhotoDimensionForSetting(const QString& value);

}  // namespace kestrin
