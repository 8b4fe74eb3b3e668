// The window frame the list editors and the default-settings window share: a white window that
// deletes itself on close, runs application-modally when asked to, and gives its content's records
// back as it closes.

#pragma once

#include <QWidget>

namespace tarvo {

// Main thread only.
class EditorWindow : public QWidget {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Shows the window application-modally and returns once it has closed.
    void runModal();

protected:
    // Whether the content lets the window close; then the content gives its records back.
    virtual bool contentShouldClose() { return true; }
    virtual void cleanHouse() = 0;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace tarvo
