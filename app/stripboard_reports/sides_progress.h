// The sheet "Generating Script" shown over the window that asked for sides while they are made:
// up from construction to destruction, on the main thread (the work holds it meanwhile).

#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace tarvo {

class ProgressViewController;

class SidesProgress {
public:
    // "Preparing script for <subject>..." over `parent`'s window; nothing without a parent.
    SidesProgress(QWidget* parent, const QString& subject);
    ~SidesProgress();
    SidesProgress(const SidesProgress&) = delete;
    SidesProgress& operator=(const SidesProgress&) = delete;

    // The sheet's view while it is up, else null.
    ProgressViewController* view() const { return m_progress.get(); }

private:
    std::unique_ptr<ProgressViewController> m_progress;
};

}  // namespace tarvo
