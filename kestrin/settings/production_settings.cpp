/*
 * Reads and writes tblSetting rows by key, mostly by handing one finder text to the templates of
 * settings_detail, which hold the matching rows only for the length of a call. The two writes
 * differ in who saves: setSettingValueForKey saves on its own and needs an existing row, while
 * writeSettingValueForKey works in the caller's unit of work and creates a missing row. The read
 * of several keys runs its own query but prefers records already in memory, so that it agrees with
 * the single read. Layout and photo size are read from setting text, with a default for text that
 * is not accepted.
 */
#include "kestrin/settings/production_settings.h"

#include "kestrin/core/record_change.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/settings_by_key.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace kestrin {

namespace {

const FinderText kSettingForKey(
    "SELECT SettingUUID FROM tblSetting WHERE SettingKey=? AND DeletedFlag=0");
// In the order the single-key finder meets them, so the first row of a key is the same one.
const FinderText kSettingsForKeys(
    "SELECT SettingUUID, SettingKey, SettingValue FROM tblSetting WHERE DeletedFlag=0 AND "
    "SettingKey IN (SELECT value FROM json_each(?)) ORDER BY rowid");

}  // namespace

void retainSettingForKey(Production& production, RecordList<Setting>& list, const QString& key) {
    settings_detail::retainSettingForKey(production, kSettingForKey, list, key);
}

QString settingValueForKey(Production& production, const QString& key) {
    return settings_detail::settingValueForKey<Setting>(production, kSettingForKey, key);
}

bool setSettingValueForKey(Production& production, const QString& value, const QString& key) {
    return settings_detail::setSettingValueForKey<Setting>(production, kSettingForKey, value, key);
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
    // With one match `others` is empty; with three, the second and third are released and the
    // first keeps the use that the retain above counted.
    releaseRecords(production, others, false);
    return list.front();
}

bool verifySettingKeyExists(Production& production, const QString& key,
                            const QString& defaultValue) {
    return settings_detail::verifySettingKeyExists<Setting>(
        production, kSettingForKey, key, defaultValue, production.productionUUID(), QString());
}

bool writeSettingValueForKey(Production& production, const QString& value, const QString& key,
                             UnitOfWork& work) {
    RetainedRecords<Setting> rows(production);
    retainSettingForKey(production, rows.list(), key);
    SettingPtr setting = rows.empty() ? std::make_shared<Setting>() : rows.front();
    return writeRecordChange(work, setting, [&](Setting& record) {
        // An empty key marks the record made just above. Only that one needs its owner and setting
        // key, and a refused setter ends the write before the value is set.
        if (record.key().isEmpty() &&
            !(record.setProductionUUID(production.productionUUID()) && record.setSettingKey(key))) {
            return false;
        }
        return record.setSettingValue(value);
    });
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

int droppedPhotoDimensionForSetting(const QString& value) {
    constexpr qint64 kSmallest = 16;
    constexpr qint64 kLargest = 4096;
    constexpr int kDefault = 512;
    bool isNumber = false;
    const qint64 dimension = value.trimmed().toLongLong(&isNumber);
    // " 800 " gives 800, while "800.5" is no whole number and "8" lies below the range, so both
    // give 512. The cast comes after the range test and so cannot cut digits off.
    return isNumber && dimension >= kSmallest && dimension <= kLargest ? int(dimension) : kDefault;
}

int maxDroppedPhotoDimension(Production& production) {
    return droppedPhotoDimensionForSetting(
        settingValueForKey(production, QString::fromLatin1(TRMaxDroppedPhotoDimension)));
}

QHash<QString, QString> settingValuesForKeys(Production& production, const QStringList& keys) {
    QHash<QString, QString> values;
    // Every key starts with the empty text, so a key without a live row still has an entry, and a
    // failed query gives all keys as empty.
    for (const QString& key : keys) {
        values.insert(key, QStringLiteral(""));
    }
    // The keys travel as one bound JSON array that json_each unfolds into rows, so the statement
    // text is the same for any number of keys.
    const QByteArray array =
        QJsonDocument(QJsonArray::fromStringList(keys)).toJson(QJsonDocument::Compact);
    const auto rows = rowsForQuery(production, kSettingsForKeys, {QString::fromUtf8(array)});
    if (!rows) {
        return values;
    }
    QSet<QString> found;
    for (const QStringList& row : *rows) {
        const QString& key = row.value(1);
        if (found.contains(key)) {
            continue;
        }
        found.insert(key);
        // A cached row may hold a value its owner has not saved yet, as the single read finds.
        const SettingPtr cached = recordForUUID<Setting>(production, row.value(0));
        values.insert(key, cached ? cached->settingValue() : row.value(2));
    }
    return values;
}

}  // namespace kestrin
