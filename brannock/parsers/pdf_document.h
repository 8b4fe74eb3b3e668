// A PDF file opened through qpdf for script import: unlocking with a password, the pages, each
// page's crop box, decoded content (capped) and fonts. No qpdf exception leaves this class; a
// damaged part of a page reads as missing.

#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "brannock/parsers/pdf_font_collection.h"
#include "brannock/parsers/script_file.h"

class QPDF;
class QPDFPageObjectHelper;

namespace brannock {

class PDFDocument {
public:
    // Files above this size are not read.
    static constexpr qint64 kMaxFileBytes = kMaxScriptFileBytes;
    // A page's decoded content above this size is refused as hostile.
    static constexpr std::size_t kMaxPageContentBytes = std::size_t(64) << 20;

    enum class OpenResult { Opened, NotAPDF, WrongPassword, Locked };

    PDFDocument();
    ~PDFDocument();
    PDFDocument(const PDFDocument&) = delete;
    PDFDocument& operator=(const PDFDocument&) = delete;

    // Tries the empty password first; an encrypted document is then unlocked with `password`
    // (UTF-8), which must be right when one is given. The password is never logged.
    OpenResult open(const QString& path, const QString& password);

    int pageCount() const;
    // The crop box (inherited, else the media box) as width and height; (0, 0) when unreadable.
    QSizeF cropBoxSize(int page) const;
    // The page's content streams decoded one after another, each line-ended; "" when unreadable,
    // nothing when together they pass kMaxPageContentBytes (checked while each one inflates).
    std::optional<std::string> pageContent(int page) const;
    // The fonts of the page's "Font" resources; nullptr when the page has none.
    std::shared_ptr<PDFFontCollection> fontCollection(int page, PDFFontCache& cache) const;
    // The /ActualText strings of the page's "Properties" resources (marked content), by name;
    // at most kMaxNamedProperties of them.
    static constexpr std::size_t kMaxNamedProperties = 1 << 14;
    std::unordered_map<std::string, std::string> namedActualTexts(int page) const;

private:
    std::unique_ptr<QPDF> m_pdf;
    std::vector<QPDFPageObjectHelper> m_pages;
};

}  // namespace brannock
