// The shared window frame of the list editors.

#include "app/list_editors/editor_window.h"

#include "app/shell/master_window_run.h"

#include <QCloseEvent>

namespace tarvo {

EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Closing deletes the window, so it has to be created with new and never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void EditorWindow::runModal() {
    runApplicationModal(*this);
}

// A refused close leaves the records untouched; they are given back only once closing is certain.
void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!contentShouldClose()) {
        event->ignore();
        return;
    }
    cleanHouse();
    event->accept();
}

}  // namespace tarvo
