// Helpers of the application shell's tests: a temporary home with empty settings, waiting for a
// condition while events run, and a driver that answers application-modal alerts.

#pragma once

#include "support/temp_folder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace tarvo {
class AlertViewController;
}

namespace tarvo::test {

// Empty user defaults and Documents, data and temporary folders inside one temporary folder;
// everything goes back to the platform's places when the home is destroyed.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    QString path() const { return m_folder.path(); }
    QString documentsPath() const;

private:
    TempFolder m_folder;
};

// Runs events until `condition` holds or `timeoutMs` passed; answers whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// The visible alert of a modal run, or null.
tarvo::AlertViewController* visibleModalAlert();

// Answers every application-modal alert that appears with `button`, recording its messages.
class ModalAlertDriver : public QObject {
public:
    explicit ModalAlertDriver(qint64 button = 1);
    // Answers with `buttons` in turn (the last one for every further alert).
    explicit ModalAlertDriver(QList<qint64> buttons);
    const QStringList& messages() const { return m_messages; }

private:
    void poll();
    QTimer m_timer;
    QList<qint64> m_buttons;
    QStringList m_messages;
};

// Saves a window's picture as `name` in the build folder; answers the file's path.
QString saveScreenshot(QWidget* window, const QString& name);

}  // namespace tarvo::test
