// The shared window frame of the list editors.

#include "app/list_editors/editor_window.h"

#include <QCloseEvent>

namespace tarvo {

EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void EditorWindow::runModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!contentShouldClose()) {
        event->ignore();
        return;
    }
    if (m_modalLoop) {
        m_modalLoop->quit();
    }
    cleanHouse();
    event->accept();
}

}  // namespace tarvo
