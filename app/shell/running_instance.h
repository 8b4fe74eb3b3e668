// One running application per user and data folder. A later launch (a production file
// double-clicked while Tarvo runs) hands the production files of its command line to the running
// one over a local socket in the user's runtime folder, which only the user may reach, and ends;
// the running one opens them as File > Open does. The socket takes paths and nothing else.
//
// A message is each path in UTF-8 followed by a NUL byte, then one more NUL byte; the running
// instance answers "1" once it has taken them. Each path must be absolute, free of control
// characters and name a ".tarvo" file; any other entry is refused (logged) and the rest are
// taken, and a message of refused entries alone is not answered. A message longer than
// kMaximumMessageBytes, or of more than kMaximumPaths entries, is refused whole. A launch with no
// production file hands an empty message: the running instance comes to the front.

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

namespace tarvo {

inline constexpr int kMaximumPaths = 256;
inline constexpr qsizetype kMaximumPathBytes = 4096;
inline constexpr qsizetype kMaximumMessageBytes = kMaximumPaths * (kMaximumPathBytes + 1) + 1;

// The production files among the process arguments (the program name first), as absolute paths.
QStringList productionPathsOfArguments(const QStringList& arguments);

// What a message carried so far.
struct HandedPaths {
    QStringList paths;
    int refused = 0;        // entries that are no production file's absolute path
    bool complete = false;  // its closing NUL has arrived
    bool tooLong = false;   // over the limits: refused whole
};

QByteArray encodeHandedPaths(const QStringList& paths);
HandedPaths decodeHandedPaths(const QByteArray& message);

// Main thread only; main() owns the one instance for the run.
class RunningInstance : public QObject {
    Q_OBJECT

public:
    enum class HandOff {
        Handed,      // the running instance took the paths
        Unanswered,  // they were sent, but it is busy: it takes them once it is done
        Unreachable  // it does not listen
    };

    explicit RunningInstance(QObject* parent = nullptr);
    ~RunningInstance() override;

    // The socket of the instance of the user that keeps its data in `dataFolder`; empty when the
    // user has no runtime folder.
    static QString socketPath(const QString& dataFolder);

    // Becomes the running instance at the socket: true when no other instance holds it (its lock
    // beside the socket), and then listens, taking over a socket left by an instance that ended
    // without removing it. False when another instance runs.
    bool claim(const QString& socketPath);
    // Hands the paths to the running instance at the socket, waiting up to `timeoutMilliseconds`
    // for it to listen and answer (it may be starting).
    static HandOff handTo(const QString& socketPath, const QStringList& paths,
                          int timeoutMilliseconds = 10'000);

Q_SIGNALS:
    // Another launch handed these production paths (none: it asked for the application only).
    void pathsHanded(const QStringList& paths);

private:
    void acceptConnections();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace tarvo
