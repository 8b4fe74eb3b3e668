// The lock that marks a file as open for writing by one process, taken on the file itself so that
// every path to it meets the same lock (the path given, a symbolic link, a hard link in another
// folder). Three parts, all taken or none:
//   - a lock on the open file: an open-file lock of one byte SQLite never locks, held through a
//     descriptor of our own, which the system releases when the process ends and which any
//     opener of the same device and inode meets, whatever path it came by;
//   - a lock file beside the file's canonical path (its name with ".lock" added) holding the
//     holder's process id, program and host, which another computer sharing the folder sees too;
//   - a lock file in the temporary folder named after the file's device and inode, from which an
//     opener that came by a hard link learns who holds the file.
// A second opener learns who holds it; a lock file whose process on this computer has ended is
// taken over.

#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace kestrin {

// Who holds a lock, as its lock file says; all empty when only the lock on the open file tells.
struct FileLockHolder {
    qint64 processId = 0;
    QString application;  // the holder's program name
    QString hostName;
    bool onThisComputer = false;
};

// A file as the system knows it, whatever path names it: the same for every link to it.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool isValid() const { return inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names, links followed; invalid when there is none.
FileIdentity fileIdentity(const QString& path);
// The path with every link resolved; the absolute path when the file does not exist.
QString canonicalFilePath(const QString& path);

// Main thread only; the lock is released when the object goes (or by release()).
class FileLock {
public:
    enum class Result {
        Taken,          // this process holds the lock (a stale lock file was taken over)
        HeldElsewhere,  // another holder has it: see holder()
        Failed          // a lock file can't be made (logged)
    };

    explicit FileLock(const QString& filePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file beside the canonical path of `filePath`.
    static QString lockFilePath(const QString& filePath);
    // The lock file in the temporary folder for the file of that identity.
    static QString identityLockFilePath(const FileIdentity& identity);

    // Takes the lock without waiting. A file that does not exist (yet) gets the lock file beside
    // its path only.
    Result take();
    bool isTaken() const { return m_taken; }
    // Valid after take() answered HeldElsewhere.
    const FileLockHolder& holder() const { return m_holder; }
    void release();

private:
    // Takes the open-file lock; false when another descriptor of the file holds it. A file that
    // can't be opened for writing, or a file system without such locks, takes none and answers
    // true: the lock files still stand.
    bool takeOpenFileLock();
    static bool readHolder(QLockFile& lock, FileLockHolder& holder);

    QString m_path;
    FileIdentity m_identity;
    int m_descriptor = -1;
    std::unique_ptr<QLockFile> m_pathLock;
    std::unique_ptr<QLockFile> m_identityLock;
    FileLockHolder m_holder;
    bool m_taken = false;
};

}  // namespace kestrin
