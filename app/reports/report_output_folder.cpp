// QTemporaryDir makes the folder with mkdtemp (mode 0700, a random name, never an existing path);
// the folder is checked to be a real directory of this user before use, and removed with its files
// when the run ends.

#include "app/reports/report_output_folder.h"

#include "app/shell/application_defaults.h"
#include "kestrin/platform/standard_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

namespace {

struct RunFolder {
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

QString ReportOutputFolder::path() {
    RunFolder& run = runFolder();
    const QString base = kestrin::temporaryFolder();
    if (run.folder && run.base == base && isPrivateFolder(run.folder->path())) {
        return run.folder->path();
    }
    run.base = base;
    run.folder =
        std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("Tarvo-XXXXXX")));
    if (!run.folder->isValid() || !isPrivateFolder(run.folder->path())) {
        qCWarning(lcTarvo) << "No private folder for reports in" << base;
        run.folder.reset();
        return {};
    }
    return run.folder->path();
}

QString ReportOutputFolder::plainFileName(const QString& fileName) {
    QString name = fileName;
    for (QChar& character : name) {
        if (character == u'/' || character == u'\\' ||
            character.category() == QChar::Other_Control) {
            character = u'-';
        }
    }
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        return QStringLiteral("Report.pdf");
    }
    return name;
}

QString ReportOutputFolder::pathForFile(const QString& fileName) {
    const QString folder = path();
    if (folder.isEmpty()) {
        return {};
    }
    const QString filePath = QDir(folder).filePath(plainFileName(fileName));
    // A link is removed, never followed.
    QFile::remove(filePath);
    return filePath;
}

}  // namespace tarvo
