// The run's folder is kestrin's one private temporary folder; this adds the fixed report file
// names inside it.

#include "app/reports/report_output_folder.h"

#include "kestrin/core/private_temporary_folder.h"

#include <QDir>
#include <QFile>

namespace tarvo {

QString ReportOutputFolder::path() {
    return kestrin::privateTemporaryFolder();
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
