// Fixture paths come from the test data folder the build names.

#include "script_fixtures.h"

#include <QFile>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace brannock::test {

QString scriptFixturePath(const QString& name) {
    return QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/") + name;
}

QByteArray scriptFixtureData(const QString& name) {
    QFile file(scriptFixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

bool writeEncryptedCopy(const QString& source, const QString& target, const char* userPassword) {
    try {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(source).constData());
        // The writer keeps the name's pointer until it writes: the bytes outlive it.
        const QByteArray targetName = QFile::encodeName(target);
        QPDFWriter writer(pdf, targetName.constData());
        writer.setR6EncryptionParameters(userPassword, "owner secret", true, true, true, true, true,
                                         true, qpdf_r3p_full, true);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool writeOnePagePDF(const QString& target, const std::string& content, bool compress) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        std::string data = content;
        if (compress) {
            Pl_Buffer buffer("compressed");
            Pl_Flate deflate("deflate", &buffer, Pl_Flate::a_deflate);
            deflate.write(reinterpret_cast<const unsigned char*>(content.data()), content.size());
            deflate.finish();
            auto bytes = buffer.getBufferSharedPointer();
            data.assign(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
        }
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, data);
        if (compress) {
            stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
        }
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 612 792] /Resources << /Font << /F1 << /Type /Font "
            "/Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >> >> >> >>"));
        page.replaceKey("/Contents", stream);
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
        const QByteArray targetName = QFile::encodeName(target);
        QPDFWriter writer(pdf, targetName.constData());
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool writeManyStreamPDF(const QString& target, const std::string& content, int pages, int streams) {
    QFile file(target);
    if (!writeOnePagePDF(target, content, true) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray onePage = file.readAll();
    file.close();
    try {
        QPDF pdf;
        pdf.processMemoryFile("one page", onePage.constData(), std::size_t(onePage.size()));
        QPDFPageDocumentHelper document(pdf);
        QPDFPageObjectHelper page = document.getAllPages().front();
        QPDFObjectHandle pageObject = page.getObjectHandle();
        const std::shared_ptr<Buffer> deflated = pageObject.getKey("/Contents").getRawStreamData();
        std::vector<QPDFObjectHandle> array;
        for (int i = 0; i < streams; ++i) {
            QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, deflated);
            stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
            array.push_back(stream);
        }
        pageObject.replaceKey("/Contents", QPDFObjectHandle::newArray(array));
        for (int i = 1; i < pages; ++i) {
            document.addPage(page.shallowCopyPage(), false);
        }
        const QByteArray path = QFile::encodeName(target);
        QPDFWriter writer(pdf, path.constData());
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace brannock::test
