// A free-standing window that holds a progress view, for jobs that run while no production
// window exists (the first-run set-up of the master preferences database, for example).

#pragma once

#include "app/shell/dialogs/progress_view_controller.h"

#include <QPointer>
#include <QWidget>

namespace tarvo {

// Main thread only. Not modal: the window is brought to the front and the caller goes on. The
// window does not own the progress view; the caller keeps both and closes the window at the end
// (closing takes the view back out so the caller may delete it).
class ProgressWindowController : public QWidget {
    Q_OBJECT

public:
    explicit ProgressWindowController(QWidget* parent = nullptr);
    ~ProgressWindowController() override;

    // The area that receives the progress view.
    QWidget* messageView() const { return m_messageView; }

    // Puts `view` into messageView() filling it, shows the window in front as the active window
    // and starts the view's indicator.
    void showProgressView(ProgressViewController* view);
    // The view shown, or null.
    ProgressViewController* progressView() const { return m_view; }

    // The end of a job's progress: stops the view's indicator, closes the window and deletes
    // both; both are null afterwards.
    static void closeAndDelete(QPointer<ProgressWindowController>& window,
                               ProgressViewController*& view);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_messageView = nullptr;
    QPointer<ProgressViewController> m_view;
};

}  // namespace tarvo
