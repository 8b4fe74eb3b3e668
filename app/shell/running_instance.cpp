// The instance's socket is found by a name made from the data folder, so that two users, or one
// user with two data folders (tests, a private HOME), never reach each other's instance. Its lock
// file, held for the whole run, tells a live instance from a socket file a crash left behind.

#include "app/shell/running_instance.h"

#include "app/shell/application_defaults.h"
#include "app/shell/document.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>

namespace tarvo {

namespace {

// How long a launch may take to send its message.
constexpr int kConnectionMilliseconds = 5'000;
// Between tries to reach an instance that holds its lock but does not listen yet.
constexpr unsigned long kRetryMilliseconds = 100;
// One byte on the wire: write() and QByteArrayView both stop at the terminating NUL, so handTo
// reads and compares a single character.
constexpr char kTaken[] = "1";

// The production file an entry names, or nothing.
std::optional<QString> productionPathOf(QByteArrayView entry) {
    if (entry.size() > kMaximumPathBytes) {
        return std::nullopt;
    }
    // A decoder object rather than QString::fromUtf8, because it reports malformed bytes instead
    // of only replacing them. A relative path is refused since it would be resolved against this
    // process's working directory, not the sender's.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(entry);
    if (decoder.hasError() || !text.startsWith(u'/')) {
        return std::nullopt;
    }
    for (const QChar character : text) {
        if (character.category() == QChar::Other_Control) {
            return std::nullopt;
        }
    }
    // Cleaned before the type check, so the check judges the very path that is returned:
    // "/a/../b.tarvo" is tested and handed on as "/b.tarvo".
    const QString path = QDir::cleanPath(text);
    if (Document::typeForPath(path).isEmpty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

// Relative arguments are made absolute here, in the launched process, because the running instance
// may have another working directory. Arguments that name no production file are dropped; order
// and duplicates are kept.
QStringList productionPathsOfArguments(const QStringList& arguments) {
    QStringList paths;
    for (const QString& argument : arguments.mid(1)) {
        if (!Document::typeForPath(argument).isEmpty()) {
            paths.append(QFileInfo(argument).absoluteFilePath());
        }
    }
    return paths;
}

// No path may be empty, since its lone NUL would read as the end of the message. {"/a.tarvo"}
// becomes 8 + 1 + 1 = 10 bytes; an empty list becomes a single NUL. The limits are checked by the
// decoder, not here.
QByteArray encodeHandedPaths(const QStringList& paths) {
    QByteArray message;
    for (const QString& path : paths) {
        message += path.toUtf8();
        message += '\0';
    }
    message += '\0';
    return message;
}

// Keeps no state between calls: acceptConnections passes everything received so far each time, and
// the result counts only once `complete` is set. Bytes after the closing NUL are ignored.
HandedPaths decodeHandedPaths(const QByteArray& message) {
    // A separate result, so that a refusal never carries paths read before the limit was met.
    HandedPaths tooLong;
    tooLong.tooLong = true;
    if (message.size() > kMaximumMessageBytes) {
        return tooLong;
    }
    HandedPaths handed;
    qsizetype start = 0;
    int entries = 0;
    while (start < message.size()) {
        const qsizetype end = message.indexOf('\0', start);
        // The last entry is still arriving. One already longer than a path may be is refused now
        // instead of waiting for its NUL.
        if (end < 0) {
            return message.size() - start > kMaximumPathBytes ? tooLong : handed;
        }
        if (end == start) {
            handed.complete = true;
            return handed;
        }
        // Refused entries count too, so the 257th entry of either kind refuses the message.
        if (++entries > kMaximumPaths) {
            return tooLong;
        }
        if (const std::optional<QString> path =
                productionPathOf(QByteArrayView(message).sliced(start, end - start))) {
            handed.paths.append(*path);
        } else {
            ++handed.refused;
        }
        start = end + 1;
    }
    // Reached when the bytes end right after a path's NUL, or when there are none: `complete`
    // stays false and the caller waits for more.
    return handed;
}

RunningInstance::RunningInstance(QObject* parent) : QObject(parent) {}

// Defined here because destroying m_lock needs the full QLockFile type, which the header only
// declares.
RunningInstance::~RunningInstance() = default;

QString RunningInstance::socketPath(const QString& dataFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return {};
    }
    // Cleaning makes "/x/data/" and "/x/data" give the same key. Sixteen hex digits keep the name
    // short however long the folder's path is; Unix socket paths are limited to about a hundred
    // bytes.
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QDir(runtime).filePath(QStringLiteral("tarvo-") + QString::fromLatin1(key));
}

// True means that the caller goes on as an instance of its own, not that it listens: it is also
// the answer without a runtime folder, without a usable lock file, or when listening fails.
bool RunningInstance::claim(const QString& socketPath) {
    if (socketPath.isEmpty()) {
        qCInfo(lcTarvo) << "no runtime folder: other launches start instances of their own";
        return true;
    }
    m_lock = std::make_unique<QLockFile>(socketPath + QStringLiteral(".lock"));
    // Held for the whole run; only an ended process leaves it stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // Only this error means that another process holds the lock; others, such as a folder that
        // can't be written, must not stop the application from starting.
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_lock.reset();
            return false;
        }
        qCWarning(lcTarvo) << "Error: the instance's lock can't be made; other launches start "
                              "instances of their own";
        m_lock.reset();
        return true;
    }
    // Only done with the lock held: earlier, it could remove the socket file of a live instance. A
    // file left behind would make listen() fail.
    QLocalServer::removeServer(socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath)) {
        qCWarning(lcTarvo) << "Error: the instance's socket can't listen:"
                           << m_server->errorString();
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, &RunningInstance::acceptConnections);
    return true;
}

// One newConnection signal may stand for several waiting connections, so the queue is emptied.
void RunningInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is the timer's context, so the timer lapses if the socket has been deleted by
        // then.
        QTimer::singleShot(kConnectionMilliseconds, socket, [socket] {
            qCInfo(lcTarvo) << "a launch's hand-off ended unfinished";
            socket->abort();
        });
        // The message may arrive in pieces, so each connection has its own buffer, shared with its
        // handler. Reading stops one byte past the limit, which is enough for the decoder to
        // report the message as too long.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->read(kMaximumMessageBytes + 1 - received->size());
            const HandedPaths handed = decodeHandedPaths(*received);
            if (handed.tooLong) {
                qCWarning(lcTarvo) << "a launch's hand-off was refused: it is too long";
                socket->abort();
                return;
            }
            if (!handed.complete) {
                return;
            }
            if (handed.refused > 0) {
                qCWarning(lcTarvo) << "a launch's hand-off held" << handed.refused
                                   << "entries that are no production file's path";
                // Closing without an answer makes the sender's handTo return Unanswered. A message
                // with no entries at all has refused == 0 and goes on to be answered.
                if (handed.paths.isEmpty()) {
                    socket->abort();
                    return;
                }
            }
            qCInfo(lcTarvo) << "another launch handed" << handed.paths.size()
                            << (handed.paths.size() == 1 ? "production file" : "production files");
            socket->write(kTaken);
            socket->disconnectFromServer();
            // Opening may show alerts; the socket is done with first.
            const QStringList paths = handed.paths;
            QTimer::singleShot(0, this, [this, paths] { Q_EMIT pathsHanded(paths); });
        });
    }
}

// Blocks the calling thread. The deadline covers all the steps: if connecting took 3 of 10
// seconds, sending and the answer share the other 7. Only connecting is retried; once connected,
// the outcome is Handed or Unanswered.
RunningInstance::HandOff RunningInstance::handTo(const QString& socketPath,
                                                 const QStringList& paths,
                                                 int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    const QByteArray message = encodeHandedPaths(paths);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (!socket.waitForConnected(int(deadline.remainingTime()))) {
            // Connecting to a missing socket fails at once, so without this pause the loop would
            // spin until the deadline.
            QThread::msleep(kRetryMilliseconds);
            continue;
        }
        socket.write(message);
        // One wait may send only part of the message. If a wait fails, the loop ends and the
        // missing answer decides the result.
        while (socket.bytesToWrite() > 0 &&
               socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        }
        if (socket.waitForReadyRead(int(deadline.remainingTime())) &&
            socket.read(1) == QByteArrayView(kTaken)) {
            return HandOff::Handed;
        }
        return HandOff::Unanswered;
    }
    return HandOff::Unreachable;
}

}  // namespace tarvo
