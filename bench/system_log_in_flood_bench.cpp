// Log-ins under a flood, as the server program answers them: 32 log-ins at once, 31 with made-up
// names and wrong passwords from addresses of their own and one of a real account with its right
// password, over the service's SQLite file with its own password hash cost (a configuration
// without password settings):
// - pool: each log-in's password work found on the service's thread (prepare), checked on the
//   server's password pool (as many threads as its configuration gives) and answered back on the
//   service's thread, as the server does it;
// - one thread: the same log-ins answered one after the other, each hashing on the service's
//   thread, as the server did before it had a pool.
// Prints the ratio of the pool against one thread, beside both times and the log-ins a second.

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUuid>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "bench_system_requests.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"
#include "ratio_reporter.h"
#include "tarvo-system/password_work.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace {

using kestrin::SoapOperationId;
using tarvo::system::PasswordPool;
using tarvo::system::PasswordWork;
using tarvo::system::SystemReply;
using tarvo::system::SystemService;

constexpr int kFlood = 32;
constexpr char kLogin[] = "aino";
constexpr char kPassword[] = "right-password-of-aino";

struct Shared {
    QTemporaryDir folder;
    std::optional<SystemService> service;
    std::optional<PasswordPool> pool;
    // Each log-in of every run comes from an address no earlier one used, so that no address
    // reaches its budget of failures and waits.
    int nextAddress = 1;
};
Shared* g_shared = nullptr;

struct LogIn {
    kestrin::TarvSOAPRequest request;
    QString address;
    bool rightOne = false;
};

std::vector<LogIn> flood(Shared& shared) {
    std::vector<LogIn> logIns;
    for (int i = 0; i < kFlood; ++i) {
        const bool right = i == kFlood - 1;
        const QString login = right ? QString::fromLatin1(kLogin)
                                    : QUuid::createUuid().toString(QUuid::WithoutBraces).left(12);
        const QString password = right ? QString::fromLatin1(kPassword) : QStringLiteral("guess");
        const int n = shared.nextAddress++;
        logIns.push_back(
            {tarvo::bench::systemRequest(
                 SoapOperationId::validateLogin,
                 {{QString::fromLatin1(kestrin::TRSOAPLogin), login},
                  {QString::fromLatin1(kestrin::TRSOAPPassword), password}}),
             QStringLiteral("10.%1.%2.%3").arg((n >> 16) & 0xff).arg((n >> 8) & 0xff).arg(n & 0xff),
             right});
    }
    return logIns;
}

// The answer as the log-in should have it: the right password accepted, every other refused,
// none of them busy or waiting.
bool answeredAsDue(const LogIn& logIn, const SystemReply& reply) {
    const bool accepted = reply.result.compare(QLatin1String("SUCCESS"), Qt::CaseInsensitive) == 0;
    return reply.httpStatus == 200 && accepted == logIn.rightOne &&
           reply.result != QLatin1String("-60097");
}

void LogInFloodOnThePool(benchmark::State& state) {
    Shared& shared = *g_shared;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<LogIn> logIns = flood(shared);
        state.ResumeTiming();
        std::mutex mutex;
        std::condition_variable checked;
        std::deque<std::pair<size_t, PasswordWork>> done;
        size_t waiting = 0;
        // The first fault stops the flood; the checks already on the pool are still waited for,
        // as their answers land in this frame.
        const char* failure = nullptr;
        for (size_t i = 0; i < logIns.size() && !failure; ++i) {
            const LogIn& logIn = logIns[i];
            tarvo::system::RequestPreparation prepared = shared.service->prepare(
                logIn.request.url().path(), logIn.request.body(), logIn.address);
            if (prepared.wait.count() > 0 || prepared.work.isEmpty()) {
                failure = "a log-in of the flood had no password work";
                break;
            }
            const bool queued =
                shared.pool->submit(std::move(prepared.work), [&, i](PasswordWork work) {
                    const std::lock_guard lock(mutex);
                    done.emplace_back(i, std::move(work));
                    checked.notify_one();
                });
            if (!queued) {
                failure = "the pool refused a log-in of the flood as busy";
                break;
            }
            ++waiting;
        }
        // Answered on this thread, the service's, as each check ends.
        while (waiting > 0) {
            std::unique_lock lock(mutex);
            checked.wait(lock, [&] { return !done.empty(); });
            auto [index, work] = std::move(done.front());
            done.pop_front();
            lock.unlock();
            if (failure) {
                --waiting;
                continue;
            }
            const LogIn& logIn = logIns[index];
            const SystemReply reply =
                shared.service->handle(logIn.request.url().path(), logIn.request.body(),
                                       logIn.request.headers(), logIn.address, &work);
            if (!answeredAsDue(logIn, reply)) {
                state.SkipWithError("a log-in of the flood was answered wrongly");
            }
            --waiting;
        }
        if (failure) {
            state.SkipWithError(failure);
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFlood);
    state.counters["threads"] = shared.pool->threadCount();
}

void LogInFloodOnOneThread(benchmark::State& state) {
    Shared& shared = *g_shared;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<LogIn> logIns = flood(shared);
        state.ResumeTiming();
        for (const LogIn& logIn : logIns) {
            const SystemReply reply =
                shared.service->handle(logIn.request.url().path(), logIn.request.body(),
                                       logIn.request.headers(), logIn.address, nullptr);
            if (!answeredAsDue(logIn, reply)) {
                state.SkipWithError("a log-in of the flood was answered wrongly");
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFlood);
}

BENCHMARK(LogInFloodOnThePool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LogInFloodOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A line for each log-in would drown the table.
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.system.info=false"));
    Shared shared;
    g_shared = &shared;
    const QString database = shared.folder.filePath(QStringLiteral("tarvo-system.db"));
    shared.service.emplace(tarvo::system::SystemServiceOptions{
        .databasePath = database, .scramblerKey = {}, .latestApplicationVersion = {}});
    const tarvo::system::ServiceSettings settings = shared.service->configuredSettings();
    shared.pool.emplace(
        PasswordPool::threadsFor(settings.passwordWorkers, settings.passwordHashMemoryMiB,
                                 settings.passwordMemoryBudgetMiB),
        settings.passwordQueue);
    const kestrin::TarvSOAPRequest account = tarvo::bench::systemRequest(
        SoapOperationId::addTarvoSystemAccount,
        {{QString::fromLatin1(kestrin::TRSOAPLogin), QString::fromLatin1(kLogin)},
         {QString::fromLatin1(kestrin::TRSOAPPassword), QString::fromLatin1(kPassword)},
         {QString::fromLatin1(kestrin::TRSOAPEmailAddress), QStringLiteral("aino@example.com")},
         {QString::fromLatin1(kestrin::TRSOAPSecretHintResponse), QString()}});
    if (shared.service->handle(account.url().path(), account.body(), account.headers()).result !=
        QLatin1String("SUCCESS")) {
        std::fprintf(stderr, "The benchmark's account could not be made.\n");
        return 1;
    }
    std::printf("%d log-ins a run; the pool has %d threads, hashes of %d MiB and %d passes\n",
                kFlood, shared.pool->threadCount(), settings.passwordHashMemoryMiB,
                settings.passwordHashPasses);
    tarvo::bench::runAndPrintRatios(
        argc, argv, {{"log-in flood", "LogInFloodOnThePool", "LogInFloodOnOneThread"}});
    shared.pool.reset();
    shared.service.reset();
    return 0;
}
