// User defaults over QSettings in INI format. The INI format keeps no types: numbers and booleans
// come back as text, a one-element string list as a plain string and an empty list as nothing,
// so the typed reads convert from whatever form the file gives.

#include "kestrin/platform/user_defaults.h"

#include <QMutexLocker>

namespace kestrin {

namespace {

constexpr char kOrganization[] = "Tarvo";
constexpr char kApplication[] = "Tarvo";

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::setPathOverride(const QString& iniPath) {
    UserDefaults& defaults = standard();
    QMutexLocker locker(&defaults.m_mutex);
    if (defaults.m_settings) {
        defaults.m_settings->sync();
    }
    defaults.openAt(iniPath);
}

UserDefaults::UserDefaults() {
    openAt(QString());
}

UserDefaults::UserDefaults(const QString& iniPath) {
    openAt(iniPath);
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::openAt(const QString& iniPath) {
    if (iniPath.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 kOrganization, kApplication);
    } else {
        m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    }
}

void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    QMutexLocker locker(&m_mutex);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        m_registered.insert(it.key(), it.value());
    }
}

QVariant UserDefaults::objectForKey(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    if (m_settings->contains(key)) {
        return m_settings->value(key);
    }
    return m_registered.value(key);
}

bool UserDefaults::hasStoredValueForKey(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    return m_settings->contains(key);
}

QString UserDefaults::stringForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::QStringList) {
        return {};
    }
    return value.canConvert<QString>() ? value.toString() : QString();
}

qint64 UserDefaults::integerForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    bool ok = false;
    const qint64 integer = value.toLongLong(&ok);
    if (ok) {
        return integer;
    }
    // A stored real, or "true"/"false" text.
    const double real = value.toDouble(&ok);
    if (ok && real >= -9.2e18 && real <= 9.2e18) {
        return qint64(real);
    }
    return value.toString().compare(u"true", Qt::CaseInsensitive) == 0 ? 1 : 0;
}

bool UserDefaults::boolForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    const QString text = value.toString().trimmed();
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 ||
        text.compare(u"yes", Qt::CaseInsensitive) == 0) {
        return true;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0.0;
}

double UserDefaults::doubleForKey(const QString& key) const {
    bool ok = false;
    const double value = objectForKey(key).toDouble(&ok);
    return ok ? value : 0.0;
}

QByteArray UserDefaults::dataForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

QStringList UserDefaults::stringListForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    switch (value.typeId()) {
        case QMetaType::QStringList:
            return value.toStringList();
        case QMetaType::QVariantList:
            return value.toStringList();
        case QMetaType::QString:
            return {value.toString()};
        default:
            return {};
    }
}

void UserDefaults::setObject(const QString& key, const QVariant& value) {
    QMutexLocker locker(&m_mutex);
    // The same value stored again changes nothing, so the next synchronize writes nothing: a
    // value set on every launch does not rewrite (and flush) the file each time.
    if (m_settings->contains(key) && m_settings->value(key) == value) {
        return;
    }
    m_settings->setValue(key, value);
}

void UserDefaults::setString(const QString& key, const QString& value) {
    setObject(key, value);
}

void UserDefaults::setInteger(const QString& key, qint64 value) {
    setObject(key, value);
}

void UserDefaults::setBool(const QString& key, bool value) {
    setObject(key, value);
}

void UserDefaults::setDouble(const QString& key, double value) {
    setObject(key, value);
}

void UserDefaults::setData(const QString& key, const QByteArray& value) {
    setObject(key, value);
}

void UserDefaults::setStringList(const QString& key, const QStringList& value) {
    // Stored as a list variant so that one element and none survive the INI round trip.
    setObject(key, QVariantList(value.cbegin(), value.cend()));
}

void UserDefaults::removeObjectForKey(const QString& key) {
    QMutexLocker locker(&m_mutex);
    if (m_settings->contains(key)) {
        m_settings->remove(key);
    }
}

void UserDefaults::synchronize() {
    QMutexLocker locker(&m_mutex);
    m_settings->sync();
}

QString UserDefaults::fileName() const {
    QMutexLocker locker(&m_mutex);
    return m_settings->fileName();
}

}  // namespace kestrin
