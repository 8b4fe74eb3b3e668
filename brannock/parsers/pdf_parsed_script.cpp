// The PDF pass: open and unlock the document, then for each page from the starting one record
// its text operators, turn them into sorted runs and read them as screenplay paragraphs. Every
// pass sends exactly one finish code; whatever a hostile file does, it ends in one of them.

#include "brannock/parsers/pdf_parsed_script.h"

#include <cmath>
#include <new>

#include "brannock/parsers/pdf_content_scanner.h"
#include "brannock/parsers/pdf_document.h"
#include "brannock/parsers/pdf_line_loop.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_text_recorder.h"

namespace brannock {

namespace {

// Operators a page may hold before it is refused as hostile.
constexpr std::size_t kMaxOperatorsPerPage = std::size_t(1) << 22;

}  // namespace

PDFParsedScript::PDFParsedScript() : kestrin::Operation(QStringLiteral("ParsePDF")) {}

PDFParsedScript::PDFParsedScript(QString pdfScriptFile, qint64 startingPageNumber, QString password)
    : PDFParsedScript() {
    m_pdfScriptFile = std::move(pdfScriptFile);
    m_startingPageNumber = startingPageNumber;
    m_password = std::move(password);
}

std::shared_ptr<PDFParsedScript> PDFParsedScript::withExchangeFile(QString contents) {
    auto script = std::make_shared<PDFParsedScript>();
    script->setName(QStringLiteral("ParseOskelarEncrypted"));
    script->m_oskelarEncryptedFileContents = contents.isNull() ? QStringLiteral("") : contents;
    return script;
}

std::shared_ptr<PDFParsedScript> PDFParsedScript::withResults(
    std::vector<ScriptImportScene> scenes, std::vector<ScriptImportScriptPart> parts,
    std::vector<PDFElement> elements, qint64 fullPagesCount, QStringList endOfActPages) {
    auto script = std::make_shared<PDFParsedScript>();
    script->m_results.scenes = std::move(scenes);
    script->m_results.scriptParts = std::move(parts);
    script->m_results.elements = std::move(elements);
    script->m_results.pageCount = fullPagesCount;
    script->m_results.endOfActPages = std::move(endOfActPages);
    return script;
}

void PDFParsedScript::setSceneNumbersAndPageHeaders(bool hasSceneNumbers, bool hasPageHeaders) {
    m_hasSceneNumbers = hasSceneNumbers;
    m_hasPageHeaders = hasPageHeaders;
    m_firstScriptPageHasHeader = hasPageHeaders;
}

void PDFParsedScript::reportFinished(qint64 code) {
    if (m_reported) {
        return;
    }
    m_reported = true;
    if (const auto delegate = m_delegate.lock()) {
        delegate->pdfParsedScriptDidFinish(*this, code);
    }
}

void PDFParsedScript::main() {
    if (isCancelled()) {
        return;
    }
    if (!m_oskelarEncryptedFileContents.isNull()) {
        parseOskelarEncryptedFileContents();
        return;
    }
    if (m_pdfScriptFile.isEmpty()) {
        return;
    }
    try {
        parsePDFFile();
    } catch (const std::bad_alloc&) {
        reportFinished(kPDFNoRoomForText);
    } catch (const std::exception&) {
        reportFinished(kPDFNotAPDF);
    }
}

void PDFParsedScript::parsePDFFile() {
    PDFDocument document;
    switch (document.open(m_pdfScriptFile, m_password)) {
        case PDFDocument::OpenResult::NotAPDF:
            reportFinished(kPDFNotAPDF);
            return;
        case PDFDocument::OpenResult::WrongPassword:
            reportFinished(kPDFWrongPassword);
            return;
        case PDFDocument::OpenResult::Locked:
            reportFinished(kPDFLocked);
            return;
        case PDFDocument::OpenResult::Opened:
            break;
    }
    const int pages = document.pageCount();
    if (pages == 0) {
        reportFinished(kPDFNoPages);
        return;
    }
    PDFFontCache fonts;
    PDFTextRecorder recorder;
    PDFRunBuilder builder;
    PDFLineLoop loop(m_results, m_words);
    loop.setMode(m_hasSceneNumbers ? PDFLineLoop::Mode::SceneNumbers
                                   : PDFLineLoop::Mode::NoSceneNumbers);
    const qint64 firstIndex = std::max<qint64>(m_startingPageNumber - 1, 0);
    float sceneNumberColumn = kUnmeasuredColumn;
    float headingColumn = kUnmeasuredColumn;
    float actionColumn = kUnmeasuredColumn;
    qint64 pagesRead = 0;
    std::vector<PDFImportLine> runs;
    for (int index = 0; index < pages; ++index) {
        const bool withoutNumbers = loop.mode() == PDFLineLoop::Mode::NoSceneNumbers;
        if (withoutNumbers) {
            if (const auto delegate = m_delegate.lock()) {
                delegate->pdfParsedScriptWillParsePage(*this, index + 1, pages);
            }
        }
        if (index < firstIndex) {
            continue;
        }
        ++pagesRead;
        if (withoutNumbers) {
            loop.setCurrentPageNumber(QString::number(pagesRead));
        }
        recorder.setFontCollection(document.fontCollection(index, fonts));
        m_results.paperSize = document.cropBoxSize(index);
        const std::optional<std::string> content = document.pageContent(index);
        if (!content || !PDFContentScanner::scan(*content, kMaxOperatorsPerPage, recorder) ||
            recorder.overflowed()) {
            reportFinished(kPDFNoRoomForText);
            return;
        }
        runs.clear();
        if (!builder.makeRuns(recorder.codeObjects(), m_results.waterMark, runs)) {
            reportFinished(kPDFNoRoomForText);
            return;
        }
        if (!PDFRunBuilder::sortAndClean(runs)) {
            reportFinished(kPDFNoRoomForText);  // text that cannot be read is never guessed at
            return;
        }
        const bool firstScriptPage = index == firstIndex;
        if (firstScriptPage && loop.mode() == PDFLineLoop::Mode::SceneNumbers) {
            PDFRunBuilder::measureColumns(runs, sceneNumberColumn, headingColumn);
            if (sceneNumberColumn == kUnmeasuredColumn) {
                // Without a scene-number column every paragraph would open a scene: the script
                // has no scene numbers, so it is read as such.
                loop.setMode(PDFLineLoop::Mode::NoSceneNumbers);
            }
        }
        if (loop.mode() == PDFLineLoop::Mode::NoSceneNumbers) {
            PDFRunBuilder::measureActionColumn(runs, actionColumn);
        }
        builder.endPage();
        PDFLineLoop::Page page;
        page.runs = &runs;
        page.firstScriptPage = firstScriptPage;
        page.headerFlag = (firstScriptPage && m_firstScriptPageHasHeader) || index > firstIndex;
        page.sceneNumberColumn = sceneNumberColumn;
        page.headingColumn = headingColumn;
        page.actionColumn = actionColumn;
        loop.readPage(page);
        recorder.clearPage();
    }
    loop.completeLayouts();
    reportFinished(kPDFFinishedOK);
}

}  // namespace brannock
