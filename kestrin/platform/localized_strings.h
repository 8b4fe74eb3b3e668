// Localized texts of the application, looked up by key. The table is a JSON object of key to
// translation, loaded on first use from the resource ":/strings/<locale>.json" (for example
// ":/strings/fi_FI.json", then ":/strings/fi.json") if the application carries one; a key without a
// translation gives the key itself. Thread-safe.

#pragma once

#include <QHash>
#include <QString>

namespace kestrin {

// The translation of `key`, or the key itself.
QString localizedString(const QString& key);
inline QString localizedString(const char* key) {
    return localizedString(QString::fromLatin1(key));
}

// Replaces the table (the application at start-up, or tests); an empty table leaves only the keys.
void setLocalizedStrings(const QHash<QString, QString>& table);

// Loads a JSON object of key to translation from `path`; false (and the table unchanged) when the
// file can't be read or isn't such an object.
bool loadLocalizedStrings(const QString& path);

}  // namespace kestrin
