// The lock over an open-file lock and two QLockFiles. A lock file never goes stale by age, since a
// document stays open for days: only a holder on this computer whose process has ended makes it
// stale. The open-file lock needs no such rule: the system drops it with its process.

#include "kestrin/platform/file_lock.h"

#include "kestrin/platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kestrin {

namespace {

// A byte of the page that SQLite keeps for its own locks (from 0x40000000), past the ones it
// takes there (its pending, reserved and 510 shared bytes): an open-file lock on it never meets
// SQLite's locks of this or any other process.
constexpr off_t kOpenFileLockByte = 0x40000000 + 0x800;

// Takes the open-file lock of `descriptor` without waiting; false with errno set when it can't be
// had. Without open-file locks, a lock on the whole file of the same kind.
bool lockOpenFile(int descriptor) {
#ifdef F_OFD_SETLK
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kOpenFileLockByte;
    lock.l_len = 1;
    lock.l_pid = 0;
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
#else
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
#endif
}

std::unique_ptr<QLockFile> newLockFile(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

FileIdentity fileIdentity(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

QString canonicalFilePath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

FileLock::FileLock(const QString& filePath) : m_path(canonicalFilePath(filePath)) {}

FileLock::~FileLock() {
    release();
}

QString FileLock::lockFilePath(const QString& filePath) {
    return canonicalFilePath(filePath) + QStringLiteral(".lock");
}

QString FileLock::identityLockFilePath(const FileIdentity& identity) {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tarvo-open-%1-%2.lock").arg(identity.device).arg(identity.inode));
}

bool FileLock::readHolder(QLockFile& lock, FileLockHolder& holder) {
    if (lock.tryLock(0)) {
        lock.unlock();  // free (or stale and now gone): it names nobody
        return false;
    }
    QString hostName;
    if (lock.error() != QLockFile::LockFailedError ||
        !lock.getLockInfo(&holder.processId, &hostName, &holder.application)) {
        return false;
    }
    holder.hostName = hostName;
    holder.onThisComputer = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
    return true;
}

bool FileLock::takeOpenFileLock() {
    const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        return true;  // not writable here: the file opens read-only whatever the lock says
    }
    if (lockOpenFile(descriptor)) {
        m_descriptor = descriptor;
        return true;
    }
    const int error = errno;
    ::close(descriptor);
    return error != EAGAIN && error != EACCES && error != EWOULDBLOCK;
}

FileLock::Result FileLock::take() {
    release();
    m_holder = FileLockHolder();
    m_identity = fileIdentity(m_path);
    m_pathLock = newLockFile(m_path + QStringLiteral(".lock"));
    if (m_identity.isValid()) {
        m_identityLock = newLockFile(identityLockFilePath(m_identity));
    }
    // Who holds the file, as the first lock file that names somebody says.
    const auto heldElsewhere = [this] {
        release();
        m_pathLock = newLockFile(m_path + QStringLiteral(".lock"));
        if (m_identity.isValid()) {
            m_identityLock = newLockFile(identityLockFilePath(m_identity));
        }
        if (!readHolder(*m_pathLock, m_holder) &&
            !(m_identityLock && readHolder(*m_identityLock, m_holder))) {
            m_holder = FileLockHolder();
        }
        m_pathLock.reset();
        m_identityLock.reset();
        return Result::HeldElsewhere;
    };
    if (m_identity.isValid() && !takeOpenFileLock()) {
        return heldElsewhere();
    }
    if (!m_pathLock->tryLock(0)) {
        if (m_pathLock->error() == QLockFile::LockFailedError) {
            return heldElsewhere();
        }
        qCWarning(lcKestrin).noquote() << QStringLiteral("Error: the lock file '%1' can't be made.")
                                              .arg(m_pathLock->fileName());
        release();
        return Result::Failed;
    }
    // The lock file by identity only names the holder: one that can't be made (another user's
    // left in a shared temporary folder) leaves the lock without it.
    if (m_identityLock && !m_identityLock->tryLock(0)) {
        if (m_identityLock->error() == QLockFile::LockFailedError) {
            return heldElsewhere();
        }
        m_identityLock.reset();
    }
    m_taken = true;
    return Result::Taken;
}

void FileLock::release() {
    for (QLockFile* lock : {m_pathLock.get(), m_identityLock.get()}) {
        if (lock && lock->isLocked()) {
            lock->unlock();
        }
    }
    m_pathLock.reset();
    m_identityLock.reset();
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    m_taken = false;
}

}  // namespace kestrin
