// Running the server program of this build.

#include "support/system_server_process.h"

#include <QDeadlineTimer>

namespace tarvo::test {

namespace {

// Used three times over: for the process to start, then for its listening line, and for a whole
// runToEnd().
constexpr int kStartMilliseconds = 15'000;
// A stop waits for the work in flight, a storage wait of a container sweep among it (5 s at most
// a deletion), which a machine of two processors under the sanitizers stretches.
constexpr int kStopMilliseconds = 45'000;
constexpr char kListeningPrefix[] = "Listening on ";

}  // namespace

QString SystemServerProcess::programPath() {
    return QStringLiteral(TARVO_BUILD_DIR "/tarvo-system-server/tarvo-system-server");
}

SystemServerProcess::~SystemServerProcess() {
    stopAndReadLog();
}

bool SystemServerProcess::start(const QStringList& arguments) {
    launch(arguments);
    return waitUntilListening();
}

void SystemServerProcess::launch(const QStringList& arguments) {
    // An address from an earlier run must not pass for this one's while the new process is still
    // starting.
    m_address.clear();
    m_process.setProgram(programPath());
    m_process.setArguments(arguments);
    m_process.start();
}

// Ends the server with no chance to shut down in order, unlike stopAndReadLog(), and waits until
// it is gone.
void SystemServerProcess::kill() {
    m_process.kill();
    m_process.waitForFinished();
}

bool SystemServerProcess::waitUntilListening() {
    if (!m_process.waitForStarted(kStartMilliseconds)) {
        return false;
    }
    // Counted from the started process, so the whole wait can take up to twice kStartMilliseconds.
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!deadline.hasExpired()) {
        // Takes whole lines only, so an address that has arrived in part is not cut short.
        if (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String(kListeningPrefix))) {
                // sizeof counts the closing null: 14 - 1 = 13 characters are skipped, leaving what
                // follows the prefix.
                m_address = line.mid(int(sizeof(kListeningPrefix)) - 1);
                return true;
            }
            // Lines already buffered are used up first, because waitForReadyRead() waits for new
            // data.
            continue;
        }
        if (m_process.state() == QProcess::NotRunning) {
            return false;
        }
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    }
    return false;
}

// Also works on a process that has already ended, whose error output is still buffered. Reading
// empties that buffer, so a repeated call returns only what came since.
QString SystemServerProcess::stopAndReadLog() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStopMilliseconds)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    return QString::fromUtf8(m_process.readAllStandardError());
}

// Uses a process of its own, so a server running in m_process is left alone. On a timeout the
// process is killed and the Run is returned as constructed, without its output.
SystemServerProcess::Run SystemServerProcess::runToEnd(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(programPath(), arguments);
    Run run;
    if (!process.waitForFinished(kStartMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so -1 stands for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

}  // namespace tarvo::test
