/*
 * Ties a progress sheet to a scope: construction starts and presents it over the given widget, and
 * destruction dismisses it.
 */
#include "app/stripboard_reports/sides_progress.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/stripboard_reports/tr.h"

#include <QWidget>

namespace tarvo {

SidesProgress::SidesProgress(QWidget* parent, const QString& subject) {
    if (!parent) {
        return;
    }
    m_progress = std::make_unique<ProgressViewController>(
        AlertViewController::kMessageOnly, stripboard_reports::Tr::tr("Generating Script"),
        stripboard_reports::Tr::tr("Preparing script for %1...").arg(subject));
    m_progress->startProgress();
    m_progress->presentAsSheet(parent);
    // Shown at once, because the caller's work then holds the main thread and leaves no turn for
    // ordinary painting.
    m_progress->showMessageNow(m_progress->message());
}

SidesProgress::~SidesProgress() {
    if (m_progress) {
        m_progress->dismiss();
    }
}

}  // namespace tarvo
