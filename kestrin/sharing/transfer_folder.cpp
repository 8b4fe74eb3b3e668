/*
 * Wraps a QTemporaryDir, which creates the folder on construction and deletes it on destruction,
 * and adds a check of who can reach it.
 */
#include "kestrin/sharing/transfer_folder.h"

#include "kestrin/platform/standard_folders.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace kestrin {

namespace {

constexpr QFileDevice::Permissions kOthersPermissions =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

}  // namespace

TransferFolder::TransferFolder()
    : m_folder(QDir(temporaryFolder()).filePath(QStringLiteral("Tarvo-transfer-XXXXXX"))) {}

bool TransferFolder::isValid() const {
    if (!m_folder.isValid()) {
        return false;
    }
    const QFileInfo folder(m_folder.path());
    // isDir follows a symbolic link, so links are ruled out separately. A mode of 0750 fails on
    // its group bits; the owner's own bits are not tested.
    return folder.isDir() && !folder.isSymLink() && folder.ownerId() == ::getuid() &&
           (folder.permissions() & kOthersPermissions) == 0;
}

QString TransferFolder::path() const {
    return m_folder.path();
}

QString TransferFolder::filePath(const QString& fileName) const {
    return m_folder.filePath(fileName);
}

}  // namespace kestrin
