// A captured log: every message logged while the capture lives (any category, any thread) is kept
// with its category, and still passed on to the handler that was installed before.

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tarvo::test {

// One capture at a time; it puts the previous handler back when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every message so far, as "<category>: <text>".
    QStringList lines() const;
    // Whether some message so far contains `text`.
    bool contains(const QString& text) const;
    // How many messages so far contain `text`.
    qsizetype count(const QString& text) const;
    void clear();
};

}  // namespace tarvo::test
