#include "tarvo-system/owner_only_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace tarvo::system {

bool makeOwnerOnlyFolders(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) {
        return true;
    }
    if (info.exists() || !makeOwnerOnlyFolders(info.absolutePath())) {
        return false;
    }
    return ::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), S_IRWXU) == 0 ||
           QFileInfo(folder).isDir();
}

bool makeOwnerOnlyFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        return ::close(fd) == 0;
    }
    return errno == EEXIST;
}

bool narrowToOwner(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        return false;
    }
    const mode_t others = S_IRWXG | S_IRWXO;
    return (status.st_mode & others) == 0 ||
           ::chmod(name.constData(), status.st_mode & 07777 & ~others) == 0;
}

}  // namespace tarvo::system
