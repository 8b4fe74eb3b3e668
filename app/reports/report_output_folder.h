// Where report PDFs are written: a folder of this run's own inside the temporary folder (which on
// Linux all users share), made with mode 0700 under a name no one can guess, so that a file or
// link another user placed there is never written through. The fixed file names of the reports
// live in it.

#pragma once

#include <QString>

namespace tarvo {

// Main thread only.
class ReportOutputFolder {
public:
    // The run's folder, made on first use (again when the temporary folder changed or the folder
    // went away); empty, logged, when it can't be made.
    static QString path();
    // The path of a report file in the run's folder, an earlier file (or link) of that name taken
    // away first. A name is used as one plain file name: separators and control characters become
    // "-", and a name that is empty, "." or ".." gives "Report.pdf". Empty when there is no folder.
    static QString pathForFile(const QString& fileName);
    // The name as it is used: see pathForFile.
    static QString plainFileName(const QString& fileName);
};

}  // namespace tarvo
