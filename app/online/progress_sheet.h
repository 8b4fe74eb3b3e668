// The progress sheet of a window's long job: presented on its first message, dismissed at the end.

#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace tarvo {

class ProgressViewController;

// Main thread only; owned by the window it shows on.
class ProgressSheet {
public:
    explicit ProgressSheet(QWidget* window);
    ~ProgressSheet();

    // Presents the sheet titled so and starts it, unless one is showing.
    void show(const QString& title);
    // Presents the sheet under `title` when none shows, then shows the message.
    void setMessage(const QString& message, const QString& title = QString());
    void dismiss();
    // The sheet's Cancel button runs `cancel` (ProgressViewController::setCancel); no effect
    // without a sheet.
    void setCancel(std::function<void()> cancel);
    ProgressViewController* view() const { return m_view.get(); }

private:
    QWidget* m_window;
    std::unique_ptr<ProgressViewController> m_view;
};

}  // namespace tarvo
