// Standard folders from QStandardPaths, with per-folder overrides held under a lock.

#include "kestrin/platform/standard_folders.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace kestrin {

namespace {

// `paths` is indexed by the value of StandardFolder, so its size must grow with that enum. An
// empty entry means no override.
struct Overrides {
    QMutex mutex;
    QString paths[3];
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

QString platformFolder(StandardFolder folder) {
    switch (folder) {
        case StandardFolder::Documents:
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        case StandardFolder::Data:
            return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        case StandardFolder::Temporary:
            return QDir::tempPath();
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

QString standardFolder(StandardFolder folder) {
    {
        Overrides& o = overrides();
        QMutexLocker locker(&o.mutex);
        const QString& path = o.paths[int(folder)];
        if (!path.isEmpty()) {
            // The copy is made while the lock is still held; the platform lookup below runs after
            // it is released.
            return path;
        }
    }
    return QDir::cleanPath(platformFolder(folder));
}

void setStandardFolderOverride(StandardFolder folder, const QString& path) {
    Overrides& o = overrides();
    QMutexLocker locker(&o.mutex);
    // Cleaned when stored, since standardFolder returns an override as it is: "/tmp/x/" is kept as
    // "/tmp/x".
    o.paths[int(folder)] = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

}  // namespace kestrin
