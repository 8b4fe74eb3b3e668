/*
 * Turns the first SIGTERM or SIGINT into an ordinary function call on the event loop. A signal
 * handler may interrupt any code and do very little, so it only writes a byte to a socket pair;
 * the notifier on the other end then wakes the loop and calls the function. The sockets are global
 * because a handler gets no object, so one TerminationSignals at a time is active.
 */
#include "app/shell/termination_signals.h"

#include "app/shell/app_controller.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>
#include <memory>

namespace tarvo {

namespace {

// The socket pair: the handler writes to [0], the notifier reads [1].
int g_signalSockets[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT};

// Async-signal-safe: one write, and the system's handling back for the next signal.
extern "C" void noteTerminationSignal(int signalNumber) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
    // With the default action back, repeating the signal ends the process even if the event loop
    // is stuck.
    struct sigaction system {};
    system.sa_handler = SIG_DFL;
    sigemptyset(&system.sa_mask);
    ::sigaction(signalNumber, &system, nullptr);
}

void handleSignals(void (*handler)(int)) {
    for (const int signalNumber : kSignals) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls that can be restarted resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> ended, QObject* parent)
    : QObject(parent), m_ended(std::move(ended)) {
    // If another object holds the sockets, or none can be made, m_notifier stays null and this
    // object changes nothing.
    if (g_signalSockets[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSockets) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalSockets[1], &byte, 1);
        m_notifier->setEnabled(
            false);  // the first signal ends the run; later ones are the system's
        if (m_ended) {
            m_ended();
        }
    });
    // Installed last, once there is a socket to write to and a notifier to read it.
    handleSignals(&noteTerminationSignal);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) {
        return;
    }
    // Handlers go first, so that none writes to a closed descriptor.
    handleSignals(SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_signalSockets[0]);
    ::close(g_signalSockets[1]);
    g_signalSockets[0] = g_signalSockets[1] = -1;
}

// `controller` is held by reference and must outlive the returned object.
std::unique_ptr<TerminationSignals> endRunOnTerminationSignals(AppController& controller) {
    return std::make_unique<TerminationSignals>(
        [&controller] { controller.closeAllAndTerminate(); });
}

}  // namespace tarvo
