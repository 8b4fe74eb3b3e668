// qpdf throws QPDFExc for unreadable files and wrong passwords; the open path maps them to the
// four outcomes. Warnings are kept off the console and dropped after each use, so a damaged file
// cannot pile them up.

#include "brannock/parsers/pdf_document.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFileInfo>
#include <cmath>

#include "brannock/parsers/pdf_capped_buffer.h"

namespace brannock {

namespace {

// The outcome of one processFile call. PasswordRefused stands apart from Unreadable because it
// alone lets open go on to the caller's password.
enum class Attempt { Opened, PasswordRefused, Unreadable };

Attempt tryOpen(QPDF& pdf, const QByteArray& path, const std::string& password) {
    try {
        pdf.processFile(path.constData(), password.c_str());
        return Attempt::Opened;
    } catch (const QPDFExc& error) {
        // This handler has to come before the one for std::exception, from which QPDFExc derives;
        // otherwise the error code would be lost and a locked file would pass for an unreadable
        // one.
        return error.getErrorCode() == qpdf_e_password ? Attempt::PasswordRefused
                                                       : Attempt::Unreadable;
    } catch (const std::exception&) {
        return Attempt::Unreadable;
    }
}

std::unique_ptr<QPDF> newDocument() {
    auto pdf = std::make_unique<QPDF>();
    // This only keeps warnings from being printed; qpdf still collects them, so the methods below
    // empty the list with getWarnings.
    pdf->setSuppressWarnings(true);
    return pdf;
}

}  // namespace

PDFDocument::PDFDocument() = default;

PDFDocument::~PDFDocument() = default;

// The members are assigned only once the file is open and its pages are listed, so a result other
// than Opened leaves an earlier document in place.
PDFDocument::OpenResult PDFDocument::open(const QString& path, const QString& password) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes) {
        return OpenResult::NotAPDF;
    }
    const QByteArray file = QFile::encodeName(path);
    const std::string secret = password.toStdString();
    std::unique_ptr<QPDF> pdf = newDocument();
    // The empty password comes first, since an encrypted file may open without one. If a password
    // was given, an encrypted file is then opened again with it, so a wrong one yields
    // WrongPassword even where the empty one worked.
    switch (tryOpen(*pdf, file, "")) {
        case Attempt::Unreadable:
            return OpenResult::NotAPDF;
        case Attempt::Opened:
            if (!pdf->isEncrypted() || secret.empty()) {
                break;
            }
            [[fallthrough]];
        case Attempt::PasswordRefused:
            if (secret.empty()) {
                return OpenResult::Locked;
            }
            // A second attempt needs a new QPDF, as the first has already been given the file.
            pdf = newDocument();
            switch (tryOpen(*pdf, file, secret)) {
                case Attempt::Unreadable:
                    return OpenResult::NotAPDF;
                case Attempt::PasswordRefused:
                    return OpenResult::WrongPassword;
                case Attempt::Opened:
                    break;
            }
            break;
    }
    try {
        m_pages = QPDFPageDocumentHelper(*pdf).getAllPages();
    } catch (const std::exception&) {
        return OpenResult::NotAPDF;
    }
    pdf->getWarnings();
    // The page handles in m_pages refer to objects of this QPDF. Moving the pointer leaves the
    // object where it is, so they stay valid as long as m_pdf keeps it.
    m_pdf = std::move(pdf);
    return OpenResult::Opened;
}

int PDFDocument::pageCount() const {
    return static_cast<int>(m_pages.size());
}

// Gives 0 by 0 when the page number is out of range (at() throws, also for a negative number) or
// the box is unusable.
QSizeF PDFDocument::cropBoxSize(int page) const {
    try {
        QPDFPageObjectHelper helper = m_pages.at(static_cast<std::size_t>(page));
        QPDFObjectHandle box = helper.getCropBox();
        if (box.isRectangle()) {
            const QPDFObjectHandle::Rectangle rectangle = box.getArrayAsRectangle();
            // Opposite corners may come in either order: [612 792 0 0] still measures 612 by 792.
            const double width = std::fabs(rectangle.urx - rectangle.llx);
            const double height = std::fabs(rectangle.ury - rectangle.lly);
            if (std::isfinite(width) && std::isfinite(height)) {
                return QSizeF(width, height);
            }
        }
    } catch (const std::exception&) {
    }
    return QSizeF(0, 0);
}

// Call only after a successful open. Nothing is returned only when the cap is passed; a missing or
// damaged page gives the text decoded so far, possibly empty.
std::optional<std::string> PDFDocument::pageContent(int page) const {
    // Each stream is decoded straight into the capped buffer (qpdf's own page pipe would first
    // join them all in memory, past any cap); a newline keeps a token from running on into the
    // next stream.
    PDFCappedBuffer buffer(kMaxPageContentBytes);
    try {
        QPDFPageObjectHelper helper = m_pages.at(static_cast<std::size_t>(page));
        QPDFObjectHandle contents = helper.getObjectHandle().getKey("/Contents");
        // /Contents may be one stream or an array of them; a single object is wrapped so that one
        // loop serves both, and a missing entry is dropped by the isStream test.
        std::vector<QPDFObjectHandle> streams =
            contents.isArray() ? contents.getArrayAsVector() : std::vector{contents};
        for (QPDFObjectHandle stream : streams) {
            if (!stream.isStream()) {
                continue;
            }
            if (!buffer.appendStream(stream, qpdf_dl_specialized)) {
                break;  // what was decoded before the damage is still read
            }
            static const unsigned char kNewline[] = {'\n'};
            // The newline counts towards the cap: streams that fill it exactly make this write
            // throw and set the overflow flag.
            buffer.write(kNewline, 1);
        }
    } catch (const std::exception&) {
        // What was decoded before the damage is still read.
    }
    m_pdf->getWarnings();
    if (buffer.overflowed()) {
        return std::nullopt;
    }
    // data() returns a reference, so without the move the whole page would be copied.
    return std::move(buffer.data());
}

std::shared_ptr<PDFFontCollection> PDFDocument::fontCollection(int page,
                                                               PDFFontCache& cache) const {
    try {
        QPDFPageObjectHelper helper = m_pages.at(static_cast<std::size_t>(page));
        // Resources may be inherited from a parent node of the page tree, which getAttribute
        // follows; false leaves a shared dictionary uncopied.
        QPDFObjectHandle resources = helper.getAttribute("/Resources", false);
        if (!resources.isDictionary()) {
            return nullptr;
        }
        QPDFObjectHandle fonts = resources.getKey("/Font");
        if (!fonts.isDictionary()) {
            return nullptr;
        }
        auto collection = PDFFontCollection::fromFontDictionary(fonts, cache);
        m_pdf->getWarnings();
        return collection;
    } catch (const std::exception&) {
        m_pdf->getWarnings();
        return nullptr;
    }
}

// Collects the texts of property lists that marked content refers to by name. An exception ends
// the search but keeps the entries already found.
std::unordered_map<std::string, std::string> PDFDocument::namedActualTexts(int page) const {
    std::unordered_map<std::string, std::string> texts;
    try {
        QPDFPageObjectHelper helper = m_pages.at(static_cast<std::size_t>(page));
        QPDFObjectHandle resources = helper.getAttribute("/Resources", false);
        QPDFObjectHandle properties =
            resources.isDictionary() ? resources.getKey("/Properties") : QPDFObjectHandle();
        if (properties.isDictionary()) {
            for (auto [key, value] : properties.ditems()) {
                if (texts.size() >= kMaxNamedProperties) {
                    break;
                }
                QPDFObjectHandle text =
                    value.isDictionary() ? value.getKey("/ActualText") : QPDFObjectHandle();
                if (text.isString()) {
                    // Dropping the slash turns "/MC0" into "MC0", the form in which the content
                    // scanner hands over names. The value is the string's raw bytes, not yet
                    // decoded to Unicode.
                    texts.emplace(key.substr(1), text.getStringValue());
                }
            }
        }
    } catch (const std::exception&) {
    }
    m_pdf->getWarnings();
    return texts;
}

}  // namespace brannock
