// The lock file that marks a file as open for writing by one process: a file beside it (the
// file's name with ".lock" added) holding the holder's process id, program and host. A second
// opener learns who holds it; a lock whose process on this computer has ended is taken over.

#pragma once

#include <QLockFile>
#include <QString>

namespace kestrin {

// Who holds a lock, as its lock file says.
struct FileLockHolder {
    qint64 processId = 0;
    QString application;  // the holder's program name
    QString hostName;
    bool onThisComputer = false;
};

// Main thread only; the lock is released when the object goes (or by release()).
class FileLock {
public:
    enum class Result {
        Taken,          // this process holds the lock (a stale one was taken over)
        HeldElsewhere,  // a live process holds it: see holder()
        Failed          // the lock file can't be made (logged)
    };

    explicit FileLock(const QString& filePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file of `filePath`.
    static QString lockFilePath(const QString& filePath);

    // Takes the lock without waiting.
    Result take();
    bool isTaken() const { return m_lock.isLocked(); }
    // Valid after take() answered HeldElsewhere.
    const FileLockHolder& holder() const { return m_holder; }
    void release();

private:
    QLockFile m_lock;
    FileLockHolder m_holder;
};

}  // namespace kestrin
