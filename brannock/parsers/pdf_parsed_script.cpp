// The PDF pass: open and unlock the document, then for each page from the starting one record
// its text operators and turn them into sorted runs; survey the pages as a whole and read the
// script pages as screenplay paragraphs. Every pass that is not cancelled sends exactly one finish
// code; whatever a hostile file does, it ends in one of them.

#include "brannock/parsers/pdf_parsed_script.h"

#include <cmath>
#include <new>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_content_scanner.h"
#include "brannock/parsers/pdf_document.h"
#include "brannock/parsers/pdf_line_loop.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_script_pages.h"
#include "brannock/parsers/pdf_text_recorder.h"

namespace brannock {

namespace {

// Operators a page may hold before it is refused as hostile.
constexpr std::size_t kMaxOperatorsPerPage = std::size_t(1) << 22;
// A script's headings stand apart from its action when the space above them is this much wider
// (half a line or more), in points.
constexpr float kWiderHeadingSpace = 6;

}  // namespace

// The other constructor and both factories start from this state. With no exchange text and no
// path, main() returns without a report.
PDFParsedScript::PDFParsedScript() : kestrin::Operation(QStringLiteral("ParsePDF")) {}

PDFParsedScript::PDFParsedScript(QString pdfScriptFile, qint64 startingPageNumber, QString password,
                                 bool firstScriptPageHasHeader)
    : PDFParsedScript() {
    m_pdfScriptFile = std::move(pdfScriptFile);
    m_startingPageNumber = startingPageNumber;
    m_password = std::move(password);
    m_firstScriptPageHasHeader = firstScriptPageHasHeader;
}

// A null text becomes a non-null one because main() picks the exchange reader by isNull(). Left
// null, it would fall through to the path check and return with no finished report to the
// delegate.
std::shared_ptr<PDFParsedScript> PDFParsedScript::withExchangeFile(QString contents) {
    auto script = std::make_shared<PDFParsedScript>();
    script->setName(QStringLiteral("ParseOskelarEncrypted"));
    script->m_oskelarEncryptedFileContents = contents.isNull() ? QStringLiteral("") : contents;
    return script;
}

// The given elements replace the five default layouts even when the list is empty, and then
// pdfElementForType() finds nothing. The path stays empty, so main() would do nothing.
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

// Also overwrites the first-page header flag given to the constructor, so whichever is set last
// holds.
void PDFParsedScript::setSceneNumbersAndPageHeaders(bool hasSceneNumbers, bool hasPageHeaders) {
    m_hasSceneNumbers = hasSceneNumbers;
    m_hasPageHeaders = hasPageHeaders;
    m_firstScriptPageHasHeader = hasPageHeaders;
}

// The flag is set before the delegate is called. If the delegate throws, the handlers in main()
// come back here and find the report already made, so no second code goes out. The flag is set
// even when the delegate is gone.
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
    // Exchange text wins over a path when both are set, and it is read outside the try block
    // below.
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

// Works in two phases, because the survey needs every page's runs before it can tell numbered
// scripts from unnumbered ones. The loop only gathers runs; scenes and parts come from
// readScriptPages().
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
    if (pages > PDFDocument::kMaxPages) {
        reportFinished(kPDFTooManyPages);
        return;
    }
    // These live across the pages on purpose. The builder carries font size and leading from one
    // page to the next, and endPage() resets only spacing, scale and rise.
    PDFFontCache fonts;
    PDFTextRecorder recorder;
    PDFRunBuilder builder;
    PDFScriptPages scriptPages(m_words);
    // Turns a page number from 1 into an index: 5 gives 4, while 0 and 1 both give 0 and count as
    // no chosen start.
    const qint64 firstIndex = std::max<qint64>(m_startingPageNumber - 1, 0);
    scriptPages.setStartChosen(firstIndex > 0);
    for (int index = 0; index < pages; ++index) {
        if (isCancelled()) {
            return;
        }
        if (!m_hasSceneNumbers) {
            if (const auto delegate = m_delegate.lock()) {
                delegate->pdfParsedScriptWillParsePage(*this, index + 1, pages);
            }
        }
        if (index < firstIndex) {
            continue;
        }
        // Both must be in place before the scan, which feeds this page's operators to the
        // recorder.
        recorder.setFontCollection(document.fontCollection(index, fonts));
        recorder.setNamedActualTexts(document.namedActualTexts(index));
        const std::optional<std::string> content = document.pageContent(index);
        if (!content) {
            m_tooLargePage = index + 1;
            reportFinished(document.documentContentExhausted() ? kPDFTooMuchContent
                                                               : kPDFPageTooLarge);
            return;
        }
        // The recorder has its own limit, so a scan that succeeds must still be checked for
        // overflow.
        if (!PDFContentScanner::scan(*content, kMaxOperatorsPerPage, recorder) ||
            recorder.overflowed()) {
            reportFinished(kPDFNoRoomForText);
            return;
        }
        std::vector<PDFImportLine> runs;
        // Turned text goes to the watermark instead of the runs. The same string serves all pages,
        // and a stamp it already contains is not added again.
        if (!builder.makeRuns(recorder.codeObjects(), m_results.waterMark, runs)) {
            reportFinished(kPDFNoRoomForText);
            return;
        }
        std::size_t unreadable = 0;
        // Fails only when the unreadable count reaches its limit and no character is left. A page
        // with some readable text passes, and its count goes on to addPage().
        if (!PDFRunBuilder::sortAndClean(runs, &unreadable)) {
            reportFinished(kPDFNoRoomForText);  // text that cannot be read is never guessed at
            return;
        }
        builder.endPage();
        scriptPages.addPage(std::move(runs), document.cropBoxSize(index), unreadable);
        recorder.clearPage();
    }
    scriptPages.survey();
    // False means cancelled, which must stay without a report.
    if (readScriptPages(scriptPages)) {
        reportFinished(kPDFFinishedOK);
    }
}

// Feeds the script pages in order to one line loop, which writes into m_results. The survey must
// have run before this.
bool PDFParsedScript::readScriptPages(PDFScriptPages& scriptPages) {
    PDFLineLoop loop(m_results, m_words);
    loop.setIntExtTitles(m_intExtTitles);
    loop.setCapitalsHeadings(true);
    // The caller can rule scene numbers out but not force them; the survey must find them too.
    const bool numbered = m_hasSceneNumbers && scriptPages.numbered();
    loop.setMode(numbered ? PDFLineLoop::Mode::SceneNumbers : PDFLineLoop::Mode::NoSceneNumbers);
    if (!numbered) {
        const bool prefixed = scriptPages.headingsCarryPrefix(m_intExtTitles);
        loop.setPrefixedHeadings(prefixed, m_dayNightTitles);
        const PDFScriptPages::ParagraphSpaces spaces = scriptPages.paragraphSpaces(m_intExtTitles);
        // With an action space of 12, a heading space of 18 or more is forced and 16 is not. An
        // action space of 0 rules it out.
        if (prefixed && spaces.action > 0 && spaces.heading >= spaces.action + kWiderHeadingSpace) {
            loop.setForcedHeadingSpace(spaces.heading);
        }
    }
    // Kept from page to page: a page with no run between 100 and 120 leaves the last measured
    // column in force.
    float actionColumn = kUnmeasuredColumn;
    qint64 pagesRead = 0;
    QString label;
    std::vector<PDFScriptPage>& pages = scriptPages.pages();
    for (std::size_t index = scriptPages.firstScriptPage(); index < pages.size(); ++index) {
        if (isCancelled()) {
            return false;
        }
        PDFScriptPage& page = pages[index];
        ++pagesRead;
        m_results.unreadableCharacters += static_cast<qint64>(page.unreadableCharacters);
        // A page without a printed number follows the one before it.
        const bool plain = isPlainNumber(label);
        label = !page.label.isEmpty() ? page.label
                : plain               ? QString::number(label.toLongLong() + 1)
                                      : QString::number(pagesRead);
        // A page whose printed label is not a plain number is read but not counted, so this can
        // end below pagesRead.
        if (page.label.isEmpty() || isPlainNumber(page.label)) {
            ++m_results.pageCount;
        }
        loop.setCurrentPageNumber(label);
        // Overwritten on each page, so the last script page's size remains.
        m_results.paperSize = page.paperSize;
        // Must come before loopPage takes the column, or the page would be read with the previous
        // page's value.
        if (!numbered) {
            PDFRunBuilder::measureActionColumn(page.runs, actionColumn);
        }
        PDFLineLoop::Page loopPage;
        loopPage.runs = &page.runs;
        loopPage.headingRows = &page.headingRows;
        loopPage.sceneNumberColumn = scriptPages.sceneNumberColumn();
        loopPage.headingColumn = scriptPages.headingColumn();
        loopPage.actionColumn = actionColumn;
        loop.readPage(loopPage);
    }
    // Runs once, after the last page; a cancelled pass leaves before it.
    loop.finish();
    if (!numbered && actionColumn == kUnmeasuredColumn) {
        m_marginOutsideActionColumn = scriptPages.commonLeftEdge();
    }
    return true;
}

}  // namespace brannock
