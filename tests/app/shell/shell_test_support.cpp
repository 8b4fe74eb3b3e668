// Test helpers of the application shell.

#include "shell_test_support.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

namespace tarvo::test {

// Makes the folders before pointing the overrides at them, so they exist for whoever asks first.
// Tarvo.ini is only named, not written, which leaves the settings empty.
TemporaryHome::TemporaryHome() {
    QDir(m_folder.path()).mkpath(QStringLiteral("Documents"));
    QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
    QDir(m_folder.path()).mkpath(QStringLiteral("Temporary"));
    kestrin::UserDefaults::setPathOverride(m_folder.filePath(QStringLiteral("Tarvo.ini")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, documentsPath());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data,
                                       m_folder.filePath(QStringLiteral("Data")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary,
                                       m_folder.filePath(QStringLiteral("Temporary")));
}

// Runs before m_folder is destroyed, so no override still points into the folder by then. The
// overrides are cleared, not put back to earlier values, so two homes must not be alive at once.
TemporaryHome::~TemporaryHome() {
    kestrin::UserDefaults::setPathOverride(QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, QString());
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary, QString());
}

QString TemporaryHome::documentsPath() const {
    return m_folder.filePath(QStringLiteral("Documents"));
}

// The condition is tested before the clock, so one that already holds answers true without running
// any events. One that never holds simply runs events for the given time.
bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() leaves out objects waiting on deleteLater(), so they are deleted here;
        // without this a condition that waits for a window to be gone might never hold.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Both the window and the alert in it must be modal; a modal window without such an alert does not
// end the search.
tarvo::AlertViewController* visibleModalAlert() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* alert = window->findChild<tarvo::AlertViewController*>()) {
            if (alert->isModal()) {
                return alert;
            }
        }
    }
    return nullptr;
}

ModalAlertDriver::ModalAlertDriver(qint64 button) : ModalAlertDriver(QList<qint64>{button}) {}

ModalAlertDriver::ModalAlertDriver(QList<qint64> buttons) : m_buttons(std::move(buttons)) {
    m_timer.setInterval(20);
    // The timer also fires inside the event loop of a modal alert, so the alert is answered while
    // the code that opened it is still blocked.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void ModalAlertDriver::poll() {
    tarvo::AlertViewController* alert = visibleModalAlert();
    if (!alert) {
        return;
    }
    // The message is read before the click, which may close the alert.
    m_messages.append(alert->message());
    // The last button is never taken off the list: {2, 1} answers the first alert with 2 and all
    // later ones with 1. An empty list answers with 1.
    const qint64 button = m_buttons.size() > 1 ? m_buttons.takeFirst() : m_buttons.value(0, 1);
    alert->alertPanelButtonClicked(button);
}

QString saveScreenshot(QWidget* window, const QString& name) {
    const QString path = QDir(QStringLiteral(TARVO_BUILD_DIR)).filePath(name);
    // No format is given, so Qt picks it from the suffix of `name`.
    window->grab().save(path);
    return path;
}

}  // namespace tarvo::test
