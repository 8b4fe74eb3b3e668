// The process entry: hands control to the application's controller and the Qt event loop.

#include "app/shell/app_controller.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    tarvo::AppController controller;
    controller.applicationDidFinishLaunching(QApplication::arguments());
    return QApplication::exec();
}
