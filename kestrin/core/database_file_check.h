// The check of a database file before anything writes to it: on a read-only connection, whether
// the file is there, is a SQLite database at all, and passes SQLite's checks. A file that fails is
// never opened for writing, so what it still holds stays as it is. The one write allowed first is
// SQLite's own: a file that a crash left with a hot rollback journal is rolled back to its last
// commit, without which its pages are a half-written mix.

#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace kestrin {

enum class DatabaseFileState {
    Missing,     // no file at the path
    Unreadable,  // exists but can't be opened for reading (permissions, a folder, ...)
    // A write was cut off (a hot journal lies beside it) and the file can't be opened for writing
    // to roll it back; the file and its journal are left as they are.
    Interrupted,
    Damaged,  // not a database, or its pages, records or indexes fail the check
    Sound,
};

// How far the check reads. The integrity check also compares every index with its table, which
// takes a while on a large file; the quick check covers the pages and records only. A file is
// written only once the integrity check has passed on it: a caller of BySize runs the full check
// on a larger file before its first write (in the background, see the production's open).
enum class IntegrityCheck {
    BySize,  // the integrity check up to kFullCheckSizeLimit, the quick check above it
    Full,    // the integrity check whatever the size
};

// The largest file that BySize checks in full. The full check looks every row up in each of its
// table's indexes, which costs about 0.06 s a megabyte on a file of many indexed UUID keys on a
// busy machine: a file of this size takes well under a second.
inline constexpr qint64 kFullCheckSizeLimit = 8LL * 1024 * 1024;

// Told now and then, on the thread that runs the check, how far it is (an estimate from 0 to 1,
// by the file's pages); answering false stops it, and the file then reads as Unreadable with
// the detail "interrupted".
using CheckProgress = std::function<bool(double fraction)>;

// `detail` receives SQLite's words for an unreadable, interrupted or damaged file. Runs on any
// thread, on connections of its own.
DatabaseFileState checkDatabaseFile(const QString& path, QString* detail = nullptr,
                                    IntegrityCheck depth = IntegrityCheck::BySize,
                                    const CheckProgress& progress = {});

// What tells the file's saved state apart: its path, its size and SQLite's change counter, which
// every commit in rollback-journal mode moves on. Empty when the file can't be read, is not a
// database in rollback-journal mode, or a journal or write-ahead log lies beside it (a write may
// have been cut off). Equal stamps mean that SQLite committed nothing to the file in between.
QString databaseFileStamp(const QString& path);

// The check of one file run on a thread of its own, for an owner that goes on meanwhile and asks
// now and then how far it is, or waits for it. Made, started and asked on the owner's thread; the
// object stops the check and waits for its thread when it goes.
class BackgroundFileCheck {
public:
    BackgroundFileCheck() = default;
    ~BackgroundFileCheck();
    BackgroundFileCheck(const BackgroundFileCheck&) = delete;
    BackgroundFileCheck& operator=(const BackgroundFileCheck&) = delete;

    void start(const QString& path, IntegrityCheck depth = IntegrityCheck::Full);
    // Returns once the check has finished.
    void wait();
    bool isFinished() const { return m_finished.load(std::memory_order_acquire); }
    // How far it is, from 0 to 1 (an estimate until it has finished).
    double fraction() const { return m_fraction.load(std::memory_order_relaxed); }
    // Valid once finished.
    DatabaseFileState state() const;
    QString detail() const;

private:
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_fraction{0};
    mutable std::mutex m_mutex;  // guards the answer while the thread writes it
    DatabaseFileState m_state = DatabaseFileState::Unreadable;
    QString m_detail;
};

}  // namespace kestrin
