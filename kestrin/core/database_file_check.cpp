#include "kestrin/core/database_file_check.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kestrin {

namespace {

// One run of SQLite's check on a read-only connection. `hotJournal` is set when SQLite refused to
// read because a hot journal needs rolling back, which a read-only connection can't do.
// The check's progress as SQLite's progress handler sees it: the virtual machine's steps against
// an estimate of what a file of its pages takes.
struct ProgressState {
    const CheckProgress* progress = nullptr;
    double expectedCalls = 1;
    double calls = 0;
    bool stopped = false;
};

// How many virtual machine steps the handler is called after, and about how many calls the
// integrity check makes for each page of the file (some 450 steps a page, measured on production
// files of 2,000 and 8,000 strips, whose indexes hold most of their pages).
constexpr int kStepsPerProgressCall = 1000;
constexpr double kProgressCallsPerPage = 0.45;

// The file read through a memory map, as production connections read it: the check visits every
// page once, and a mapped page is neither copied out of the kernel nor kept in a cache of its own
// (a quarter less time for the quick check of 190 MB).
constexpr char kMappedCheck[] = "PRAGMA mmap_size = 268435456";

int reportProgress(void* context) {
    auto* state = static_cast<ProgressState*>(context);
    state->calls += 1;
    if (!(*state->progress)(std::min(0.99, state->calls / state->expectedCalls))) {
        state->stopped = true;
        return 1;
    }
    return 0;
}

DatabaseFileState runCheck(const QString& path, IntegrityCheck depth, QString* detail,
                           bool* hotJournal, const CheckProgress& progress) {
    Connection connection;
    QString error;
    if (!connection.open(path, Connection::Mode::ReadOnly, &error)) {
        if (detail) {
            *detail = error;
        }
        return DatabaseFileState::Unreadable;
    }
    const auto failure = [&](bool prepared) {
        const int code = sqlite3_extended_errcode(connection.handle());
        if (detail) {
            *detail = sqliteMessage(connection.handle());
        }
        if (code == SQLITE_READONLY_ROLLBACK) {
            *hotJournal = true;
            return DatabaseFileState::Unreadable;
        }
        const int primary = code & 0xff;
        if (!prepared) {
            return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT
                       ? DatabaseFileState::Damaged
                       : DatabaseFileState::Unreadable;
        }
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
                       primary == SQLITE_PERM || primary == SQLITE_IOERR ||
                       primary == SQLITE_READONLY
                   ? DatabaseFileState::Unreadable
                   : DatabaseFileState::Damaged;
    };
    // Without the map the check reads as before: its failure only costs time.
    executeStatement(connection.handle(), kMappedCheck);
    const bool full =
        depth == IntegrityCheck::Full || QFileInfo(path).size() <= kFullCheckSizeLimit;
    if (full) {
        // A cache that holds a file of the size limit: the index look-ups then never read a page
        // twice from the file; a larger file gets a larger one while its check runs (a fifth
        // less time at 150 MB). Its failure only costs time; the check below reports the file.
        executeStatement(connection.handle(), QFileInfo(path).size() <= kFullCheckSizeLimit
                                                  ? "PRAGMA cache_size = -16384"
                                                  : "PRAGMA cache_size = -65536");
    }
    ProgressState state;
    if (progress) {
        state.progress = &progress;
        Statement pages;
        if (pages.prepare(connection.handle(), "PRAGMA page_count") && pages.step() == SQLITE_ROW) {
            state.expectedCalls =
                std::max(1.0, static_cast<double>(pages.columnInteger(0)) * kProgressCallsPerPage);
        }
        sqlite3_progress_handler(connection.handle(), kStepsPerProgressCall, &reportProgress,
                                 &state);
    }
    // Both checks answer one row "ok", or rows that name what is wrong; a file that is not a
    // database fails to prepare or step with SQLITE_NOTADB.
    Statement check;
    if (!check.prepare(connection.handle(),
                       full ? "PRAGMA integrity_check" : "PRAGMA quick_check")) {
        return failure(false);
    }
    QString findings;
    int result;
    while ((result = check.step()) == SQLITE_ROW) {
        const QString line = check.columnText(0);
        if (line != QLatin1String("ok")) {
            findings += findings.isEmpty() ? line : QStringLiteral("; ") + line;
        }
    }
    if (state.stopped) {
        if (detail) {
            *detail = QStringLiteral("interrupted");
        }
        return DatabaseFileState::Unreadable;
    }
    if (result != SQLITE_DONE) {
        return failure(true);
    }
    if (progress) {
        progress(1.0);
    }
    if (!findings.isEmpty()) {
        if (detail) {
            *detail = findings;
        }
        return DatabaseFileState::Damaged;
    }
    return DatabaseFileState::Sound;
}

// Lets SQLite roll a hot journal back: the first read on a connection that may write does it, and
// removes the journal. False with SQLite's words when the file can't be written.
bool rollBackHotJournal(const QString& path, QString* error) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadWrite, error)) {
        return false;
    }
    Statement read;
    if (!read.prepare(connection.handle(), "PRAGMA schema_version") || read.step() != SQLITE_ROW) {
        if (error) {
            *error = sqliteMessage(connection.handle());
        }
        return false;
    }
    return true;
}

}  // namespace

DatabaseFileState checkDatabaseFile(const QString& path, QString* detail, IntegrityCheck depth,
                                    const CheckProgress& progress) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return DatabaseFileState::Missing;
    }
    if (!info.isFile() || !info.isReadable()) {
        return DatabaseFileState::Unreadable;
    }
    bool hotJournal = false;
    const DatabaseFileState state = runCheck(path, depth, detail, &hotJournal, progress);
    if (!hotJournal) {
        return state;
    }
    QString error;
    if (!rollBackHotJournal(path, &error)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the interrupted write of \"%1\" can't be rolled back: %2")
                   .arg(path, error);
        if (detail) {
            *detail = error;
        }
        return DatabaseFileState::Interrupted;
    }
    qCInfo(lcKestrinDatabase).noquote()
        << QStringLiteral(
               "\"%1\" was rolled back to its last saved state after an interrupted "
               "write")
               .arg(path);
    hotJournal = false;
    const DatabaseFileState checked = runCheck(path, depth, detail, &hotJournal, progress);
    return hotJournal ? DatabaseFileState::Interrupted : checked;
}

QString databaseFileStamp(const QString& path) {
    for (const char* beside : {"-journal", "-wal"}) {
        if (QFileInfo::exists(path + QLatin1String(beside))) {
            return {};
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The header: the format's magic text, the write and read versions at 18 and 19 (1 for a
    // rollback journal) and the big-endian change counter at 24.
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3")) ||
        header.at(18) != 1 || header.at(19) != 1) {
        return {};
    }
    quint32 counter = 0;
    for (int at = 24; at < 28; ++at) {
        counter = (counter << 8) | static_cast<quint8>(header.at(at));
    }
    return QStringLiteral("%1:%2:%3")
        .arg(file.size())
        .arg(counter)
        .arg(QFileInfo(path).absoluteFilePath());
}

BackgroundFileCheck::~BackgroundFileCheck() {
    m_stop.store(true);
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void BackgroundFileCheck::start(const QString& path, IntegrityCheck depth) {
    m_thread = std::thread([this, path, depth] {
        QString detail;
        const DatabaseFileState state =
            checkDatabaseFile(path, &detail, depth, [this](double fraction) {
                m_fraction.store(fraction, std::memory_order_relaxed);
                return !m_stop.load();
            });
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_state = state;
            m_detail = detail;
        }
        m_finished.store(true, std::memory_order_release);
    });
}

void BackgroundFileCheck::wait() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

DatabaseFileState BackgroundFileCheck::state() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

QString BackgroundFileCheck::detail() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_detail;
}

}  // namespace kestrin
