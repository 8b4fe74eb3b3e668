// Tests of the PDF recording and run stages on small hand-made operator lists: TJ numbers and
// glyph widths, fonts through encodings, glyph names and the unknown-text marker, reading order,
// watermarks, revision marks and text drawn twice, the transformation with q and Q, and the caps
// of a character map.

#include <qpdf/QPDFObjectHandle.hh>

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

#include "brannock/parsers/pdf_font_collection.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_text_recorder.h"
#include "brannock/parsers/pdf_to_unicode_map.h"

namespace brannock {
namespace {

PDFOperand number(double value) {
    PDFOperand operand;
    operand.kind = PDFOperand::Kind::Number;
    operand.number = value;
    return operand;
}

PDFOperand string(const std::string& bytes) {
    PDFOperand operand;
    operand.kind = PDFOperand::Kind::String;
    operand.bytes = bytes;
    return operand;
}

PDFOperand name(const std::string& text) {
    PDFOperand operand;
    operand.kind = PDFOperand::Kind::Name;
    operand.bytes = text;
    return operand;
}

void call(PDFTextRecorder& recorder, std::string_view op, std::vector<PDFOperand> operands) {
    recorder.handleOperator(op, operands.data(), operands.size());
}

class PDFRecorderTest : public testing::Test {
protected:
    void SetUp() override {
        // F1: WinAnsi Courier; F2: Differences naming glyphs; F3: no encoding of its own.
        m_fonts = PDFFontCollection::fromFontDictionary(
            QPDFObjectHandle::parse("<< /F1 << /Type /Font /Subtype /Type1 /BaseFont /Courier "
                                    "/Encoding /WinAnsiEncoding >> "
                                    "/F2 << /Type /Font /Subtype /Type1 /BaseFont /X "
                                    "/Encoding << /Differences [65 /aogonek /f_f /uni0141] >> >> "
                                    "/F3 << /Type /Font /Subtype /TrueType /BaseFont /Sym "
                                    "/FontDescriptor << /Flags 4 >> >> >>"),
            m_cache);
        m_recorder.setFontCollection(m_fonts);
    }

    PDFFontCache m_cache;
    std::shared_ptr<PDFFontCollection> m_fonts;
    PDFTextRecorder m_recorder;
};

TEST_F(PDFRecorderTest, TJRecordsEachStringWithItsWidthsAndTheNumbersBeforeIt) {
    call(m_recorder, "Tf", {name("F1"), number(12)});
    PDFOperand array;
    array.kind = PDFOperand::Kind::Array;
    array.elements = {string(" Hello"), number(-250), string("World ")};
    call(m_recorder, "TJ", {array});
    array.elements = {number(120), string("A")};
    call(m_recorder, "TJ", {array});
    array.elements = {string("AB"), number(10), number(20)};
    call(m_recorder, "TJ", {array});
    const auto& records = m_recorder.codeObjects();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].code, PDFTextCode::Tf);
    EXPECT_EQ(records[0].value, 12);
    EXPECT_EQ(records[1].text, " Hello");
    EXPECT_EQ(records[1].value, 0);
    // Courier without widths of its own: 0.6 of the size a code.
    EXPECT_FLOAT_EQ(records[1].advance.width, 3.6f);
    EXPECT_TRUE(records[1].advance.measured);
    EXPECT_EQ(records[1].advance.codes, 6);
    EXPECT_EQ(records[1].advance.spaces, 1);
    EXPECT_FLOAT_EQ(records[1].advance.leadingWidth, 0.6f);
    EXPECT_EQ(records[2].text, "World ");
    EXPECT_EQ(records[2].value, -250);
    EXPECT_FLOAT_EQ(records[2].advance.trailingWidth, 0.6f);
    EXPECT_EQ(records[2].advance.trailingSpaces, 1);
    EXPECT_EQ(records[3].text, "A");
    EXPECT_EQ(records[3].value, 120);
    EXPECT_EQ(records[4].text, "AB");
    // The numbers after the last string move the text on, without text of their own.
    EXPECT_TRUE(records[5].text.isNull());
    EXPECT_EQ(records[5].value, 30);
}

TEST(PDFFontWidths, SimpleAndCompositeFontsMeasureTheirCodes) {
    PDFFontCache cache;
    const auto fonts = PDFFontCollection::fromFontDictionary(
        QPDFObjectHandle::parse(
            "<< /S << /Type /Font /Subtype /TrueType /BaseFont /P /Encoding /WinAnsiEncoding "
            "/FirstChar 65 /LastChar 66 /Widths [722 667] "
            "/FontDescriptor << /Flags 32 /MissingWidth 250 >> >> "
            "/C << /Type /Font /Subtype /Type0 /BaseFont /Q /Encoding /Identity-H "
            "/DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /DW 500 "
            "/W [3 [278 556] 10 12 333] >>] >> "
            "/T << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >> >>"),
        cache);
    PDFStringAdvance simple;
    EXPECT_EQ(fonts->fontNamed("S")->textOfString("AB C", &simple), "AB C");
    EXPECT_FLOAT_EQ(simple.width, 0.722f + 0.667f + 0.25f + 0.25f);
    EXPECT_EQ(simple.codes, 4);
    EXPECT_EQ(simple.spaces, 1);
    EXPECT_TRUE(simple.measured);
    // Without widths only Courier's pitch is known; other fonts are estimated by it.
    PDFStringAdvance estimated;
    EXPECT_EQ(fonts->fontNamed("T")->textOfString("Ab", &estimated), "Ab");
    EXPECT_FLOAT_EQ(estimated.width, 1.2f);
    EXPECT_FALSE(estimated.measured);
    PDFStringAdvance composite;
    fonts->fontNamed("C")->textOfString(std::string("\0\3\0\4\0\13\0\40", 8), &composite);
    EXPECT_FLOAT_EQ(composite.width, 0.278f + 0.556f + 0.333f + 0.5f);
    EXPECT_EQ(composite.codes, 4);
    EXPECT_EQ(composite.spaces, 0);  // a two-byte code 32 takes no word spacing
    EXPECT_TRUE(composite.measured);
}

TEST(PDFFontWidths, TextWrittenTopToBottomIsNotReadAsARow) {
    PDFFontCache cache;
    const auto fonts = PDFFontCollection::fromFontDictionary(
        QPDFObjectHandle::parse(
            "<< /V << /Type /Font /Subtype /Type0 /BaseFont /Q /Encoding /Identity-V "
            "/DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /DW 1000 >>] >> "
            "/H << /Type /Font /Subtype /Type0 /BaseFont /Q /Encoding /UniJIS-UCS2-H "
            "/DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /DW 1000 >>] >> >>"),
        cache);
    PDFStringAdvance vertical;
    EXPECT_EQ(fonts->fontNamed("V")->textOfString(std::string("\0\101", 2), &vertical),
              kUnknownTextMarker);
    EXPECT_FLOAT_EQ(vertical.width, 0);
    EXPECT_EQ(fonts->fontNamed("H")->textOfString(std::string("\0\101", 2)), "A");
}

TEST_F(PDFRecorderTest, FontsDecodeThroughTheirEncodings) {
    call(m_recorder, "Tf", {name("F1"), number(12)});
    call(m_recorder, "Tj", {string("Caf\xE9 \x92")});
    call(m_recorder, "Tf", {name("F2"), number(12)});
    call(m_recorder, "Tj", {string("ABC")});
    call(m_recorder, "Tf", {name("F3"), number(12)});
    call(m_recorder, "Tj", {string("x")});
    call(m_recorder, "Tf", {name("Missing"), number(12)});
    call(m_recorder, "Tj", {string("y")});
    call(m_recorder, "Tj", {number(1)});  // wrong operand kind: nothing recorded
    std::vector<PDFCodeObject> records;
    for (const PDFCodeObject& record : m_recorder.codeObjects()) {
        if (record.code != PDFTextCode::Tf) {
            records.push_back(record);
        }
    }
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].text, QString::fromUtf8("Café ’"));
    EXPECT_EQ(records[1].text, QString::fromUtf8("ąffŁ"));
    EXPECT_EQ(records[2].text, QString(QChar(kUnreadableCharacter)));  // a code without text
    EXPECT_TRUE(records[3].text.isNull());
}

// A character map past its caps keeps what comes first: ranges beyond kMaxRanges and entries
// beyond kMaxEntries are left out, and an array range's destinations count towards the entries.
TEST(PDFToUnicodeMap, RangesAndEntriesPastTheCapsAreLeftOut) {
    const int over = PDFToUnicodeMap::kMaxRanges + 100;
    std::string data = "1 begincodespacerange <00000000> <FFFFFFFF> endcodespacerange\n";
    char line[64];
    data += std::to_string(over) + " beginbfrange\n";
    for (int range = 0; range < over; ++range) {
        std::snprintf(line, sizeof line, "<%08X> <%08X> <0041>\n", 4 * range, 4 * range + 1);
        data += line;
    }
    data += "endbfrange\n" + std::to_string(over) + " beginbfchar\n";
    for (int entry = 0; entry < over; ++entry) {
        std::snprintf(line, sizeof line, "<%08X> <0042>\n", 4 * entry + 2);
        data += line;
    }
    data += "endbfchar\n";
    const PDFToUnicodeMap map = PDFToUnicodeMap::fromCMapData(data);
    EXPECT_EQ(map.textForCode(0), QStringLiteral("A"));
    EXPECT_EQ(map.textForCode(1), QStringLiteral("B"));  // the range's next code
    EXPECT_EQ(map.textForCode(4 * (PDFToUnicodeMap::kMaxRanges - 1)), QStringLiteral("A"));
    EXPECT_TRUE(map.textForCode(4 * PDFToUnicodeMap::kMaxRanges).isNull());
    EXPECT_EQ(map.textForCode(2), QStringLiteral("B"));
    EXPECT_EQ(map.textForCode(4 * (PDFToUnicodeMap::kMaxEntries - 1) + 2), QStringLiteral("B"));
    EXPECT_TRUE(map.textForCode(4 * PDFToUnicodeMap::kMaxEntries + 2).isNull());

    // An array range names one destination per code, as far as the entry cap allows.
    std::string arrays = "1 begincodespacerange <0000> <FFFF> endcodespacerange\n1 beginbfrange\n";
    arrays += "<0000> <FFFF> [";
    for (int entry = 0; entry < PDFToUnicodeMap::kMaxEntries + 10; ++entry) {
        arrays += "<0044>";
    }
    arrays += "]\nendbfrange\n";
    const PDFToUnicodeMap listed = PDFToUnicodeMap::fromCMapData(arrays);
    EXPECT_EQ(listed.textForCode(PDFToUnicodeMap::kMaxEntries - 1), QStringLiteral("D"));
    EXPECT_TRUE(listed.textForCode(PDFToUnicodeMap::kMaxEntries).isNull());
}

TEST_F(PDFRecorderTest, OperandsAreTakenFromTheTopOfTheStack) {
    call(m_recorder, "Tm", {number(1), number(0), number(0), number(1), number(72), number(720)});
    call(m_recorder, "Tm", {number(0), number(72), number(720)});  // too few: nothing
    call(m_recorder, "T*", {});
    call(m_recorder, "TL", {number(12)});
    const auto& records = m_recorder.codeObjects();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].code, PDFTextCode::Tm);
    EXPECT_EQ(records[0].x, 72);
    EXPECT_EQ(records[0].y, 720);
    EXPECT_EQ(records[0].d, 1);
    EXPECT_EQ(records[1].y, -1);
    EXPECT_EQ(records[2].y, 12);
}

TEST_F(PDFRecorderTest, MarkedContentTextStandsInForCodesTheTextMapLacks) {
    // F3 maps no code; its strings inside a span read as the span's /ActualText, the first one
    // taking it all; a span's text given by name comes from the page's properties.
    PDFOperand actual;
    actual.kind = PDFOperand::Kind::Dictionary;
    actual.hasActualText = true;
    actual.bytes = std::string("\xFE\xFF\0G\0o", 6);
    m_recorder.setNamedActualTexts({{"P1", "Caf\xE9"}});
    call(m_recorder, "Tf", {name("F3"), number(12)});
    call(m_recorder, "BDC", {name("Span"), actual});
    call(m_recorder, "Tj", {string("x")});
    call(m_recorder, "BMC", {name("Inner")});
    call(m_recorder, "Tj", {string("y")});
    call(m_recorder, "EMC", {});
    call(m_recorder, "EMC", {});
    call(m_recorder, "BDC", {name("Span"), name("P1")});
    call(m_recorder, "Tj", {string("z")});
    call(m_recorder, "EMC", {});
    call(m_recorder, "EMC", {});  // one too many: nothing to end
    call(m_recorder, "Tj", {string("w")});
    call(m_recorder, "BDC", {name("Span"), name("Missing")});
    call(m_recorder, "Tj", {string("v")});
    call(m_recorder, "EMC", {});
    QStringList texts;
    for (const PDFCodeObject& record : m_recorder.codeObjects()) {
        if (record.code == PDFTextCode::Tj) {
            texts.append(record.text);
        }
    }
    const QString none{QChar(kUnreadableCharacter)};
    EXPECT_EQ(texts, QStringList({"Go", "", QString::fromUtf8("Café"), none, none}));
}

PDFCodeObject code(PDFTextCode kind, float x = 0, float y = 0, QString text = QString()) {
    PDFCodeObject object;
    object.code = kind;
    object.x = x;
    object.y = y;
    object.text = std::move(text);
    return object;
}

PDFCodeObject matrix(PDFTextCode kind, float a, float b, float c, float d, float e, float f) {
    PDFCodeObject object = code(kind, e, f);
    object.a = a;
    object.b = b;
    object.c = c;
    object.d = d;
    return object;
}

// The runs one page of records makes.
std::vector<PDFImportLine> runsOf(const std::vector<PDFCodeObject>& records, QString& waterMark) {
    PDFRunBuilder builder;
    std::vector<PDFImportLine> runs;
    EXPECT_TRUE(builder.makeRuns(records, waterMark, runs));
    return runs;
}

TEST(PDFRunBuilder, PlacesRunsThroughTheWholeTransformation) {
    QString waterMark;
    const std::vector<PDFImportLine> runs = runsOf(
        {
            // Two flips cancel: the text stands where its matrix puts it.
            matrix(PDFTextCode::cm, 1, 0, 0, -1, 0, 800),
            code(PDFTextCode::q),
            matrix(PDFTextCode::cm, 1, 0, 0, -1, 0, 800),
            matrix(PDFTextCode::Tm, 1, 0, 0, 1, 108, 700),
            code(PDFTextCode::Tj, 0, 0, "Upright *"),
            code(PDFTextCode::Q),
            // One flip (restored by Q to the first): y counts from the top.
            matrix(PDFTextCode::Tm, 12, 0, 0, -12, 72, 100),
            code(PDFTextCode::Tj, 0, 0, "Flipped"),
            code(PDFTextCode::TD, 0, -14),
            code(PDFTextCode::TStar),
            code(PDFTextCode::Tj, 0, 0, "Lower"),
            // A turned stamp is the watermark, once.
            matrix(PDFTextCode::Tm, 0.7f, 0.7f, -0.7f, 0.7f, 200, 300),
            code(PDFTextCode::Tj, 0, 0, "DRAFT"),
            code(PDFTextCode::Tj, 0, 0, "DRAFT"),
            // Whichever operator shows it.
            code(PDFTextCode::TJ, 0, 0, "COPY"),
            code(PDFTextCode::TQuote, 0, 0, "SEVEN"),
        },
        waterMark);
    EXPECT_EQ(waterMark, "DRAFT COPY SEVEN");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Upright");
    EXPECT_EQ(runs[0].x, 108);
    EXPECT_EQ(runs[0].y, 700);
    EXPECT_EQ(runs[1].text, "Flipped");
    EXPECT_EQ(runs[1].y, 700);
    // TD moved 14 down in text space (scaled by the flipped matrix), then T* its leading of 14
    // in text space too.
    EXPECT_EQ(runs[2].text, "Lower");
    EXPECT_EQ(runs[2].y, 700 - 14 * 12 - 14 * 12);
}

PDFCodeObject shown(PDFTextCode kind, QString text, float width, int spaces, float before = 0) {
    PDFCodeObject object = code(kind, 0, 0, std::move(text));
    object.value = before;
    object.advance.width = width;
    object.advance.codes = static_cast<int>(object.text.size());
    object.advance.spaces = spaces;
    object.advance.measured = true;
    return object;
}

PDFCodeObject valued(PDFTextCode kind, float value) {
    PDFCodeObject object = code(kind);
    object.value = value;
    return object;
}

TEST(PDFRunBuilder, ShownStringsAdvanceByWidthsSpacingAndScaling) {
    QString waterMark;
    const std::vector<PDFImportLine> runs = runsOf(
        {
            code(PDFTextCode::BT),
            valued(PDFTextCode::Tf, 10),
            matrix(PDFTextCode::Tm, 1, 0, 0, 1, 100, 500),
            valued(PDFTextCode::Tc, 1),
            valued(PDFTextCode::Tw, 2),
            valued(PDFTextCode::Tz, 50),
            // ((1.5 * 10) + 1 * 3 + 2 * 1) * 0.5 = 10 points.
            shown(PDFTextCode::Tj, "a b", 1.5f, 1),
            valued(PDFTextCode::Ts, 3),
            shown(PDFTextCode::Tj, "c", 0.5f, 0),
            // A TJ number of -500 moves on 500/1000 * 10 * 0.5 = 2.5 points.
            shown(PDFTextCode::TJ, "d", 0.5f, 0, -500),
        },
        waterMark);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].x, 100);
    EXPECT_FLOAT_EQ(runs[0].width, 10);
    EXPECT_FLOAT_EQ(runs[0].height, 10);
    EXPECT_FLOAT_EQ(runs[1].x, 110);
    EXPECT_FLOAT_EQ(runs[1].y, 503);  // raised by the rise
    EXPECT_FLOAT_EQ(runs[2].x, 110 + 3 + 2.5f);
}

TEST(PDFRunBuilder, PiecesOfARowJoinIntoWordsAndColumnsStayApart) {
    // Font size 12: a gap up to 1.2 meets, up to 15 is a word space, more parts columns.
    std::vector<PDFImportLine> runs = {
        {"12", 54, 700, 12, 12},        {"thr", 108, 700, 16, 12},      {"ee", 124.5f, 700, 10, 12},
        {"days", 137.5f, 700, 22, 12},  {"later", 174.5f, 700, 24, 12}, {"12", 552, 700, 12, 12},
        {"unmeasured", 600, 700, 0, 0}, {"x", 605, 700, 5, 12}};
    ASSERT_TRUE(PDFRunBuilder::sortAndClean(runs));
    QStringList texts;
    for (const PDFImportLine& run : runs) {
        texts.append(run.text);
    }
    EXPECT_EQ(texts, QStringList({"12", "three days later", "12", "unmeasured", "x"}));
    EXPECT_FLOAT_EQ(runs[1].width, 174.5f + 24 - 108);
}

TEST(PDFRunBuilder, SortsIntoRowsAndDropsDoublesAndUnknownText) {
    std::vector<PDFImportLine> runs = {{"right", 300, 701.5f},         {"left", 72, 700},
                                       {"higher", 300, 702.5f},        {"bold", 72, 700},
                                       {"unknownunichar9999", 10, 10}, {"low", 72, 100}};
    PDFRunBuilder::sortAndClean(runs);
    QStringList texts;
    for (const PDFImportLine& run : runs) {
        texts.append(run.text);
    }
    // 300/701.5 and 72/700 share a row; 300/704 stands above it.
    EXPECT_EQ(texts, QStringList({"higher", "left", "right", "low"}));
    EXPECT_EQ(PDFImportLine({"a", 300, 700}).sortyx({"b", 72, 702}), PDFOrder::Descending);
}

}  // namespace
}  // namespace brannock
