// The user's defaults: values stored through QSettings (INI format, organization and application
// "Tarvo") over an in-memory registration domain of defaults that the application registers at
// start-up and that are never written. Thread-safe: every call takes the object's lock.

#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace kestrin {

class UserDefaults {
public:
    // The defaults of this user, shared by the whole process.
    static UserDefaults& standard();

    // Moves the standard defaults to an INI file at `iniPath` (tests); the empty path goes back to
    // the platform's location. The registration domain is kept.
    static void setPathOverride(const QString& iniPath);

    // Defaults at the platform's location, or in the INI file at `iniPath`.
    UserDefaults();
    explicit UserDefaults(const QString& iniPath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Adds to the registration domain; a later registration of a key replaces the earlier one.
    void registerDefaults(const QVariantMap& defaults);

    // The stored value, else the registered one, else an invalid QVariant.
    QVariant objectForKey(const QString& key) const;
    bool hasStoredValueForKey(const QString& key) const;

    // Typed reads; a missing or unconvertible value gives the empty or zero value.
    QString stringForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    QByteArray dataForKey(const QString& key) const;
    QStringList stringListForKey(const QString& key) const;

    // Storing the value the key holds already leaves the file as it is.
    void setObject(const QString& key, const QVariant& value);
    void setString(const QString& key, const QString& value);
    void setInteger(const QString& key, qint64 value);
    void setBool(const QString& key, bool value);
    void setDouble(const QString& key, double value);
    void setData(const QString& key, const QByteArray& value);
    void setStringList(const QString& key, const QStringList& value);

    // Removes the stored value; the registered default, if any, shows again.
    void removeObjectForKey(const QString& key);

    // Writes pending changes to disk; without any, writes nothing.
    void synchronize();

    QString fileName() const;

private:
    void openAt(const QString& iniPath);

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_registered;
};

}  // namespace kestrin
