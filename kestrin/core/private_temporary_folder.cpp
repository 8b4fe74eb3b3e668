// QTemporaryDir makes the folder with mkdtemp (mode 0700, a random name, never an existing path);
// the folder is checked to be a real directory of this user before each use, made again when the
// temporary folder changed or the folder went away, and removed with its files when the run ends.

#include "kestrin/core/private_temporary_folder.h"

#include "kestrin/platform/logging.h"
#include "kestrin/platform/standard_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace kestrin {

namespace {

struct RunFolder {
    QMutex mutex;
    QString base;
    std::unique_ptr<QTemporaryDir> folder;
};

RunFolder& runFolder() {
    static RunFolder folder;
    return folder;
}

// A directory (not a link to one) owned by this user that no one else may enter.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString privateTemporaryFolder() {
    RunFolder& run = runFolder();
    QMutexLocker locker(&run.mutex);
    const QString base = temporaryFolder();
    if (run.folder && run.base == base && isPrivateFolder(run.folder->path())) {
        return run.folder->path();
    }
    run.base = base;
    run.folder =
        std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("Tarvo-XXXXXX")));
    if (!run.folder->isValid() || !isPrivateFolder(run.folder->path())) {
        qCWarning(lcKestrin) << "No private temporary folder in" << base;
        run.folder.reset();
        return {};
    }
    return run.folder->path();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // Not QSaveFile: it writes through a link at the path to the link's target. rename() replaces
    // the link itself.
    QTemporaryFile file(QFileInfo(path).absolutePath() + QStringLiteral("/.tarvo-XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        return false;
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        return false;  // the temporary file goes with `file`
    }
    file.setAutoRemove(false);
    return true;
}

}  // namespace kestrin
