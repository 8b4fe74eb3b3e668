// The streamed writer of the companion app's call-sheet file: elements one after another with no
// declaration, no root and nothing between tags, every element written open and closed (never
// self-closing), texts escaped (ampersand first, then less-than and greater-than; characters XML
// 1.0 does not allow are dropped), UTF-8 without a byte-order mark, each piece written at once.

#pragma once

#include <QFile>
#include <QString>

namespace tarvo {

// One file per object; main thread or a job's own thread.
class CallSheetXmlStream {
public:
    // Replaces any file at the path by a new empty one; false, with errorString, when it can't.
    bool open(const QString& path);
    void begin(const char* name);
    void end(const char* name);
    void text(const char* name, const QString& value);
    void integer(const char* name, qint64 value);
    // Closes the file; false, with errorString, when any write failed.
    bool finish();
    const QString& errorString() const { return m_errorString; }

    // The text as it is written between tags.
    static QString escaped(const QString& text);

private:
    void put(const QString& piece);

    QFile m_file;
    bool m_failed = false;
    QString m_errorString;
};

}  // namespace tarvo
