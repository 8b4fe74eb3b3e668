// Fixture paths come from the test data folder the build names.

#include "script_fixtures.h"

#include <QFile>
#include <cstdio>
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

std::string pdfStream(const std::string& data) {
    return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

bool writeRawOnePagePDF(const QString& target, const std::string& fonts, const std::string& content,
                        const std::vector<std::string>& objects) {
    std::vector<std::string> bodies = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font " + fonts +
            " >> /Contents 4 0 R >>",
        pdfStream(content)};
    bodies.insert(bodies.end(), objects.begin(), objects.end());
    std::string file = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        offsets.push_back(file.size());
        file += std::to_string(index + 1) + " 0 obj\n" + bodies[index] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    file += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(bodies.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    QFile out(target);
    return out.open(QIODevice::WriteOnly) &&
           out.write(file.data(), static_cast<qint64>(file.size())) ==
               static_cast<qint64>(file.size());
}

}  // namespace brannock::test
