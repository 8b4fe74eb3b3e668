#include "app/online/progress_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/progress_view_controller.h"

namespace tarvo {

ProgressSheet::ProgressSheet(QWidget* window) : m_window(window) {}

ProgressSheet::~ProgressSheet() {
    if (m_view) {
        m_view->dismiss();
    }
}

void ProgressSheet::show(const QString& title) {
    if (m_view) {
        return;
    }
    m_view = std::make_unique<ProgressViewController>(AlertViewController::kMessageOnly, title,
                                                      QString());
    m_view->presentAsSheet(m_window);
    m_view->startProgress();
}

void ProgressSheet::setMessage(const QString& message, const QString& title) {
    if (!m_view && !title.isEmpty()) {
        show(title);
    }
    if (m_view) {
        m_view->updateMessage(message);
    }
}

void ProgressSheet::dismiss() {
    if (m_view) {
        m_view->stopProgress();
        m_view->dismiss();
        m_view.reset();
    }
}

void ProgressSheet::setCancel(std::function<void()> cancel) {
    if (m_view) {
        m_view->setCancel(std::move(cancel));
    }
}

}  // namespace tarvo
