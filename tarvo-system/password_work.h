// The slow part of a request that checks or sets a password, done apart from the request: the
// service finds what its answer will need (password_work_finding in SystemService::prepare), a
// checks and hashes it, and the answer then reads the results instead of hashing on
// the service's thread. The pool has a fixed number of threads and a bounded queue, so a flood of
// log-ins costs at most that many hashes at once and is refused beyond it.

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "tarvo-system/bounded_queue.h"

namespace tarvo::system {

struct PasswordWork {
    // A secret checked against a stored hash, or against nothing (an unknown login or answer,
    // which costs the same).
    struct Check {
        QByteArray storedHash;  // empty: against nothing
        QString secret;
        bool matches = false;
    };
    // A secret to keep as a new hash.
    struct Hash {
        QString secret;
        QByteArray hash;
    };
    QList<Check> checks;
    QList<Hash> hashes;
    bool done = false;

    bool isEmpty() const { return checks.isEmpty() && hashes.isEmpty(); }
    // Every check and hash, on the calling thread (slow: the password hash's cost each).
    void run();

    // What the work holds for PasswordHasher on this thread; nothing when it holds no answer.
    std::optional<bool> matches(const QByteArray& storedHash, const QString& secret) const;
    bool checkedAgainstNothing(const QString& secret) const;
    QByteArray takeHash(const QString& secret);

    // While it lives, PasswordHasher's calls on this thread are answered from `work` where it
    // holds the answer (and computed as usual where it does not).
    class Use {
    public:
        explicit Use(PasswordWork* work);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PasswordWork* m_previous;
    };
    // The work in use on this thread; null when none.
    static PasswordWork* inUse();
};

class PasswordPool {
public:
    // Threads: at least 2. Waiting: how many jobs may wait for a thread beyond those running.
    PasswordPool(int threads, int mostWaiting);
    ~PasswordPool();
    PasswordPool(const PasswordPool&) = delete;
    PasswordPool& operator=(const PasswordPool&) = delete;

    // Runs the work on a pool thread and then `done` with it there; false, with nothing run, when
    // as many jobs wait already.
    bool submit(PasswordWork work, std::function<void(PasswordWork)> done);

    int threadCount() const { return int(m_threads.size()); }

    // The pool size of the configuration: `configured` when above 0, else the machine's cores
    // but no more than `memoryBudgetMiB` holds hashes of `hashMemoryMiB` at once (each hash
    // holds its memory while it runs); at least 2 either way.
    static int threadsFor(int configured, int hashMemoryMiB, int memoryBudgetMiB);

private:
    struct Job {
        PasswordWork work;
        std::function<void(PasswordWork)> done;
    };
    void serve();

    BoundedQueue<Job> m_jobs;
    std::vector<std::thread> m_threads;
};

}  // namespace tarvo::system
