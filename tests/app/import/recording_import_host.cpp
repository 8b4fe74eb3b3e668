// The recording host's answers.

#include "recording_import_host.h"

#include "brannock/parsers/pdf_parsed_script.h"

namespace tarvo::test {

void RecordingImportHost::chooseScriptFile(const QString& folder) {
    startingFolder = folder;
    // With no file set the driver hears nothing, as after a cancel; otherwise it is called back
    // before this returns.
    if (driver && !fileToChoose.isEmpty()) {
        driver->scriptFileChosen(fileToChoose);
    }
}

void RecordingImportHost::askPDFImportOptions(const QString&) {
    ++pdfSheets;
    // A starting page of 0 or less leaves the sheet unanswered.
    if (driver && pdfStartingPage > 0) {
        driver->pdfOptionsChosen(pdfStartingPage, pdfPassword);
    }
}

bool RecordingImportHost::runImportPreview(const brannock::PDFParsedScript& script) {
    ++previews;
    previewedScenes = static_cast<qsizetype>(script.scenes().size());
    // Runs before the driver has the answer, so a timer started here can fire only later, from an
    // event loop.
    if (afterPreview) {
        afterPreview();
    }
    return proceed;
}

}  // namespace tarvo::test
