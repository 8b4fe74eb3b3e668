#include "app/shell/app_controller.h"

namespace tarvo {

AppController::AppController(QObject* parent) : QObject(parent) {}

void AppController::applicationDidFinishLaunching(const QStringList& arguments) {
    Q_UNUSED(arguments);
}

}  // namespace tarvo
