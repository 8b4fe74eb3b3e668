// Tests of codes a PDF font's own maps leave without text, read through the embedded font
// program: a small TrueType program made here (a Unicode map and a Macintosh code table for the
// capitals, glyphs 1 to 26) behind a composite font, a CID-to-glyph map and a symbolic simple
// font; and a Type 1 program's built-in encoding. What is still without text is counted.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <gtest/gtest.h>
#include <string>

#include "brannock/parsers/pdf_font.h"
#include "brannock/parsers/pdf_font_program.h"

namespace brannock {
namespace {

void put16(std::string& bytes, unsigned value) {
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

void put32(std::string& bytes, unsigned value) {
    put16(bytes, value >> 16);
    put16(bytes, value & 0xFFFF);
}

// A TrueType program of one table, "cmap": the capitals A to Z are glyphs 1 to 26 in its
// Windows Unicode map (format 4) and in its Macintosh code table (format 0).
std::string capitalsProgram() {
    std::string unicode;
    put16(unicode, 4);
    put16(unicode, 32);  // length
    put16(unicode, 0);
    put16(unicode, 4);  // two segments
    put16(unicode, 4);
    put16(unicode, 1);
    put16(unicode, 0);
    put16(unicode, 'Z');
    put16(unicode, 0xFFFF);
    put16(unicode, 0);
    put16(unicode, 'A');
    put16(unicode, 0xFFFF);
    put16(unicode, (1 - 'A') & 0xFFFF);
    put16(unicode, 1);
    put16(unicode, 0);
    put16(unicode, 0);
    std::string mac;
    put16(mac, 0);
    put16(mac, 262);
    put16(mac, 0);
    for (unsigned code = 0; code < 256; ++code) {
        mac += static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 1 : 0);
    }
    std::string cmap;
    put16(cmap, 0);
    put16(cmap, 2);
    put16(cmap, 3);
    put16(cmap, 1);
    put32(cmap, 20);
    put16(cmap, 1);
    put16(cmap, 0);
    put32(cmap, 20 + unsigned(unicode.size()));
    cmap += unicode + mac;
    std::string program;
    put32(program, 0x00010000);
    put16(program, 1);
    put16(program, 16);
    put16(program, 0);
    put16(program, 0);
    program += "cmap";
    put32(program, 0);
    put32(program, 28);
    put32(program, unsigned(cmap.size()));
    return program + cmap;
}

class PDFFontProgramTest : public testing::Test {
protected:
    void SetUp() override { m_pdf.emptyPDF(); }

    QPDFObjectHandle stream(const std::string& data) {
        return QPDFObjectHandle::newStream(&m_pdf, data);
    }

    QPDF m_pdf;
};

TEST_F(PDFFontProgramTest, CodesWithoutTextReadThroughTheEmbeddedProgram) {
    const std::string program = capitalsProgram();
    // Glyphs 11, 9, 20: K, I, T.
    const std::string glyphCodes("\0\13\0\11\0\24", 6);

    QPDFObjectHandle descendant = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /CIDFontType2 /CIDToGIDMap /Identity "
        "/FontDescriptor << /Flags 4 >> >>");
    descendant.getKey("/FontDescriptor").replaceKey("/FontFile2", stream(program));
    QPDFObjectHandle composite = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type0 /BaseFont /Caps /Encoding /Identity-H >>");
    composite.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray({descendant}));
    PDFStringAdvance advance;
    EXPECT_EQ(PDFFont::fromDictionary(composite)->textOfString(glyphCodes, &advance), "KIT");
    EXPECT_EQ(advance.unmappedCodes, 3);

    // The CIDs go through their map to glyphs: CID 1 shows glyph 3 (C), CID 2 glyph 1 (A).
    QPDFObjectHandle mapped = descendant.shallowCopy();
    mapped.replaceKey("/CIDToGIDMap", stream(std::string("\0\0\0\3\0\1", 6)));
    composite.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray({mapped}));
    EXPECT_EQ(PDFFont::fromDictionary(composite)->textOfString(std::string("\0\1\0\2\0\7", 6)),
              QString("CA") + QChar(kUnreadableCharacter));

    // A symbolic simple font without an encoding shows its codes through the code table.
    QPDFObjectHandle simple = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /TrueType /BaseFont /Caps /FontDescriptor << /Flags 4 >> >>");
    simple.getKey("/FontDescriptor").replaceKey("/FontFile2", stream(program));
    EXPECT_EQ(PDFFont::fromDictionary(simple)->textOfString("KITCHEN 7"),
              QString("KITCHEN") + QChar(kUnreadableCharacter) + QChar(kUnreadableCharacter));

    // A Type 1 program's own encoding names its glyphs in its clear text.
    const std::string clearText =
        "%!FontType1\n/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n"
        "dup 65 /Q put\ndup 66 /eacute put\nreadonly def\ncurrentfile eexec\n";
    QPDFObjectHandle type1 = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Sym /FontDescriptor << /Flags 4 >> >>");
    QPDFObjectHandle file = stream(clearText + std::string(40, '\x9c'));
    file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(qint64(clearText.size())));
    type1.getKey("/FontDescriptor").replaceKey("/FontFile", file);
    EXPECT_EQ(PDFFont::fromDictionary(type1)->textOfString("AB"), QString::fromUtf8("Qé"));
}

TEST(PDFFontProgram, DamagedProgramsGiveNothing) {
    const std::string program = capitalsProgram();
    for (std::size_t length = 0; length < program.size(); length += 3) {
        const PDFFontProgram cut = PDFFontProgram::fromTrueType(program.substr(0, length));
        for (quint32 glyph = 0; glyph < 30; ++glyph) {
            const QString text = cut.textForGlyph(glyph);
            EXPECT_TRUE(text.isNull() || (text.size() == 1 && text[0].isUpper())) << length;
        }
    }
    std::string hostile = program;
    hostile[28 + 20 + 6] = '\x7F';  // a segment count past the table's end
    EXPECT_TRUE(PDFFontProgram::fromTrueType(hostile).textForGlyph(1).isNull());
    EXPECT_TRUE(PDFFontProgram::fromType1("/Encoding dup 300 /A put dup x /B put def")
                    .textForCode(65)
                    .isNull());
}

}  // namespace
}  // namespace brannock
