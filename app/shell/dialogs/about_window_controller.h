// The About window: the application's name, icon, version and copyright line, run
// application-modally from the application menu.

#pragma once

#include <QDialog>

class QLabel;

namespace tarvo {

// Main thread only; lives while it is shown.
class AboutWindowController : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindowController(QWidget* parent = nullptr);

    // Makes the window, runs it application-modally and closes it.
    static void showAbout(QWidget* parent = nullptr);

    // The version label: the application's short version text.
    QLabel* lblVersion() const { return m_lblVersion; }

private:
    QLabel* m_lblVersion = nullptr;
};

}  // namespace tarvo
