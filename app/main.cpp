// The process entry: hands control to the application's controller and the Qt event loop.

#include "app/service_client/service_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/desktop_file_icon.h"
#include "brannock/views/image_thumbnail.h"
#include "kestrin/core/image_scaler.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/online/application_version.h"
#include "kestrin/platform/user_defaults.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <cstdio>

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
    // "--service URL" chooses the Tarvo System as the log-in window does, and is kept for later
    // runs; "--service local" goes back to the built-in one.
    QStringList arguments = QApplication::arguments();
    const tarvo::ServiceArgument service = tarvo::takeServiceArgument(arguments);
    if (service.given && !service.host) {
        std::fputs(
            "tarvo: --service needs \"local\" or a server address such as "
            "https://tarvo.example.com or http://127.0.0.1:8451\n",
            stderr);
        return 2;
    }
    if (service.host) {
        kestrin::UserDefaults::standard().setString(
            QString::fromLatin1(tarvo::TRServiceHostSetting), *service.host);
    }
    tarvo::AppController controller;
    QObject::connect(&controller, &tarvo::AppController::startupFinished, &application,
                     [] { QApplication::setQuitOnLastWindowClosed(true); });
    controller.applicationDidFinishLaunching(arguments);
    return QApplication::exec();
}
