// What the PDF import operation (and the exchange-file reader it also runs) reports to the
// application. Called synchronously on the operation's thread; the receiver moves to its own
// thread before it touches a window.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

class PDFParsedScript;

class PDFParsedScriptDelegate {
public:
    virtual ~PDFParsedScriptDelegate() = default;
    // Before each page is read or skipped (page from 1), by the pass for scripts without scene
    // numbers.
    virtual void pdfParsedScriptWillParsePage(PDFParsedScript& operation, qint64 page,
                                              qint64 pages) = 0;
    // Exactly once per PDF pass that is not cancelled, as its last act: 101 or a PDF finish code.
    virtual void pdfParsedScriptDidFinish(PDFParsedScript& operation, qint64 code) = 0;

    // The exchange-file reader's progress; its last act is the finished report, after which
    // exchangeFileOutcome() tells how the file read.
    virtual void oskelarEncryptedWillReadFile(PDFParsedScript&) {}
    virtual void oskelarEncryptedWillParseScene(PDFParsedScript&, const QString&) {}
    virtual void oskelarEncryptedWillParseScriptParagraphs(PDFParsedScript&) {}
    virtual void oskelarEncryptedFinished(PDFParsedScript&) {}
};

}  // namespace brannock
