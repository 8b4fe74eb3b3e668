// The PDF import operation and the one parsed-script result the application's importer takes.
// Run on a queue, it reads a PDF (or the maker's exchange file) into scenes, script parts and
// element layouts; made with withResults it only wraps an XML parser's lists and is never run.
//
// Thread and ownership: configured on the owner thread, run once on a queue's worker thread,
// read after its finish report. The delegate is held weakly and called on the worker thread.

#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "brannock/parsers/pdf_parsed_script_delegate.h"
#include "brannock/parsers/pdf_parsed_script_results.h"
#include "brannock/parsers/script_words.h"
#include "kestrin/platform/operation_queue.h"

namespace brannock {

class PDFScriptPages;

// Finish codes of the PDF passes.
inline constexpr qint64 kPDFFinishedOK = 101;
inline constexpr qint64 kPDFNotAPDF = -10001;
inline constexpr qint64 kPDFLocked = -10002;
inline constexpr qint64 kPDFNoPages = -10003;
inline constexpr qint64 kPDFWrongPassword = -10005;
// A page whose text cannot be held (its operators or runs pass their caps) or cannot be read
// (most of its runs are in fonts without a map to text).
inline constexpr qint64 kPDFNoRoomForText = -10006;
// A page whose decoded content passes its cap (PDFDocument::kMaxPageContentBytes); tooLargePage()
// tells which.
inline constexpr qint64 kPDFPageTooLarge = -10007;
// More pages than PDFDocument::kMaxPages, or pages whose content together decodes past
// PDFDocument::kMaxDocumentContentBytes: nothing is read further.
inline constexpr qint64 kPDFTooManyPages = -10008;
inline constexpr qint64 kPDFTooMuchContent = -10009;

// How an exchange file read; the reader itself reports no finish code.
enum class ExchangeFileOutcome { NotRead, Read, NoScenes, Damaged };

class PDFParsedScript : public kestrin::Operation {
public:
    // Nothing to read: running it does nothing.
    PDFParsedScript();
    // A PDF read from `startingPageNumber` (from 1); `password` may be null or empty. The first
    // script page carries a header line above its text when `firstScriptPageHasHeader`.
    PDFParsedScript(QString pdfScriptFile, qint64 startingPageNumber, QString password,
                    bool firstScriptPageHasHeader = false);
    // The whole text of an exchange file; running it reads that instead of a PDF.
    static std::shared_ptr<PDFParsedScript> withExchangeFile(QString contents);
    // An XML parser's results in this shape, for the importer.
    static std::shared_ptr<PDFParsedScript> withResults(std::vector<ScriptImportScene> scenes,
                                                        std::vector<ScriptImportScriptPart> parts,
                                                        std::vector<PDFElement> elements,
                                                        qint64 fullPagesCount,
                                                        QStringList endOfActPages);

    // Chooses the pass for scripts without scene numbers when `hasSceneNumbers` is false; every
    // script page, the first among them, carries a header line when `hasPageHeaders`. The header
    // flags are kept as the caller set them: the pass finds each page's printed number and its
    // running header by their shape and place, whatever they say (a flag set wrong would lose a
    // page's first row or keep its header as script).
    void setSceneNumbersAndPageHeaders(bool hasSceneNumbers, bool hasPageHeaders);
    void setDelegate(std::weak_ptr<PDFParsedScriptDelegate> delegate) {
        m_delegate = std::move(delegate);
    }
    void setScriptWords(ScriptWords words) { m_words = std::move(words); }
    // The production's INT/EXT titles, which start scenes in scripts without scene numbers, and
    // its DAY/NIGHT titles, the times of day of headings without INT/EXT in such scripts.
    void setIntExtTitles(QStringList titles) { m_intExtTitles = std::move(titles); }
    void setDayNightTitles(QStringList titles) { m_dayNightTitles = std::move(titles); }

    const QString& pdfScriptFile() const { return m_pdfScriptFile; }
    qint64 startingPageNumber() const { return m_startingPageNumber; }
    bool hasSceneNumbers() const { return m_hasSceneNumbers; }
    bool hasPageHeaders() const { return m_hasPageHeaders; }
    bool firstScriptPageHasHeader() const { return m_firstScriptPageHasHeader; }

    void main() override;

    const std::vector<ScriptImportScene>& scenes() const { return m_results.scenes; }
    const std::vector<ScriptImportScriptPart>& scriptParts() const { return m_results.scriptParts; }
    const std::vector<PDFElement>& elements() const { return m_results.elements; }
    const QStringList& endOfActPages() const { return m_results.endOfActPages; }
    const QString& waterMark() const { return m_results.waterMark; }
    qint64 pageCount() const { return m_results.pageCount; }
    QSizeF paperSize() const { return m_results.paperSize; }
    qint64 unreadableCharacters() const { return m_results.unreadableCharacters; }
    const PDFElement* pdfElementForType(qint64 type) const {
        return m_results.pdfElementForType(type);
    }
    qint64 nextSceneID() const { return m_results.nextSceneID(); }
    qint64 nextScriptPartID() const { return m_results.nextScriptPartID(); }
    void updateElementType(qint64 type, float leftX, float maxX) {
        m_results.updateElementType(type, leftX, maxX);
    }
    ExchangeFileOutcome exchangeFileOutcome() const { return m_exchangeFileOutcome; }
    // The page (from 1) that ended the pass with kPDFPageTooLarge; 0 otherwise.
    qint64 tooLargePage() const { return m_tooLargePage; }
    // When the script was read without scene numbers and none of its pages has text at a
    // screenplay's action column (100 to 120 points from the page's left edge), so that no
    // heading can be told: where most of its rows begin, in points. 0 otherwise.
    float marginOutsideActionColumn() const { return m_marginOutsideActionColumn; }

private:
    // The PDF pass: every page from the starting one is read into runs and surveyed
    // (pdf_script_pages.h); the script pages are then read with scene numbers when the survey
    // found them, else (or when asked) without. Cancellation is checked before each page of
    // both loops, not only as the pass begins: closing the revisions window cancels the pass and
    // waits for it, and a pass that ran on would hold the application until the last page of a
    // long or hostile file. A cancelled pass reports nothing.
    void parsePDFFile();
    // False when cancelled before the last page.
    bool readScriptPages(PDFScriptPages& scriptPages);
    void parseOskelarEncryptedFileContents();
    void reportFinished(qint64 code);

    QString m_pdfScriptFile;
    qint64 m_startingPageNumber = 0;
    QString m_password;
    bool m_hasSceneNumbers = true;
    bool m_hasPageHeaders = false;
    bool m_firstScriptPageHasHeader = false;
    QString m_oskelarEncryptedFileContents;  // null: not an exchange-file read
    std::weak_ptr<PDFParsedScriptDelegate> m_delegate;
    ScriptWords m_words;
    QStringList m_intExtTitles;
    QStringList m_dayNightTitles;

    PDFParsedScriptResults m_results;
    ExchangeFileOutcome m_exchangeFileOutcome = ExchangeFileOutcome::NotRead;
    qint64 m_tooLargePage = 0;
    float m_marginOutsideActionColumn = 0;
    bool m_reported = false;
};

}  // namespace brannock
