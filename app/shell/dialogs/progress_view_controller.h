// The shared waiting view: a title, a message and a busy indicator, shown as a sheet of the job
// owner's window or inside a ProgressWindowController. The job may run on any thread: changing
// the message and stopping the indicator queue their work on the main thread.

#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvo {

// Lives on the main thread; updateMessage() and stopProgress() may be called from any thread
// while the object is alive (the owner keeps it until the job has ended). Work queued for a
// controller that has since been deleted is dropped.
//
// Forms:
//   sheet   create, startProgress(), presentAsSheet(window); updateMessage() while the job runs;
//           at the end stopProgress(), dismiss().
//   window  create, ProgressWindowController::showProgressView(view) (which starts it); at the end
//           stopProgress() and close the window.
class ProgressViewController : public QWidget {
    Q_OBJECT

public:
    // `name` is kept as alertName() (callers pass "messageOnly"). A message may hold "\n" to
    // show on two lines.
    ProgressViewController(const QString& name, const QString& title, const QString& message,
                           QWidget* parent = nullptr);
    ~ProgressViewController() override;

    // Starts the indicator at once. Main thread only.
    void startProgress();
    // Any thread: queues on the main thread the replacement of the message and an immediate
    // repaint. Calls from one thread take effect in the order made.
    void updateMessage(const QString& message);
    // Main thread only: replaces the message and repaints at once, for work that holds the main
    // thread until it ends.
    void showMessageNow(const QString& message) { applyMessage(message); }
    // Any thread: queues on the main thread the stop of the indicator (which then hides), an
    // immediate repaint, and up to one second of event processing so the final state is drawn.
    void stopProgress();

    // Shows the view as a window-modal sheet of `window`'s top-level window (QDialog::open()).
    // The sheet does not own the view: dismiss() takes it back out, and the owner deletes it.
    QDialog* presentAsSheet(QWidget* window);
    // Closes the sheet opened by presentAsSheet(); no effect otherwise.
    void dismiss();

    // Main thread only: a Cancel button below the indicator runs `cancel` when clicked (once: it
    // is then disabled until the next call); an empty function hides it. A job offers it while
    // a step that may stop at once (a transfer) runs.
    void setCancel(std::function<void()> cancel);
    QPushButton* cancelButton() const { return m_cmdCancel; }

    const QString& alertName() const { return m_alertName; }
    void setAlertName(const QString& name) { m_alertName = name; }
    QString title() const;
    QString message() const;
    // True between startProgress() and the run of stopProgress()'s queued work.
    bool isAnimating() const { return m_animating; }
    // True while the indicator is shown (it hides when stopped).
    bool isIndicatorVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyMessage(const QString& message);
    void applyStop();

    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblMessage = nullptr;
    QFrame* m_bxLine = nullptr;
    QProgressBar* m_prgIndicator = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    std::function<void()> m_cancel;
    QString m_alertName;
    bool m_animating = false;
    QDialog* m_sheet = nullptr;
};

}  // namespace tarvo
