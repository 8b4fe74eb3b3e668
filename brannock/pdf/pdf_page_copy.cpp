// qpdf copies a foreign page with its resources; inherited page attributes (a media box kept on
// the page tree) are first pushed down onto each source page, so that a copied page keeps the size
// it had. qpdf reports failures by exceptions; none leaves this file.

#include "brannock/pdf/pdf_page_copy.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace brannock {

namespace {

std::unique_ptr<QPDF> newDocument() {
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    return pdf;
}

}  // namespace

PDFPageCopy::PDFPageCopy() : m_output(newDocument()) {
    m_output->emptyPDF();
}

PDFPageCopy::~PDFPageCopy() = default;

int PDFPageCopy::pageCount() const {
    return m_pageCount;
}

int PDFPageCopy::appendPages(const QString& sourcePath, int firstPage, int lastPage) {
    m_errorString.clear();
    if (!QFileInfo(sourcePath).isFile()) {
        m_errorString = QStringLiteral("No file at %1").arg(sourcePath);
        return -1;
    }
    std::unique_ptr<QPDF> source = newDocument();
    std::vector<QPDFPageObjectHelper> pages;
    try {
        source->processFile(QFile::encodeName(sourcePath).constData());
        QPDFPageDocumentHelper helper(*source);
        helper.pushInheritedAttributesToPage();
        pages = helper.getAllPages();
    } catch (const std::exception& error) {
        m_errorString = QString::fromUtf8(error.what());
        return -1;
    }

    const int first = std::max(firstPage, 1);
    const int last = std::min<qint64>(lastPage, qint64(pages.size()));
    int appended = 0;
    try {
        QPDFPageDocumentHelper output(*m_output);
        for (int page = first; page <= last; ++page) {
            output.addPage(pages[std::size_t(page - 1)], false);
            ++appended;
        }
    } catch (const std::exception& error) {
        // Pages added before the failure stay; the caller is told how far it got.
        m_errorString = QString::fromUtf8(error.what());
        m_pageCount += appended;
        m_sources.push_back(std::move(source));
        return -1;
    }
    m_pageCount += appended;
    m_sources.push_back(std::move(source));
    return appended;
}

bool PDFPageCopy::write(const QString& targetPath) {
    m_errorString.clear();
    // qpdf writes the whole document into memory; QSaveFile puts it in place only when complete.
    std::string bytes;
    try {
        QPDFWriter writer(*m_output);
        writer.setOutputMemory();
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        bytes.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception& error) {
        m_errorString = QString::fromUtf8(error.what());
        return false;
    }
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit()) {
        m_errorString = file.errorString();
        return false;
    }
    return true;
}

int PDFPageCopy::copyPages(const QString& sourcePath, int firstPage, int lastPage,
                           const QString& targetPath, QString* errorString) {
    PDFPageCopy copy;
    const int appended = copy.appendPages(sourcePath, firstPage, lastPage);
    const bool written = appended >= 0 && copy.write(targetPath);
    if (errorString) {
        *errorString = copy.errorString();
    }
    return written ? appended : -1;
}

int PDFPageCopy::pageCountOf(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return -1;
    }
    const std::unique_ptr<QPDF> source = newDocument();
    try {
        source->processFile(QFile::encodeName(path).constData());
        return int(std::min<std::size_t>(QPDFPageDocumentHelper(*source).getAllPages().size(),
                                         std::size_t(kAllPages)));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace brannock
