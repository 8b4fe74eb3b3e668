// The process entry: hands control to the application's controller and the Qt event loop.

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/desktop_file_icon.h"
#include "brannock/views/image_thumbnail.h"
#include "kestrin/core/image_scaler.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/online/application_version.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationVersion(QString::fromLatin1(kestrin::kTarvoVersion));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(tarvo::kApplicationIconPath)));
    // Thumbnails and scaled photos are drawn by Brannock's scaler from here on.
    kestrin::setImageScaler(&brannock::thumbnailImageWithSize);
    // Files that are no image are shown by their type's icon in the desktop's theme.
    kestrin::setFileIconProvider(&tarvo::desktopFileIcon);
    // Strip faces and fitted texts are measured in the platform's general font.
    kestrin::setSystemFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Closing the last window does not end the run while a modal start-up step replaces it.
    QApplication::setQuitOnLastWindowClosed(false);
    tarvo::AppController controller;
    QObject::connect(&controller, &tarvo::AppController::startupFinished, &application,
                     [] { QApplication::setQuitOnLastWindowClosed(true); });
    controller.applicationDidFinishLaunching(QApplication::arguments());
    return QApplication::exec();
}
