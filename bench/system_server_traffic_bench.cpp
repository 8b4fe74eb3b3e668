// The server program of this build under traffic on loopback, each case on a server of its own,
// started with the open-file limit a service gets by default (1,024) and a cheap password hash:
// - idle: one update check after another, on a server nothing else talks to (the floor);
// - slow clients: the same update checks, from 127.0.0.1, while 1,100 connections of 127.0.0.2
//   each send one byte of a request head every 2 s, never finishing it, and connect again at
//   their next byte once closed; the server's open sockets are counted meanwhile;
// - slow clients of many addresses: the same, with 3,000 such connections, each from an address
//   of its own (127.1.x.y), more than the server's 256 connections; each update check's time is
//   printed, the first one's the user's time to a first answer under the flood;
// - slow bodies of many addresses: the same, each of the 3,000 connections sending a whole head
//   that announces a body at once and then one byte of its body every 2 s;
// - trickling heads, and trickling bodies, of many addresses: the same two, each connection
//   sending its next byte every 50 ms, so that none is ever idle for a tenth of a second;
// - log-in burst: 300 log-ins of a real account with its right password at once, each from an
//   address of its own, more than the server's 256 connections: how many were answered (success
//   or busy), how many lost their connection without an answer (reset), and the slowest answer;
// - burst: 64 clients of eight loopback addresses asking the update check and the projects list
//   as fast as they are answered for 25 s, then one update check a second for 40 s: the answers a
//   second, their p50 and p99, every 5 s of the burst, and the slowest update check after it
//   (the case's time).
// Prints the slow clients' update checks and the slowest after the burst beside the idle one, in
// milliseconds, and their ratios. TARVO_BENCH_BURST_SECONDS sets the burst's length;
// TARVO_BENCH_SERVER names another build's program to measure instead of this build's.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "bench_system_requests.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_result_element.h"
#include "ratio_reporter.h"

namespace {

using kestrin::SoapOperationId;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr rlim_t kServiceOpenFiles = 1024;
constexpr int kSlowClients = 1100;
constexpr int kSlowAddresses = 3000;
constexpr milliseconds kSlowByteEvery{2000};
constexpr milliseconds kTrickleByteEvery{50};
constexpr int kBurstClients = 64;
constexpr int kBurstAddresses = 8;
constexpr int kProbesAfterBurst = 40;
// No request of the benchmark waits longer than this for its answer.
constexpr milliseconds kLongestWait{90'000};
constexpr milliseconds kBurstRequestWait{10'000};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The server program of this build on a free loopback port, in a folder of its own that holds
// its configuration and its log.
class ServerProgram {
public:
    ~ServerProgram() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(30'000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }

    // False, with the benchmark skipped, when it did not start.
    bool start(benchmark::State& state) {
        if (!launch()) {
            state.SkipWithError("the server program did not start");
            return false;
        }
        return true;
    }

    quint16 port() const { return m_port; }

    // The sockets the program holds besides those it held once started.
    int heldSockets() const { return openSockets() - m_baselineSockets; }

private:
    bool launch() {
        const QString database = m_folder.filePath(QStringLiteral("service.db"));
        QFile configuration(m_folder.filePath(QStringLiteral("tarvo-system.conf")));
        if (!configuration.open(QIODevice::WriteOnly) ||
            !configuration.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            configuration.write("passwordHashMemoryMiB = 8\npasswordHashPasses = 1\n") < 0) {
            return false;
        }
        configuration.close();
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const rlim_t hard = limit.rlim_max;
        m_process.setChildProcessModifier([hard] {
            const rlimit service{std::min(kServiceOpenFiles, hard), hard};
            setrlimit(RLIMIT_NOFILE, &service);
        });
        m_process.setStandardErrorFile(m_folder.filePath(QStringLiteral("server.log")));
        const QString program = qEnvironmentVariable("TARVO_BENCH_SERVER");
        m_process.start(program.isEmpty() ? QStringLiteral(TARVO_SERVER_PROGRAM) : program,
                        {QStringLiteral("--database"), database});
        const Clock::time_point started = Clock::now();
        while (millisecondsSince(started) < 15'000) {
            if (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(1000) &&
                    m_process.state() == QProcess::NotRunning) {
                    return false;
                }
                continue;
            }
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Listening on "))) {
                m_port = quint16(QUrl(line.mid(13)).port());
                m_baselineSockets = openSockets();
                return m_port != 0;
            }
        }
        return false;
    }

    int openSockets() const {
        const std::filesystem::path descriptors =
            "/proc/" + std::to_string(m_process.processId()) + "/fd";
        std::error_code failed;
        int sockets = 0;
        for (const auto& entry : std::filesystem::directory_iterator(descriptors, failed)) {
            sockets +=
                std::filesystem::read_symlink(entry.path(), failed).string().starts_with("socket:")
                    ? 1
                    : 0;
        }
        return sockets;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    int m_baselineSockets = 0;
};

sockaddr_in loopback(const char* address, quint16 port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return to;
}

// A non-blocking TCP connection to the server started from `from`; -1 when none could be made.
int connectFrom(const char* from, quint16 port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
         errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

struct Answer {
    int status = 0;  // 0: no whole answer in time
    QByteArray body;
    double milliseconds = 0;
};

// One request on a connection of its own, answered once the server closes it.
Answer exchange(quint16 port, const QByteArray& request, const char* from, milliseconds wait) {
    Answer answer;
    const Clock::time_point started = Clock::now();
    const int socket = connectFrom(from, port);
    if (socket < 0) {
        return answer;
    }
    QByteArray received;
    qsizetype sent = 0;
    for (;;) {
        const auto left = wait - std::chrono::duration_cast<milliseconds>(Clock::now() - started);
        pollfd watched{socket, short(sent < request.size() ? POLLOUT : POLLIN), 0};
        if (left.count() <= 0 || poll(&watched, 1, int(left.count())) <= 0) {
            break;
        }
        if (sent < request.size()) {
            const ssize_t written = ::send(socket, request.constData() + sent,
                                           size_t(request.size() - sent), MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN) {
                break;
            }
            sent += std::max<ssize_t>(written, 0);
            continue;
        }
        char buffer[16 * 1024];
        const ssize_t read = recv(socket, buffer, sizeof buffer, 0);
        if (read > 0) {
            received.append(buffer, read);
            continue;
        }
        if (read == 0 || errno != EAGAIN) {
            const qsizetype headEnd = received.indexOf("\r\n\r\n");
            if (read == 0 && received.startsWith("HTTP/1.1 ") && headEnd > 0) {
                answer.status = received.mid(9, 3).toInt();
                answer.body = received.mid(headEnd + 4);
            }
            break;
        }
    }
    close(socket);
    answer.milliseconds = millisecondsSince(started);
    return answer;
}

// The fields of the restored result of a reply body; empty when it holds none.
QStringList replyFields(const QByteArray& body, SoapOperationId id) {
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(
        kestrin::valueForTag(QString::fromUtf8(body), kestrin::soapResultElement(id)), {}, &ok);
    return ok ? text.split(u'|') : QStringList();
}

QByteArray updateCheck() {
    return tarvo::bench::httpRequestBytes(tarvo::bench::systemRequest(
        SoapOperationId::checkForAppUpdates,
        {{QString::fromLatin1(kestrin::OSKELARProduct), QStringLiteral("TARVO")},
         {QString::fromLatin1(kestrin::OSKELARPlatform), QStringLiteral("2")}}));
}

// The projects list of a new account of the server, asked with its device's secret; empty when
// the account could not be made.
QByteArray projectsList(quint16 port) {
    const QByteArray create = tarvo::bench::httpRequestBytes(tarvo::bench::systemRequest(
        SoapOperationId::addTarvoSystemAccount,
        {{QString::fromLatin1(kestrin::TRSOAPLogin), QStringLiteral("kaisa")},
         {QString::fromLatin1(kestrin::TRSOAPPassword), QStringLiteral("hanki-ja-jää-31")},
         {QString::fromLatin1(kestrin::TRSOAPEmailAddress), QStringLiteral("kaisa@example.com")},
         {QString::fromLatin1(kestrin::TRSOAPSecretHintResponse), QString()}}));
    const QStringList created = replyFields(exchange(port, create, "127.0.0.1", kLongestWait).body,
                                            SoapOperationId::addTarvoSystemAccount);
    if (created.value(0) != QLatin1String("SUCCESS")) {
        return {};
    }
    return tarvo::bench::httpRequestBytes(tarvo::bench::systemRequest(
        SoapOperationId::getProjectsList,
        {{QString::fromLatin1(kestrin::TRSOAPTarvoSystemUserUUID), created.value(1)}},
        created.value(2)));
}

// Connections that each send one byte of a request head every `byteEvery`, never finishing
// it, from the addresses given in turn; one the server closes connects again at its next byte. With
// `opening`, each connection sends those bytes as soon as it is connected (a whole head that
// announces a body) and then one byte of its body each time. One thread sends for all of them, a
// twentieth of them every tenth of the period.
class SlowClients {
public:
    SlowClients(quint16 port, std::vector<std::string> from, int count, QByteArray opening = {},
                milliseconds byteEvery = kSlowByteEvery)
        : m_byteEvery(byteEvery),
          m_from(std::move(from)),
          m_opening(std::move(opening)),
          m_sockets(size_t(count), -1),
          m_sent(size_t(count), 0) {
        for (size_t i = 0; i < m_sockets.size(); ++i) {
            m_sockets[i] = connectFrom(address(i), port);
        }
        m_thread = std::thread([this, port] { run(port); });
    }

    ~SlowClients() {
        m_stop = true;
        m_thread.join();
        for (const int socket : m_sockets) {
            if (socket >= 0) {
                close(socket);
            }
        }
    }

private:
    static constexpr int kShares = 20;

    const char* address(size_t client) const { return m_from[client % m_from.size()].c_str(); }

    void run(quint16 port) {
        static constexpr QByteArrayView kHead = "POST /AccountService.asmx HTTP/1.1\r\nX-Slow: ";
        for (int tick = 0; !m_stop; ++tick) {
            std::this_thread::sleep_for(m_byteEvery / kShares);
            for (size_t i = size_t(tick % kShares); i < m_sockets.size(); i += kShares) {
                int& socket = m_sockets[i];
                char drop[512];
                const ssize_t read =
                    socket < 0 ? -1 : recv(socket, drop, sizeof drop, MSG_DONTWAIT);
                if (socket >= 0 && (read == 0 || (read < 0 && errno != EAGAIN))) {
                    close(socket);
                    socket = -1;
                }
                if (socket < 0) {
                    socket = connectFrom(address(i), port);
                    m_sent[i] = 0;
                    // A client with a whole head to send sends it as soon as it is connected.
                    if (socket < 0 || m_opening.isEmpty()) {
                        continue;
                    }
                    pollfd connected{socket, POLLOUT, 0};
                    poll(&connected, 1, 5);
                }
                const size_t sent = m_sent[i];
                if (sent == 0 && !m_opening.isEmpty()) {
                    if (::send(socket, m_opening.constData(), size_t(m_opening.size()),
                               MSG_NOSIGNAL | MSG_DONTWAIT) == m_opening.size()) {
                        m_sent[i] = size_t(m_opening.size());
                    }
                    continue;
                }
                const char byte = sent < size_t(kHead.size()) && m_opening.isEmpty()
                                      ? kHead[qsizetype(sent)]
                                      : 'a';
                if (::send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                    ++m_sent[i];
                }
            }
        }
    }

    milliseconds m_byteEvery;
    std::vector<std::string> m_from;
    QByteArray m_opening;
    std::vector<int> m_sockets;
    std::vector<size_t> m_sent;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void UpdateCheckOnAnIdleServer(benchmark::State& state) {
    ServerProgram server;
    if (!server.start(state)) {
        return;
    }
    const QByteArray check = updateCheck();
    for (auto _ : state) {
        if (exchange(server.port(), check, "127.0.0.1", kLongestWait).status != 200) {
            state.SkipWithError("an update check was not answered");
            return;
        }
    }
}

void UpdateCheckUnderSlowClients(benchmark::State& state) {
    ServerProgram server;
    if (!server.start(state)) {
        return;
    }
    const QByteArray check = updateCheck();
    const SlowClients flood(server.port(), {"127.0.0.2"}, kSlowClients);
    std::this_thread::sleep_for(2 * kSlowByteEvery);
    int held = 0;
    int unanswered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(kSlowByteEvery);
        held = std::max(held, server.heldSockets());
        state.ResumeTiming();
        // One not answered in time counts with the time it waited.
        unanswered +=
            exchange(server.port(), check, "127.0.0.1", kLongestWait).status == 200 ? 0 : 1;
    }
    state.counters["slow_clients"] = kSlowClients;
    state.counters["unanswered_in_90_s"] = unanswered;
    state.counters["server_sockets"] = std::max(held, server.heldSockets());
}

// The user's update checks, 2 s apart, while 3,000 slow clients of as many addresses send what
// `opening` gives them and a byte every `byteEvery` (SlowClients).
void updateChecksUnderSlowClientsOfManyAddresses(benchmark::State& state, const char* what,
                                                 const QByteArray& opening,
                                                 milliseconds byteEvery = kSlowByteEvery) {
    ServerProgram server;
    if (!server.start(state)) {
        return;
    }
    const QByteArray check = updateCheck();
    std::vector<std::string> addresses;
    for (int i = 0; i < kSlowAddresses; ++i) {
        addresses.push_back("127.1." + std::to_string(i / 250) + '.' + std::to_string(1 + i % 250));
    }
    const SlowClients flood(server.port(), addresses, kSlowAddresses, opening, byteEvery);
    std::this_thread::sleep_for(2 * kSlowByteEvery);
    int held = 0;
    int unanswered = 0;
    std::vector<double> waited;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(kSlowByteEvery);
        held = std::max(held, server.heldSockets());
        state.ResumeTiming();
        // One not answered in time counts with the time it waited.
        const Answer answer = exchange(server.port(), check, "127.0.0.1", kLongestWait);
        unanswered += answer.status == 200 ? 0 : 1;
        waited.push_back(answer.milliseconds);
    }
    std::printf("%d %s of as many addresses: the user's update checks, 2 s apart:", kSlowAddresses,
                what);
    for (const double each : waited) {
        std::printf(" %.1f ms", each);
    }
    std::printf(" (%d not answered in %lld s)\n", unanswered,
                static_cast<long long>(kLongestWait.count() / 1000));
    state.counters["slow_clients"] = kSlowAddresses;
    state.counters["first_answer_ms"] = waited.empty() ? -1 : waited.front();
    state.counters["slowest_ms"] =
        waited.empty() ? -1 : *std::max_element(waited.begin(), waited.end());
    state.counters["unanswered_in_90_s"] = unanswered;
    state.counters["server_sockets"] = std::max(held, server.heldSockets());
}

void UpdateCheckUnderSlowClientsOfManyAddresses(benchmark::State& state) {
    updateChecksUnderSlowClientsOfManyAddresses(state, "slow clients", {});
}

// A whole head that announces a body.
constexpr char kBodyHead[] =
    "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
    "application/soap+xml\r\nContent-Length: 4096\r\n\r\n";

void UpdateCheckUnderSlowBodiesOfManyAddresses(benchmark::State& state) {
    updateChecksUnderSlowClientsOfManyAddresses(state, "slow bodies", kBodyHead);
}

void UpdateCheckUnderTricklingHeadsOfManyAddresses(benchmark::State& state) {
    updateChecksUnderSlowClientsOfManyAddresses(state, "trickling heads", {}, kTrickleByteEvery);
}

void UpdateCheckUnderTricklingBodiesOfManyAddresses(benchmark::State& state) {
    updateChecksUnderSlowClientsOfManyAddresses(state, "trickling bodies", kBodyHead,
                                                kTrickleByteEvery);
}

// 300 log-ins of one account at once, each from an address of its own: each either answered (its
// success, or the busy code) or its connection lost without an answer.
void LogInBurst(benchmark::State& state) {
    ServerProgram server;
    if (!server.start(state)) {
        return;
    }
    constexpr int kLogIns = 300;
    const QByteArray create = tarvo::bench::httpRequestBytes(tarvo::bench::systemRequest(
        SoapOperationId::addTarvoSystemAccount,
        {{QString::fromLatin1(kestrin::TRSOAPLogin), QStringLiteral("ilmari")},
         {QString::fromLatin1(kestrin::TRSOAPPassword), QStringLiteral("kuutamo-ja-usva-8")},
         {QString::fromLatin1(kestrin::TRSOAPEmailAddress), QStringLiteral("ilmari@example.com")},
         {QString::fromLatin1(kestrin::TRSOAPSecretHintResponse), QString()}}));
    if (replyFields(exchange(server.port(), create, "127.0.0.1", kLongestWait).body,
                    SoapOperationId::addTarvoSystemAccount)
            .value(0) != QLatin1String("SUCCESS")) {
        state.SkipWithError("the benchmark's account could not be made");
        return;
    }
    const QByteArray logIn = tarvo::bench::httpRequestBytes(tarvo::bench::systemRequest(
        SoapOperationId::validateLogin,
        {{QString::fromLatin1(kestrin::TRSOAPLogin), QStringLiteral("ilmari")},
         {QString::fromLatin1(kestrin::TRSOAPPassword), QStringLiteral("kuutamo-ja-usva-8")},
         {QString::fromLatin1(kestrin::TRSOAPTarvoSystemUserUUID), QString()},
         {QString::fromLatin1(kestrin::TRSOAPDeviceID), QString()},
         {QString::fromLatin1(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
         {QString::fromLatin1(kestrin::TRSOAPDeviceType), QStringLiteral("1")}}));
    for (auto _ : state) {
        std::vector<Answer> answers(kLogIns);
        std::vector<std::thread> clients;
        const Clock::time_point started = Clock::now();
        for (int i = 0; i < kLogIns; ++i) {
            clients.emplace_back([&, i] {
                const std::string from =
                    "127.2." + std::to_string(i / 250) + '.' + std::to_string(1 + i % 250);
                answers[size_t(i)] = exchange(server.port(), logIn, from.c_str(), kLongestWait);
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        state.SetIterationTime(millisecondsSince(started) / 1000);
        int succeeded = 0;
        int busy = 0;
        int reset = 0;
        double slowest = 0;
        for (const Answer& answer : answers) {
            const QStringList fields = replyFields(answer.body, SoapOperationId::validateLogin);
            if (answer.status == 0) {
                ++reset;
                continue;
            }
            slowest = std::max(slowest, answer.milliseconds);
            succeeded += fields.value(0) == QLatin1String("SUCCESS") ? 1 : 0;
            busy += fields.value(1) == QLatin1String("-60097") ? 1 : 0;
        }
        std::printf(
            "%d log-ins at once: %d succeeded, %d answered busy, %d lost their connection "
            "unanswered; the slowest answer %.1f ms\n",
            kLogIns, succeeded, busy, reset, slowest);
        state.counters["succeeded"] = succeeded;
        state.counters["busy"] = busy;
        state.counters["reset"] = reset;
        state.counters["slowest_ms"] = slowest;
    }
}

// The burst's answers, each with when it came, in seconds from the burst's start.
struct Answered {
    double at = 0;
    double milliseconds = 0;
};

void OrdinaryRequestBurst(benchmark::State& state) {
    ServerProgram server;
    if (!server.start(state)) {
        return;
    }
    const QByteArray requests[] = {updateCheck(), projectsList(server.port())};
    if (requests[1].isEmpty()) {
        state.SkipWithError("the benchmark's account could not be made");
        return;
    }
    const int seconds = qEnvironmentVariableIntValue("TARVO_BENCH_BURST_SECONDS");
    const double burstSeconds = seconds > 0 ? seconds : 25;
    for (auto _ : state) {
        std::mutex mutex;
        std::vector<Answered> answered;
        std::atomic<int> failed = 0;
        const Clock::time_point started = Clock::now();
        const Clock::time_point end = started + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(burstSeconds));
        std::vector<std::thread> clients;
        for (int c = 0; c < kBurstClients; ++c) {
            clients.emplace_back([&, c] {
                const std::string from = "127.0.0." + std::to_string(1 + c % kBurstAddresses);
                std::vector<Answered> mine;
                for (int n = c; Clock::now() < end; ++n) {
                    const Answer answer =
                        exchange(server.port(), requests[n % 2], from.c_str(), kBurstRequestWait);
                    if (answer.status == 200) {
                        mine.push_back({millisecondsSince(started) / 1000, answer.milliseconds});
                    } else {
                        ++failed;
                    }
                }
                const std::lock_guard lock(mutex);
                answered.insert(answered.end(), mine.begin(), mine.end());
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        const double burst = millisecondsSince(started) / 1000;
        std::vector<double> all;
        std::printf("burst of %d clients, %.0f s:\n", kBurstClients, burstSeconds);
        for (const Answered& one : answered) {
            all.push_back(one.milliseconds);
        }
        for (int window = 0; (window + 1) * 5 <= int(burstSeconds); ++window) {
            std::vector<double> within;
            for (const Answered& one : answered) {
                if (one.at >= window * 5 && one.at < window * 5 + 5) {
                    within.push_back(one.milliseconds);
                }
            }
            std::printf("  %3d-%3d s: %6.0f answers a second, p50 %.1f ms, p99 %.1f ms\n",
                        window * 5, window * 5 + 5, double(within.size()) / 5,
                        percentile(within, 0.5), percentile(within, 0.99));
        }
        // One update check a second after the burst, while what it left behind comes due.
        double slowest = 0;
        int probesFailed = 0;
        for (int probe = 0; probe < kProbesAfterBurst; ++probe) {
            const Clock::time_point sent = Clock::now();
            const Answer answer =
                exchange(server.port(), requests[0], "127.0.0.1", kBurstRequestWait);
            slowest = std::max(slowest, answer.milliseconds);
            probesFailed += answer.status == 200 ? 0 : 1;
            std::this_thread::sleep_until(sent + std::chrono::seconds(1));
        }
        std::printf(
            "after it, %d update checks a second apart: slowest %.1f ms, %d not answered "
            "in %lld s\n",
            kProbesAfterBurst, slowest, probesFailed,
            static_cast<long long>(kBurstRequestWait.count() / 1000));
        state.SetIterationTime(slowest / 1000);
        state.counters["answers_per_second"] = double(all.size()) / burst;
        state.counters["p50_ms"] = percentile(all, 0.5);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["failed"] = failed.load();
        state.counters["failed_after"] = probesFailed;
        state.counters["held_sockets_after"] = server.heldSockets();
    }
}

BENCHMARK(UpdateCheckOnAnIdleServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(UpdateCheckUnderSlowClients)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(UpdateCheckUnderSlowClientsOfManyAddresses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(UpdateCheckUnderSlowBodiesOfManyAddresses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(UpdateCheckUnderTricklingHeadsOfManyAddresses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(UpdateCheckUnderTricklingBodiesOfManyAddresses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(LogInBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(OrdinaryRequestBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The slow clients and the burst's clients hold more sockets than the default limit allows.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"update check under slow clients", "UpdateCheckUnderSlowClients",
          "UpdateCheckOnAnIdleServer"},
         {"update check under slow clients of many addresses",
          "UpdateCheckUnderSlowClientsOfManyAddresses", "UpdateCheckOnAnIdleServer"},
         {"update check under slow bodies of many addresses",
          "UpdateCheckUnderSlowBodiesOfManyAddresses", "UpdateCheckOnAnIdleServer"},
         {"update check under trickling heads of many addresses",
          "UpdateCheckUnderTricklingHeadsOfManyAddresses", "UpdateCheckOnAnIdleServer"},
         {"update check under trickling bodies of many addresses",
          "UpdateCheckUnderTricklingBodiesOfManyAddresses", "UpdateCheckOnAnIdleServer"},
         {"slowest update check after a burst", "OrdinaryRequestBurst",
          "UpdateCheckOnAnIdleServer"}});
    return 0;
}
