// Fixture paths come from the test data folder the build names.

#include "script_fixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>

#include "brannock/parsers/pdf_to_unicode_map.h"

namespace brannock::test {

// Finds and reads the script fixtures and writes PDF files for tests, by qpdf or as hand-assembled
// bytes. The writers report failure as false, and those using qpdf turn its exceptions into that
// result. writeManyStreamPDF starts from the file writeOnePagePDF makes and then overwrites it,
// and writeUnmappedCopy rewrites both the character maps and the page contents of an existing PDF.
// Where the exact form of a stream matters, the writer is told to preserve it.
QString scriptFixturePath(const QString& name) {
    return QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/") + name;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller sees a
// missing fixture only as missing data.
QByteArray scriptFixtureData(const QString& name) {
    QFile file(scriptFixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The source has to be a different file from the target, since qpdf still reads objects from it
// while writing. Revision 6 means AES-256; every permission is granted and the metadata is
// encrypted along with the rest.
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

// `content` is a page's drawing operators and has to name its font /F1, the only one in the page's
// resources. With `compress` the bytes are deflated here, not by the writer.
bool writeOnePagePDF(const QString& target, const std::string& content, bool compress) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        std::string data = content;
        if (compress) {
            Pl_Buffer buffer("compressed");
            Pl_Flate deflate("deflate", &buffer, Pl_Flate::a_deflate);
            deflate.write(reinterpret_cast<const unsigned char*>(content.data()), content.size());
            // Finishing flushes the last deflated bytes into the buffer, which refuses to hand out
            // its data before that.
            deflate.finish();
            auto bytes = buffer.getBufferSharedPointer();
            data.assign(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
        }
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, data);
        // newStream stores the bytes as given, so the filter has to be declared by hand; without
        // it a reader would take the deflated bytes for operators.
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
        // By default the writer deflates plain streams, and a file asked for without compression
        // would come out compressed.
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// An empty document still has a catalog and a page tree, so the result is a well-formed PDF whose
// page count is 0.
bool writePDFWithoutPages(const QString& target) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        const QByteArray path = QFile::encodeName(target);
        QPDFWriter writer(pdf, path.constData());
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Makes a small file that is costly to read: the pages share one set of streams. With 100 pages
// and 50 streams the file stores 50 content streams, yet a reader decoding every page in turn
// decodes 5000. Fewer than 2 pages still gives one page.
bool writeManyStreamPDF(const QString& target, const std::string& content, int pages, int streams) {
    QFile file(target);
    if (!writeOnePagePDF(target, content, true) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The first file is held in memory because its path is written again below. qpdf reads from
    // these bytes without copying them, so they have to outlive the `pdf` object.
    const QByteArray onePage = file.readAll();
    file.close();
    try {
        QPDF pdf;
        pdf.processMemoryFile("one page", onePage.constData(), std::size_t(onePage.size()));
        QPDFPageDocumentHelper document(pdf);
        QPDFPageObjectHelper page = document.getAllPages().front();
        QPDFObjectHandle pageObject = page.getObjectHandle();
        // The raw data is still deflated, so every new stream can use the same buffer as it is and
        // only needs the filter named.
        const std::shared_ptr<Buffer> deflated = pageObject.getKey("/Contents").getRawStreamData();
        std::vector<QPDFObjectHandle> array;
        for (int i = 0; i < streams; ++i) {
            QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, deflated);
            stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
            array.push_back(stream);
        }
        // This comes before the pages are copied: a shallow copy takes over the references in the
        // array, so each copy points to the same streams.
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

// /Length counts the data alone, not the line break before endstream: "BT ET" gives 5. The data
// goes in unescaped, so it may be binary.
std::string pdfStream(const std::string& data) {
    return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// Assembles the file byte by byte, so malformed fonts or objects reach the reader just as given.
// `fonts` has to be a complete dictionary or a reference, since the text after it closes only
// /Resources. The first four objects are fixed, so `objects` are numbered from 5, and `fonts`
// refers to them by those numbers.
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
        // The offset is taken before the object is appended, so it points at the object's number;
        // the first is 9, the length of the header line.
        offsets.push_back(file.size());
        file += std::to_string(index + 1) + " 0 obj\n" + bodies[index] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    // The table has one entry more than there are objects, for the free object 0: four bodies give
    // "0 5". /Size below follows the same count.
    file += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // A cross-reference entry is exactly 20 bytes, which is why the offset is padded to 10
        // digits and a space stands before the line break. Readers find an entry by multiplying
        // its number.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(bodies.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    QFile out(target);
    // A short write counts as failure too, not just a file that cannot be opened.
    return out.open(QIODevice::WriteOnly) &&
           out.write(file.data(), static_cast<qint64>(file.size())) ==
               static_cast<qint64>(file.size());
}

QStringList textsOfType(const PDFParsedScript& script, qint64 type) {
    QStringList texts;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == type) {
            texts.append(part.scriptText);
        }
    }
    return texts;
}

namespace {

// A ToUnicode map of the codes below 2^16 that `text` gives a text outside `left out`.
std::string toUnicodeWithout(const std::map<quint32, QString>& text, const QString& leftOut) {
    std::vector<std::string> entries;
    char line[64];
    for (const auto& [code, characters] : text) {
        // Codes standing for several characters, such as a ligature, are dropped as well, so they
        // lose their text along with those in `leftOut`.
        if (characters.size() == 1 && !leftOut.contains(characters.front())) {
            std::snprintf(line, sizeof line, "<%04X> <%04X>\n", code,
                          unsigned(characters.front().unicode()));
            entries.push_back(line);
        }
    }
    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A CMap allows at most 100 entries in one bfchar section, so 250 entries become sections of
    // 100, 100 and 50.
    for (std::size_t i = 0; i < entries.size(); i += 100) {
        const std::size_t count = std::min<std::size_t>(100, entries.size() - i);
        map += std::to_string(count) + " beginbfchar\n";
        for (std::size_t j = i; j < i + count; ++j) {
            map += entries[j];
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

// Characters in `marked` lose their map entry but get their text back as /ActualText around the
// glyph; those in `bare` lose it with nothing in its place. The fonts of a page are handled before
// its contents, because the contents are decoded with the collected `text`. The source has to be a
// different file from the target, as qpdf reads it until the end of writing.
bool writeUnmappedCopy(const QString& source, const QString& target, const QString& marked,
                       const QString& bare) {
    try {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(source).constData());
        // The text of each code, from the fonts' own maps before they lose any (the pages share
        // their font).
        std::map<quint32, QString> text;
        std::set<QPDFObjGen> rewritten;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
            for (auto [name, font] : fonts.ditems()) {
                QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
                // A map shared by several fonts or pages is rewritten once; its object number
                // tells whether it has been seen.
                if (!toUnicode.isStream() || !rewritten.insert(toUnicode.getObjGen()).second) {
                    continue;
                }
                const auto data = toUnicode.getStreamData(qpdf_dl_generalized);
                const PDFToUnicodeMap map = PDFToUnicodeMap::fromCMapData(
                    std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
                for (quint32 code = 0; code < 0x10000; ++code) {
                    const QString characters = map.textForCode(code);
                    if (!characters.isNull()) {
                        text[code] = characters;
                    }
                }
                // The new map is plain text, so the null filter and parameters remove the old
                // ones, which would have a reader try to inflate it.
                toUnicode.replaceStreamData(toUnicodeWithout(text, marked + bare),
                                            QPDFObjectHandle::newNull(),
                                            QPDFObjectHandle::newNull());
            }
            QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
            const auto data = contents.getStreamData(qpdf_dl_generalized);
            const QString content = QString::fromLatin1(
                reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
            // Matches strings of a single four-digit code in upper-case hex shown by Tj. Text
            // shown in another form is copied unchanged and gets no marking.
            static const QRegularExpression shown(QStringLiteral("<([0-9A-F]{4})> Tj"));
            QString written;
            qsizetype from = 0;
            for (auto match = shown.globalMatch(content); match.hasNext();) {
                const QRegularExpressionMatch string = match.next();
                written += content.mid(from, string.capturedStart() - from);
                from = string.capturedEnd();
                // A code that no map covers gives an empty string here, so its glyph is copied as
                // it stands.
                const QString characters = text[string.captured(1).toUInt(nullptr, 16)];
                if (characters.size() == 1 && marked.contains(characters.front())) {
                    // If code 0024 stands for a marked "A", "<0024> Tj" becomes "/Span
                    // <</ActualText <FEFF0041>>> BDC <0024> Tj EMC". FEFF is the byte order mark
                    // that makes a PDF text string UTF-16.
                    written += QStringLiteral("/Span <</ActualText <FEFF%1>>> BDC %2 EMC")
                                   .arg(unsigned(characters.front().unicode()), 4, 16, QChar(u'0'))
                                   .arg(string.captured(0));
                } else {
                    written += string.captured(0);
                }
            }
            // Copies what follows the last match, or the whole content when nothing matched.
            written += content.mid(from);
            contents.replaceStreamData(written.toStdString(), QPDFObjectHandle::newNull(),
                                       QPDFObjectHandle::newNull());
        }
        const QByteArray targetName = QFile::encodeName(target);
        QPDFWriter writer(pdf, targetName.constData());
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace brannock::test
