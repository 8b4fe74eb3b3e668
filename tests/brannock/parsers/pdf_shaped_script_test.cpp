// Tests of a numbered script in Malayalam, its pages written as a shaper and its PDF writer lay
// them out: glyphs in visual order, a vowel sign drawn before its consonant, a ligature, a sign
// split around its consonant. Two writers: one that gives each glyph the text of the first
// cluster it was shown in and wraps every other cluster in /ActualText (as Typst does), and one
// that gives each glyph its own character and no spans (as a font's character map would). The
// headings are numbered in line, the number at the heading's place ("1. INT. HOUSE"), and one
// heading is its number alone.

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "brannock/parsers/pdf_parsed_script.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace shaped_script_test {

// The glyphs of the Malayalam font, by code (its CIDs), with their advances in thousandths of
// the size and the character each stands for on its own.
enum Glyph : quint16 { E = 1, Pa, Aa, Tta, I, Va, Ra, Ya, La, ChilluL, Duu, Space };
struct GlyphInfo {
    int width;
    const char* character;
};
const std::map<quint16, GlyphInfo> kGlyphs = {
    {E, {420, "െ"}},  {Pa, {600, "പ"}},      {Aa, {380, "ാ"}},  {Tta, {560, "ട"}},
    {I, {300, "ി"}},  {Va, {560, "വ"}},      {Ra, {520, "ര"}},  {Ya, {600, "യ"}},
    {La, {560, "ല"}}, {ChilluL, {480, "ൽ"}}, {Duu, {700, "ദൂ"}}, {Space, {260, " "}}};

// A cluster as the shaper gives it: its text and its glyphs in the order they are drawn.
struct Cluster {
    const char* text;
    std::vector<quint16> glyphs;
};

const Cluster kSpace = {" ", {Space}};
const std::vector<Cluster> kPodi = {{"പൊ", {E, Pa, Aa}}, {"ടി", {Tta, I}}};
const std::vector<Cluster> kVaa = {{"വാ", {Va, Aa}}};
const std::vector<Cluster> kVara = {{"വ", {Va}}, {"ര", {Ra}}};
const std::vector<Cluster> kVeyilil = {
    {"വെ", {E, Va}}, {"യി", {Ya, I}}, {"ലി", {La, I}}, {"ൽ", {ChilluL}}};
const std::vector<Cluster> kDoore = {{"ദൂ", {Duu}}, {"രെ", {E, Ra}}};

std::vector<Cluster> words(std::initializer_list<std::vector<Cluster>> list) {
    std::vector<Cluster> clusters;
    for (const std::vector<Cluster>& word : list) {
        if (!clusters.empty()) {
            clusters.push_back(kSpace);
        }
        clusters.insert(clusters.end(), word.begin(), word.end());
    }
    return clusters;
}

std::string utf16Hex(const QString& text) {
    std::string hex;
    char unit[8];
    for (const QChar c : text) {
        std::snprintf(unit, sizeof unit, "%04X", unsigned(c.unicode()));
        hex += unit;
    }
    return hex;
}

enum class Writer { ClusterTextAndSpans, CharacterPerGlyph };

// One page at 12 points, y counted from the top as the writer's flipped page has it: Latin text
// in Courier (F1), Malayalam in a composite font (F2) whose text map the writer fills as it shows
// the glyphs.
class ShapedPage {
public:
    explicit ShapedPage(Writer writer) : m_writer(writer) {}

    void latin(double x, double y, const std::string& text) {
        m_content +=
            "BT /F1 12 Tf 1 0 0 -1 " + number(x) + " " + number(y) + " Tm (" + text + ") Tj ET\n";
    }

    // Returns where the text ends.
    double shaped(double x, double y, const std::vector<Cluster>& clusters) {
        m_content += "BT /F2 12 Tf\n";
        std::vector<quint16> plain;
        double plainX = x;
        const auto flushPlain = [&] {
            if (!plain.empty()) {
                m_content += "1 0 0 -1 " + number(plainX) + " " + number(y) + " Tm [<" +
                             codes(plain) + ">] TJ\n";
                plain.clear();
            }
        };
        for (const Cluster& cluster : clusters) {
            const QString text = QString::fromUtf8(cluster.text);
            bool spanned = false;
            if (m_writer == Writer::CharacterPerGlyph) {
                for (const quint16 glyph : cluster.glyphs) {
                    m_toUnicode[glyph] = QString::fromUtf8(kGlyphs.at(glyph).character);
                }
            } else {
                // The first glyph takes the cluster's text unless an earlier cluster gave it one;
                // a cluster of more glyphs, or of a glyph mapped otherwise, is a span.
                const auto mapped = m_toUnicode.find(cluster.glyphs.front());
                spanned = cluster.glyphs.size() > 1 ||
                          (mapped != m_toUnicode.end() && mapped->second != text);
                m_toUnicode.try_emplace(cluster.glyphs.front(), text);
            }
            if (!spanned) {
                if (plain.empty()) {
                    plainX = x;
                }
                plain.insert(plain.end(), cluster.glyphs.begin(), cluster.glyphs.end());
            } else {
                flushPlain();
                // The last glyph of a cluster placed by an offset of its own, as marks are.
                const std::vector<quint16>& glyphs = cluster.glyphs;
                std::string shown;
                if (glyphs.size() > 1) {
                    shown = "<" + codes({glyphs.begin(), glyphs.end() - 1}) + "> -20 <" +
                            codes({glyphs.back()}) + ">";
                } else {
                    shown = "<" + codes(glyphs) + ">";
                }
                m_content += "/Span <</ActualText <FEFF" + utf16Hex(text) + ">>> BDC 1 0 0 -1 " +
                             number(x) + " " + number(y) + " Tm [" + shown + "] TJ EMC\n";
            }
            for (const quint16 glyph : cluster.glyphs) {
                x += kGlyphs.at(glyph).width * 12.0 / 1000;
            }
        }
        flushPlain();
        m_content += "ET\n";
        return x;
    }

    bool write(const QString& path) const {
        std::string widths;
        for (const auto& [code, info] : kGlyphs) {
            widths += std::to_string(info.width) + " ";
        }
        std::string map =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
            std::to_string(m_toUnicode.size()) + " beginbfchar\n";
        for (const auto& [code, text] : m_toUnicode) {
            map += "<" + codes({code}) + "> <" + utf16Hex(text) + ">\n";
        }
        map += "endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        return test::writeRawOnePagePDF(
            path,
            "<< /F1 << /Type /Font /Subtype /Type1 /BaseFont /Courier "
            "/Encoding /WinAnsiEncoding >> /F2 5 0 R >>",
            "1 0 0 -1 0 792 cm\n" + m_content,
            {"<< /Type /Font /Subtype /Type0 /BaseFont /AAAAAA+Manjari /Encoding /Identity-H "
             "/DescendantFonts [6 0 R] /ToUnicode 7 0 R >>",
             "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /AAAAAA+Manjari /CIDSystemInfo "
             "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor 8 0 R "
             "/DW 0 /W [1 [" +
                 widths + "]] /CIDToGIDMap /Identity >>",
             test::pdfStream(map),
             "<< /Type /FontDescriptor /FontName /AAAAAA+Manjari /Flags 4 /FontBBox [0 -300 "
             "1000 900] /ItalicAngle 0 /Ascent 900 /Descent -300 /CapHeight 700 /StemV 80 >>"});
    }

private:
    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    static std::string codes(const std::vector<quint16>& glyphs) {
        std::string hex;
        char code[8];
        for (const quint16 glyph : glyphs) {
            std::snprintf(code, sizeof code, "%04X", unsigned(glyph));
            hex += code;
        }
        return hex;
    }

    Writer m_writer;
    std::string m_content;
    std::map<quint16, QString> m_toUnicode;
};

// Headings numbered in line at 1.5 inches, their text a Courier space after the number; action
// at 1.5 inches too. A line of action opens with a year in Courier that runs into a Malayalam
// word; scene 3's heading is its number alone.
bool writeScript(const QString& path, Writer writer) {
    ShapedPage page(writer);
    page.latin(108, 72, "1.");
    page.latin(129.6, 72, "INT. HOUSE - NIGHT");
    page.shaped(108, 96, words({kPodi, kVaa, kVara}));
    page.latin(108, 120, "1913");
    page.shaped(136.8, 120, words({{{"ൽ", {ChilluL}}}, kVeyilil, kDoore}));
    page.latin(108, 144, "2.");
    page.latin(129.6, 144, "EXT. ROAD - DAY");
    page.shaped(108, 168, kDoore);
    page.latin(108, 192, "3.");
    page.shaped(108, 216, words({kVeyilil, kPodi}));
    return page.write(path);
}

class PDFShapedScript : public testing::TestWithParam<Writer> {};

TEST_P(PDFShapedScript, ReadsInReadingOrderWithItsNumberedScenesOnly) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("shaped.pdf"));
    ASSERT_TRUE(writeScript(path, GetParam()));
    PDFParsedScript script(path, 1, QString());
    script.main();

    QStringList numbers;
    for (const ScriptImportScene& scene : script.scenes()) {
        numbers.append(scene.sceneNumber);
    }
    // The year is no scene; the number alone is one, with an empty heading.
    EXPECT_EQ(numbers, QStringList({"1.", "2.", "3."}));
    EXPECT_EQ(test::textsOfType(script, kPartSceneHeading),
              QStringList({"INT. HOUSE - NIGHT", "EXT. ROAD - DAY", ""}));
    EXPECT_EQ(test::textsOfType(script, kPartAction),
              QStringList({QString::fromUtf8("പൊടി വാ വര"), QString::fromUtf8("1913ൽ വെയിലിൽ ദൂരെ"),
                           QString::fromUtf8("ദൂരെ"), QString::fromUtf8("വെയിലിൽ പൊടി")}));
    EXPECT_EQ(script.unreadableCharacters(), 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, PDFShapedScript,
                         testing::Values(Writer::ClusterTextAndSpans, Writer::CharacterPerGlyph));

}  // namespace shaped_script_test
}  // namespace brannock
