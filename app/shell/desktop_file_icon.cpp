#include "app/shell/desktop_file_icon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>
#include <QThread>

namespace tarvo {

namespace {

constexpr int kIconSide = 32;

}  // namespace

QImage desktopFileIcon(const QString& path) {
    // Theme icons are drawn through pixmaps, which live on the main thread only; elsewhere the
    // generic icon serves.
    if (!QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        return QImage();
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const QString& name : {type.iconName(), type.genericIconName()}) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!name.isEmpty() && !icon.isNull()) {
            return icon.pixmap(kIconSide, kIconSide).toImage();
        }
    }
    return QImage();
}

}  // namespace tarvo
