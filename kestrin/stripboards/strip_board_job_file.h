// The production file as a background stripboard job sees it: a connection of the job's own (with
// the busy timeout of every connection, so the document's short writes are waited for, not
// failed) and a Production of its own on it. The file is one the document has open, so its
// settings and built-in records were set up then; the job only reads the production row. Made,
// used and closed on the job's thread; nothing of it is shared with the document.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <memory>

namespace kestrin {

class StripBoardJobFile {
public:
    StripBoardJobFile() = default;
    ~StripBoardJobFile() { close(); }
    StripBoardJobFile(const StripBoardJobFile&) = delete;
    StripBoardJobFile& operator=(const StripBoardJobFile&) = delete;

    // Opens the file for reading and writing; false with the reason in errorText() when it can't
    // be opened or holds no production.
    bool open(const QString& path);
    Production& production() { return *m_production; }
    const QString& errorText() const { return m_errorText; }
    // Empties the caches, finalizes the statements and closes the connection.
    void close();

private:
    std::unique_ptr<Production> m_production;
    QString m_errorText;
};

}  // namespace kestrin
