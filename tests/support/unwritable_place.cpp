/*
 * Takes write access away from a set of paths and gives it back, with each path's earlier mode
 * kept in one list. The constructor fills that list while it locks, and the destructor walks it
 * backwards to unlock. Whether the lock holds is found out by trying to create a file.
 */
#include "support/unwritable_place.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

namespace tarvo::test {

namespace {

// Sets or clears the immutable flag; gives whether the path has it afterwards as asked.
bool setImmutable(const QString& path, bool immutable) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The other flags are read first and passed back, since the set call replaces them all.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

UnwritablePlace::UnwritablePlace(const QString& folder, const QStringList& files)
    : m_folder(folder) {
    QStringList paths = files;
    paths << folder;  // last, so that the files can still be marked
    for (const QString& path : paths) {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
            continue;
        }
        // Mode 0644 becomes 0444 here, while 0644 is kept for the destructor.
        const unsigned permissions = info.st_mode & 07777;
        ::chmod(QFile::encodeName(path).constData(), permissions & ~0222u);
        // The flag follows chmod, because an immutable inode refuses mode changes; the destructor
        // clears it before its own chmod for the same reason.
        const bool immutable = ::geteuid() == 0 && setImmutable(path, true);
        m_kept.append({path, permissions, immutable});
    }
}

UnwritablePlace::~UnwritablePlace() {
    for (auto kept = m_kept.crbegin(); kept != m_kept.crend(); ++kept) {
        if (kept->immutable) {
            setImmutable(kept->path, false);
        }
        ::chmod(QFile::encodeName(kept->path).constData(), kept->permissions);
    }
}

bool UnwritablePlace::refusesWrites() const {
    const QByteArray probe = QFile::encodeName(m_folder + QStringLiteral("/.probe"));
    const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

}  // namespace tarvo::test
