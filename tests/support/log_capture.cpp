// The message handler behind LogCapture.

#include "support/log_capture.h"

#include <QMutex>
#include <QMutexLocker>

namespace tarvo::test {

namespace {

QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    {
        QMutexLocker locker(&g_mutex);
        // The two-argument arg() fills both places in one pass, so a category or message that
        // itself holds "%1" is kept as logged.
        g_lines.append(QStringLiteral("%1: %2").arg(
            QString::fromLatin1(context.category ? context.category : "default"), message));
    }
    // The lock is released by now, so a slow previous handler doesn't hold up other threads that
    // log or read the lines.
    if (g_previous) {
        g_previous(type, context, message);
    }
}

}  // namespace

LogCapture::LogCapture() {
    QMutexLocker locker(&g_mutex);
    g_lines.clear();
    g_previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(g_previous);
    QMutexLocker locker(&g_mutex);
    g_previous = nullptr;
    g_lines.clear();
}

QStringList LogCapture::lines() const {
    QMutexLocker locker(&g_mutex);
    return g_lines;
}

// Takes no lock of its own: count() locks g_mutex, which is not recursive, so locking here too
// would deadlock.
bool LogCapture::contains(const QString& text) const {
    return count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one. The category prefix is
// searched too, and case matters.
qsizetype LogCapture::count(const QString& text) const {
    QMutexLocker locker(&g_mutex);
    qsizetype found = 0;
    for (const QString& line : g_lines) {
        if (line.contains(text)) {
            ++found;
        }
    }
    return found;
}

void LogCapture::clear() {
    QMutexLocker locker(&g_mutex);
    g_lines.clear();
}

}  // namespace tarvo::test
