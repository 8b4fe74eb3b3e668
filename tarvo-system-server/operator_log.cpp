/*
 * Formats each Qt message as one line for the standard error and an optional file. The client and
 * request in a line come from thread-local values that a RequestLogScope sets and later restores,
 * so requests on different threads keep their own. One mutex covers the file pointer and both
 * writes, which keeps lines whole and in the same order in both outputs.
 */
#include "tarvo-system-server/operator_log.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace tarvo::system {

namespace {

thread_local QString t_clientAddress;
thread_local QString t_requestID;

std::mutex g_mutex;
QFile* g_file = nullptr;  // guarded by g_mutex

void writeLine(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const QString address = t_clientAddress.isEmpty() ? QStringLiteral("-") : t_clientAddress;
    const QString id = t_requestID.isEmpty() ? QStringLiteral("-") : t_requestID;
    QString text = message;
    // Line feeds become spaces so that a message of several lines stays one log line.
    text.replace(u'\n', u' ');
    const QByteArray line = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' +
                             address + u' ' + id + u' ' + text + u'\n')
                                .toUtf8();
    const std::lock_guard lock(g_mutex);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    // Flushed line by line, since the abort below need not write out buffered output.
    std::fflush(stderr);
    if (g_file) {
        g_file->write(line);
        g_file->flush();
    }
    if (type == QtFatalMsg) {
        std::abort();
    }
}

}  // namespace

bool installOperatorLog(const QString& filePath, QString* problem) {
    if (!filePath.isEmpty()) {
        auto* file = new QFile(filePath);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
            *problem = QStringLiteral("The log file cannot be opened: %1").arg(file->errorString());
            delete file;
            return false;
        }
        const std::lock_guard lock(g_mutex);
        g_file = file;
    }
    // Installed last, so a file that cannot be opened leaves the earlier message handler in place.
    qInstallMessageHandler(writeLine);
    return true;
}

RequestLogScope::RequestLogScope(const QString& clientAddress, const QString& requestID)
    : m_previousAddress(t_clientAddress), m_previousID(t_requestID) {
    t_clientAddress = clientAddress;
    t_requestID = requestID;
}

// Must run on the thread that constructed the scope; nested scopes unwind to the outer request's
// values.
RequestLogScope::~RequestLogScope() {
    t_clientAddress = m_previousAddress;
    t_requestID = m_previousID;
}

QString newRequestID() {
    // Counted from a random start, so that no two requests of one run share an identifier.
    static std::atomic<quint32> next = QRandomGenerator::global()->generate();
    // A count of 0xa3ff gives 0000a3ff and the next call 0000a400; the atomic step keeps
    // concurrent calls apart.
    return QString::number(next.fetch_add(1), 16).rightJustified(8, u'0');
}

}  // namespace tarvo::system
