// The free-standing progress window: a small titled window whose message view holds a progress
// view while a job runs with no production window open.

#include "app/shell/dialogs/progress_window_controller.h"

#include "app/shell/dialogs/progress_view_controller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace tarvo {

ProgressWindowController::ProgressWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ProgressWindowController"));
    setWindowTitle(QApplication::applicationDisplayName());
    m_messageView = new QWidget(this);
    m_messageView->setObjectName(QStringLiteral("messageView"));
    auto* messageLayout = new QVBoxLayout(m_messageView);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_messageView);
}

ProgressWindowController::~ProgressWindowController() {
    // The view belongs to the caller: hand it back rather than delete it with the window.
    if (m_view) {
        m_messageView->layout()->removeWidget(m_view);
        m_view->setParent(nullptr);
    }
}

void ProgressWindowController::showProgressView(ProgressViewController* view) {
    if (!view) {
        return;
    }
    if (m_view && m_view != view) {
        m_messageView->layout()->removeWidget(m_view);
        m_view->setParent(nullptr);
    }
    m_view = view;
    m_messageView->layout()->addWidget(view);
    view->show();
    adjustSize();
    show();
    raise();
    activateWindow();
    view->startProgress();
}

void ProgressWindowController::closeEvent(QCloseEvent* event) {
    if (m_view) {
        m_messageView->layout()->removeWidget(m_view);
        m_view->hide();
        m_view->setParent(nullptr);
        m_view = nullptr;
    }
    QWidget::closeEvent(event);
}

void ProgressWindowController::closeAndDelete(QPointer<ProgressWindowController>& window,
                                              ProgressViewController*& view) {
    if (view) {
        view->stopProgress();
    }
    if (window) {
        window->close();
        delete window.data();
    }
    delete view;
    view = nullptr;
}

}  // namespace tarvo
