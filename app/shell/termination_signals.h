// SIGTERM and SIGINT turned into a call on the main thread, so that a run ended by the system or
// by Ctrl+C ends as a quit that asks nothing: every production closes (its lock file goes, and the
// temporary folders of its windows with them), then the event loops end. The handler only writes
// a byte to a socket pair, which a notifier reads on the main thread; it also gives the signal
// back to the system's own handling, so that a second one ends the process at once.

#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace tarvo {

class AppController;

// Main thread only; one at a time in a process (the handlers are the process's).
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; `ended` runs on the main thread for the first signal that comes.
    explicit TerminationSignals(std::function<void()> ended, QObject* parent = nullptr);
    // The system's own handling comes back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool isInstalled() const { return m_notifier != nullptr; }

private:
    std::function<void()> m_ended;
    QSocketNotifier* m_notifier = nullptr;
};

// The run of `controller` ends so on SIGTERM and SIGINT (AppController::closeAllAndTerminate).
std::unique_ptr<TerminationSignals> endRunOnTerminationSignals(AppController& controller);

}  // namespace tarvo
