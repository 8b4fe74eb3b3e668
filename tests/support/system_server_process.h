// The tarvo-system-server program of this build, run by a test: started with the given arguments
// on a free loopback port, stopped when the object goes; its log (standard error) is kept.

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tarvo::test {

class SystemServerProcess {
public:
    // The program's path in this build.
    static QString programPath();

    SystemServerProcess() = default;
    ~SystemServerProcess();
    SystemServerProcess(const SystemServerProcess&) = delete;
    SystemServerProcess& operator=(const SystemServerProcess&) = delete;

    // Starts the program with `arguments` and waits until it says where it listens; false when it
    // ends or says nothing in time.
    bool start(const QStringList& arguments);
    // The address it printed, e.g. "http://127.0.0.1:40123"; empty before a start.
    const QString& address() const { return m_address; }

    // Starts the program without waiting; waitUntilListening then waits as start does. Two
    // programs launched one after the other start at the same instant.
    void launch(const QStringList& arguments);
    bool waitUntilListening();

    // The running program's process identifier; 0 when it does not run.
    qint64 processId() const { return m_process.processId(); }

    // Ends the program at once (SIGKILL), as a machine that loses power; its log is kept.
    void kill();

    // Ends the program and gives all it wrote to its standard error.
    QString stopAndReadLog();

    // Runs the program with `arguments` to its end (a few seconds at most): its exit code (-1 when
    // it did not end) and all it wrote.
    struct Run {
        int exitCode = -1;
        QString output;
    };
    static Run runToEnd(const QStringList& arguments);

private:
    QProcess m_process;
    QString m_address;
};

}  // namespace tarvo::test
