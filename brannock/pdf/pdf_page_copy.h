// Pages of printed PDF files copied into one new PDF, each page keeping its own media box: the
// way a report printed in pieces (a call sheet with its back page, sides, a production report of
// several units, a schedule printed to an intermediate file) becomes the one file the user opens.

#pragma once

#include <QString>
#include <memory>
#include <vector>

class QPDF;

namespace brannock {

// Main thread (or one job's own thread); one output document per object. The files read stay
// open until the output is written, since qpdf copies page contents only then.
class PDFPageCopy {
public:
    PDFPageCopy();
    ~PDFPageCopy();
    PDFPageCopy(const PDFPageCopy&) = delete;
    PDFPageCopy& operator=(const PDFPageCopy&) = delete;

    // Appends pages first to last (from 1, both included) of the PDF at `sourcePath`; pages the
    // file does not have are skipped. Answers how many pages were appended, or -1 (with
    // errorString) when the file is not a PDF that can be read; nothing is appended then.
    int appendPages(const QString& sourcePath, int firstPage = 1, int lastPage = kAllPages);
    // Pages appended so far.
    int pageCount() const;
    // Writes the output to `targetPath` through a temporary file beside it, replacing the target
    // only when the whole file was written; false, with errorString, when it wasn't.
    bool write(const QString& targetPath);
    const QString& errorString() const { return m_errorString; }

    // Copies pages first to last of one file into a new file; the number of pages written, or -1.
    static int copyPages(const QString& sourcePath, int firstPage, int lastPage,
                         const QString& targetPath, QString* errorString = nullptr);
    // The pages of the PDF at `path`, read from its page tree without copying any; -1 when the
    // file is not a PDF that can be read.
    static int pageCountOf(const QString& path);

    static constexpr int kAllPages = 1 << 30;

private:
    std::unique_ptr<QPDF> m_output;
    std::vector<std::unique_ptr<QPDF>> m_sources;
    int m_pageCount = 0;
    QString m_errorString;
};

}  // namespace brannock
