#include "tarvo-system/password_work.h"

#include <algorithm>

#include "tarvo-system/password_hasher.h"

namespace tarvo::system {

namespace {

thread_local PasswordWork* t_inUse = nullptr;

}  // namespace

void PasswordWork::run() {
    // The hasher computes here: nothing is in use on a pool thread.
    const Use none(nullptr);
    for (Check& check : checks) {
        if (check.storedHash.isEmpty()) {
            PasswordHasher::verifyAgainstNothing(check.secret);
            check.matches = false;
        } else {
            check.matches = PasswordHasher::verify(check.storedHash, check.secret);
        }
    }
    for (Hash& made : hashes) {
        made.hash = PasswordHasher::hash(made.secret);
    }
    done = true;
}

std::optional<bool> PasswordWork::matches(const QByteArray& storedHash,
                                          const QString& secret) const {
    for (const Check& check : checks) {
        if (!check.storedHash.isEmpty() && check.storedHash == storedHash &&
            check.secret == secret) {
            return check.matches;
        }
    }
    return std::nullopt;
}

bool PasswordWork::checkedAgainstNothing(const QString& secret) const {
    return std::any_of(checks.cbegin(), checks.cend(), [&secret](const Check& check) {
        return check.storedHash.isEmpty() && check.secret == secret;
    });
}

QByteArray PasswordWork::takeHash(const QString& secret) {
    for (qsizetype i = 0; i < hashes.size(); ++i) {
        if (hashes.at(i).secret == secret && !hashes.at(i).hash.isEmpty()) {
            return hashes.takeAt(i).hash;
        }
    }
    return {};
}

PasswordWork::Use::Use(PasswordWork* work) : m_previous(t_inUse) {
    t_inUse = work;
}

PasswordWork::Use::~Use() {
    t_inUse = m_previous;
}

PasswordWork* PasswordWork::inUse() {
    return t_inUse;
}

PasswordPool::PasswordPool(int threads, int mostWaiting) : m_jobs(mostWaiting) {
    for (int i = 0; i < std::max(threads, 2); ++i) {
        m_threads.emplace_back([this] { serve(); });
    }
}

PasswordPool::~PasswordPool() {
    m_jobs.stop();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

int PasswordPool::threadsFor(int configured, int hashMemoryMiB, int memoryBudgetMiB) {
    if (configured > 0) {
        return std::max(configured, 2);
    }
    const int cores = int(std::thread::hardware_concurrency());
    const int held = memoryBudgetMiB / std::max(hashMemoryMiB, 1);
    return std::max(std::min(cores, held), 2);
}

bool PasswordPool::submit(PasswordWork work, std::function<void(PasswordWork)> done) {
    return m_jobs.push({std::move(work), std::move(done)});
}

void PasswordPool::serve() {
    // Jobs left at the stop are dropped: their connections close with the server.
    while (std::optional<Job> job = m_jobs.pop()) {
        job->work.run();
        job->done(std::move(job->work));
    }
}

}  // namespace tarvo::system
