/*
 * Hands over one message per call, by one of two routes chosen by whether a mail command was
 * configured. Without one, the message becomes a new file in the outbox folder; with one, it is
 * piped to a child process whose exit decides the result. Both routes block the calling thread
 * until the outcome is known, and nothing is retried here.
 */
#include "tarvo-system/mail_outbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// A mail command that does not end in this time is stopped, and the message counts as unsent.
constexpr int kMailCommandMilliseconds = 30'000;

// A header's value on one line: a line break in it would start a header of its own.
QString headerValue(const QString& text) {
    // A run of breaks becomes one space: "Hi\r\nBcc: x" turns into "Hi Bcc: x" and stays a single
    // header.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return QString(text).replace(lineBreaks, QStringLiteral(" "));
}

}  // namespace

MailOutbox::MailOutbox(QString folder, QDateTime now, QString mailCommand)
    : m_folder(std::move(folder)), m_now(std::move(now)), m_mailCommand(std::move(mailCommand)) {}

QString MailOutbox::folderFor(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("outbox"));
}

// Each file is its owner's only from the first byte.
bool MailOutbox::send(const QString& to, const QString& subject, const QString& body) const {
    // All three values go into one arg call, which fills the markers in a single pass: a subject
    // holding "%3" stays as typed, where chained calls would put the body there.
    if (!m_mailCommand.isEmpty()) {
        return !to.trimmed().isEmpty() &&
               sendThroughCommand(QStringLiteral("To: %1\nSubject: %2\nContent-Type: text/plain; "
                                                 "charset=utf-8\nMIME-Version: 1.0\n\n%3")
                                      .arg(headerValue(to), headerValue(subject), body)
                                      .toUtf8());
    }
    if (to.isEmpty() || !makeOwnerOnlyFolders(m_folder)) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        return false;
    }
    const QString path = QDir(m_folder).filePath(
        m_now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".eml"));
    QFile file(path);
    // The order matters: open would create a missing file with the process's default permissions.
    if (!makeOwnerOnlyFile(path) || !file.open(QIODevice::WriteOnly)) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        return false;
    }
    const QString message = QStringLiteral("To: %1\nSubject: %2\n\n%3")
                                .arg(headerValue(to), headerValue(subject), body);
    const QByteArray bytes = message.toUtf8();
    // The flush makes a full disk show here, since the result of close is not looked at.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        QFile::remove(path);
    }
    return written;
}

bool MailOutbox::sendThroughCommand(const QByteArray& message) const {
    // A command of spaces only passes the caller's test for empty but splits into nothing, so it
    // is caught here.
    QStringList arguments = QProcess::splitCommand(m_mailCommand);
    if (arguments.isEmpty()) {
        qCWarning(lcTarvoSystem) << "Error: the mail command is empty";
        return false;
    }
    const QString program = arguments.takeFirst();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(kMailCommandMilliseconds)) {
        qCWarning(lcTarvoSystem) << "Error: the mail command could not be started";
        return false;
    }
    process.write(message);
    // Ends the program's input; one that reads to the end would otherwise wait until the time
    // limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(kMailCommandMilliseconds)) {
        process.kill();
        process.waitForFinished();
        qCWarning(lcTarvoSystem) << "Error: the mail command did not end in time";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(lcTarvoSystem) << "Error: the mail command failed with" << process.exitCode();
        return false;
    }
    return true;
}

}  // namespace tarvo::system
