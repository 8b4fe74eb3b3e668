// The stored form of a report's print settings (tblMasterReportSetting.PrinterSettings): paper,
// orientation, printer and the save-to-file job of a QPrinter, in a small versioned binary archive
// that refuses anything it did not write.

#pragma once

#include <QByteArray>

class QPrinter;

namespace tarvo {

// Stateless; any thread (the printer passed in belongs to the caller's thread).
class PrintSettingsArchive {
public:
    // The printer's settings as an archive.
    static QByteArray archive(const QPrinter& printer);
    // Applies an archive to the printer; false, with the printer untouched, when the data is
    // empty, truncated, of another format or version, or names an invalid page.
    static bool unarchive(const QByteArray& data, QPrinter& printer);
    // Whether unarchive() would accept the data.
    static bool isReadable(const QByteArray& data);
};

}  // namespace tarvo
