/*
 * Starts an emulator through the script and finds it again by the port and process id the script
 * leaves in files of the temporary folder. The port goes into the endpoint, and the process id is
 * what freeze() and thaw() signal. Destruction thaws first, then has the script stop it.
 */
#include "support/own_blob_emulator.h"

#include "support/blob_emulator.h"

#include <sys/types.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <csignal>

namespace tarvo::test {

namespace {

QString scriptPath() {
    return QStringLiteral(TARVO_SOURCE_DIR "/scripts/blob-emulator");
}

// An unreadable file gives an empty text, which converts to 0, and the constructor takes 0 as not
// started.
QString firstLineOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

}  // namespace

OwnBlobEmulator::OwnBlobEmulator() {
    if (!m_folder.isValid()) {
        return;
    }
    const QString folder = QDir(m_folder.path()).filePath(QStringLiteral("emulator"));
    if (QProcess::execute(scriptPath(), {QStringLiteral("start"), folder}) != 0) {
        return;
    }
    const int port = firstLineOf(QDir(folder).filePath(QStringLiteral("port"))).toInt();
    m_processId = firstLineOf(QDir(folder).filePath(QStringLiteral("pid"))).toLongLong();
    if (port > 0 && m_processId > 0) {
        m_endpoint = QUrl(
            QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(BlobEmulator::accountName()));
    }
}

OwnBlobEmulator::~OwnBlobEmulator() {
    // A process held by SIGSTOP doesn't act on a termination request until it is continued.
    thaw();
    if (m_folder.isValid()) {
        QProcess::execute(
            scriptPath(),
            {QStringLiteral("stop"), QDir(m_folder.path()).filePath(QStringLiteral("emulator"))});
    }
}

void OwnBlobEmulator::freeze() {
    // kill() with a process id of 0 or less would signal whole groups of processes.
    if (m_processId > 0 && !m_frozen) {
        m_frozen = ::kill(static_cast<pid_t>(m_processId), SIGSTOP) == 0;
    }
}

void OwnBlobEmulator::thaw() {
    if (m_frozen) {
        ::kill(static_cast<pid_t>(m_processId), SIGCONT);
        m_frozen = false;
    }
}

}  // namespace tarvo::test
