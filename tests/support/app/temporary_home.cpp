// The overrides of the user defaults and standard folders behind TemporaryHome.

#include "support/app/temporary_home.h"

#include "app/shell/device_secret.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QDir>

namespace tarvo::test {

// The folders are made first, so each override names a directory inside m_folder. The overrides
// are static, shared by the whole process: keep one home alive at a time, since destroying one
// also lifts the overrides of another.
TemporaryHome::TemporaryHome() {
    QDir(m_folder.path()).mkpath(QStringLiteral("Documents"));
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    QDir(m_folder.path()).mkpath(QStringLiteral("Temporary"));
    kestrin::UserDefaults::setPathOverride(m_folder.filePath(QStringLiteral("Tarvo.ini")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, documentsPath());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data,
                                       m_folder.filePath(QStringLiteral("Data")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary,
                                       m_folder.filePath(QStringLiteral("Temporary")));
    // The reset comes after the overrides, here and in the destructor, so a secret looked up later
    // is sought with the new places in force.
    DeviceSecret::resetForTesting();
}

// This body runs before m_folder is destroyed, so the overrides are lifted while the folder they
// name still exists. An empty string stands for no override.
TemporaryHome::~TemporaryHome() {
    kestrin::UserDefaults::setPathOverride(QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary, QString());
    DeviceSecret::resetForTesting();
}

QString TemporaryHome::documentsPath() const {
    return m_folder.filePath(QStringLiteral("Documents"));
}

}  // namespace tarvo::test
