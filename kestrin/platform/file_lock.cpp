// The lock file over QLockFile. A lock never goes stale by age, since a document stays open for
// days: only a holder on this computer whose process has ended makes it stale.

#include "kestrin/platform/file_lock.h"

#include "kestrin/platform/logging.h"

#include <QSysInfo>

namespace kestrin {

FileLock::FileLock(const QString& filePath) : m_lock(lockFilePath(filePath)) {
    m_lock.setStaleLockTime(0);
}

FileLock::~FileLock() {
    release();
}

QString FileLock::lockFilePath(const QString& filePath) {
    return filePath + QStringLiteral(".lock");
}

FileLock::Result FileLock::take() {
    m_holder = FileLockHolder();
    if (m_lock.tryLock(0)) {
        return Result::Taken;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        QString hostName;
        if (m_lock.getLockInfo(&m_holder.processId, &hostName, &m_holder.application)) {
            m_holder.hostName = hostName;
            m_holder.onThisComputer = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
        }
        return Result::HeldElsewhere;
    }
    qCWarning(lcKestrin).noquote()
        << QStringLiteral("Error: the lock file '%1' can't be made.").arg(m_lock.fileName());
    return Result::Failed;
}

void FileLock::release() {
    if (m_lock.isLocked()) {
        m_lock.unlock();
    }
}

}  // namespace kestrin
