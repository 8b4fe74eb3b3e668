// Notes the title and message of each progress sheet shown while it is installed on the
// application, so a test can tell which sheets a quick piece of work put up and took down.

#pragma once

#include "app/shell/dialogs/progress_view_controller.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>

namespace tarvo::test {

// Main thread only. Watches from construction until it goes.
class ProgressWatcher : public QObject {
public:
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* progress = qobject_cast<ProgressViewController*>(watched)) {
                shown.append(progress->title() + QStringLiteral("|") + progress->message());
            }
        }
        return false;
    }

    // "<title>|<message>" of each sheet, in the order shown.
    QStringList shown;
};

}  // namespace tarvo::test
