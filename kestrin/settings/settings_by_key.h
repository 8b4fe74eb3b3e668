// Key-value settings, written once for both settings tables (tblSetting of a production and
// tblMasterSetting of the master database): both classes hold the owner at column 2, the key at
// column 3 and the value at column 4. Every look-up retains into a temporary list and releases
// it again, so a setting stays cached only while some other caller holds it. `forKey` is the
// table's finder text of the live rows of one key.

#pragma once

#include "kestrin/core/repository.h"

#include <QString>

namespace kestrin::settings_detail {

inline constexpr int kOwnerColumn = 2;
inline constexpr int kKeyColumn = 3;
inline constexpr int kValueColumn = 4;

// Retains every live row of the key into the list (the key is a bound parameter).
template <class R>
void retainSettingForKey(DatabaseObject& owner, const FinderText& forKey, RecordList<R>& list,
                         const QString& key) {
    retainRecords(owner, list, Query(forKey, {key}));
}

template <class R>
std::shared_ptr<R> firstSettingForKey(DatabaseObject& owner, const FinderText& forKey,
                                      const QString& key) {
    const RetainedRecords<R> list(owner, Query(forKey, {key}));
    return list.empty() ? nullptr : list.front();
}

template <class R>
QString settingValueForKey(DatabaseObject& owner, const FinderText& forKey, const QString& key) {
    const auto setting = firstSettingForKey<R>(owner, forKey, key);
    return setting ? setting->textAt(kValueColumn) : QString(QStringLiteral(""));
}

// Gives whether the key's row now holds the value (false without a row).
template <class R>
bool setSettingValueForKey(DatabaseObject& owner, const FinderText& forKey, const QString& value,
                           const QString& key) {
    if (const auto setting = firstSettingForKey<R>(owner, forKey, key)) {
        setting->setTextAt(kValueColumn, value);
        return setting->save();
    }
    return false;
}

// Inserts a row for a key that has no live row; an existing row is never changed. A key whose
// only row is soft-deleted counts as missing: with a fixed key the insert is refused on it (the
// record logs the refusal), so the key goes on reading as empty. Gives whether the key has its
// row now.
template <class R>
bool verifySettingKeyExists(DatabaseObject& owner, const FinderText& forKey, const QString& key,
                            const QString& defaultValue, const QString& ownerUUID,
                            const QString& fixedUUID) {
    if (firstSettingForKey<R>(owner, forKey, key)) {
        return true;
    }
    auto setting = std::make_shared<R>();
    setting->setTextAt(kKeyColumn, key);
    setting->setTextAt(kValueColumn, defaultValue);
    setting->setTextAt(kOwnerColumn, ownerUUID);
    if (!fixedUUID.isEmpty()) {
        setting->setKey(fixedUUID);
    }
    return setting->insertIntoDatabase(owner, fixedUUID.isEmpty());
}

}  // namespace kestrin::settings_detail
