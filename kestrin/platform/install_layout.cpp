/*
 * Finds an installed folder from the executable's folder, giving the empty string unless both
 * check out.
 */
#include "kestrin/platform/install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace kestrin {

QString installedFolder(const QString& executableFolder, const QString& binariesFolderName,
                        const QString& relativePath) {
    const QDir binaries(executableFolder);
    if (executableFolder.isEmpty() || binaries.dirName() != binariesFolderName) {
        return {};
    }
    // cleanPath() folds the dots: "/opt/bin" with "../share/tarvo" gives "/opt/share/tarvo".
    const QString folder = QDir::cleanPath(binaries.absoluteFilePath(relativePath));
    return QFileInfo(folder).isDir() ? folder : QString();
}

}  // namespace kestrin
