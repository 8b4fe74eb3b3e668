// The table of localized texts: loaded lazily from the application's resources, replaceable as a
// whole, read under a read-write lock.

#include "kestrin/platform/localized_strings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QReadWriteLock>
#include <optional>

#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// The lock guards both other fields; `loaded` says that loading was tried or a table set, not that
// any text was found.
struct Table {
    QReadWriteLock lock;
    QHash<QString, QString> strings;
    bool loaded = false;
};

Table& table() {
    static Table instance;
    return instance;
}

std::optional<QHash<QString, QString>> readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcKestrin) << "Localized strings not readable:" << path << error.errorString();
        return std::nullopt;
    }
    QHash<QString, QString> strings;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Values that aren't strings are skipped, so their keys count as untranslated.
        if (it.value().isString()) {
            strings.insert(it.key(), it.value().toString());
        }
    }
    return strings;
}

// The caller holds the write lock. For "fi_FI" the section before the underscore gives "fi"; a
// file that exists but can't be read lets the next candidate try.
void loadFromResources(Table& t) {
    const QString name = QLocale().name();  // "fi_FI"
    const QString candidates[] = {
        QStringLiteral(":/strings/%1.json").arg(name),
        QStringLiteral(":/strings/%1.json").arg(name.section(u'_', 0, 0))};
    for (const QString& path : candidates) {
        if (QFile::exists(path)) {
            if (auto strings = readTable(path)) {
                t.strings = std::move(*strings);
                return;
            }
        }
    }
}

}  // namespace

QString localizedString(const QString& key) {
    Table& t = table();
    {
        // The read lock must end with this block: QReadWriteLock can't turn it into a write lock,
        // and asking for one while holding it would deadlock.
        QReadLocker locker(&t.lock);
        if (t.loaded) {
            const auto it = t.strings.constFind(key);
            return it != t.strings.cend() && !it->isEmpty() ? *it : key;
        }
    }
    QWriteLocker locker(&t.lock);
    // Checked again, as another thread may have filled the table between the two locks.
    if (!t.loaded) {
        loadFromResources(t);
        // Set even when no resource was found, so that later lookups don't search again.
        t.loaded = true;
    }
    const auto it = t.strings.constFind(key);
    // An empty translation counts as missing and gives the key.
    return it != t.strings.cend() && !it->isEmpty() ? *it : key;
}

void setLocalizedStrings(const QHash<QString, QString>& strings) {
    Table& t = table();
    QWriteLocker locker(&t.lock);
    t.strings = strings;
    t.loaded = true;
}

bool loadLocalizedStrings(const QString& path) {
    // The file is read before the lock is taken, so lookups don't wait for it.
    std::optional<QHash<QString, QString>> strings = readTable(path);
    if (!strings) {
        return false;
    }
    setLocalizedStrings(*strings);
    return true;
}

}  // namespace kestrin
