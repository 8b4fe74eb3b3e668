// Tests of the content lexer and operand stack: each case is a page's content and the operators
// it hands on, with their operands written out (numbers as %g, strings in brackets as bytes,
// names with "/", arrays in square brackets, dictionaries as their /ActualText in braces, opaque
// operands as "?").

#include <gtest/gtest.h>

#include <cstdio>

#include "brannock/parsers/pdf_content_scanner.h"

namespace brannock {
namespace {

// Turns an operand into text so that a case can state its expectation as one string. Arrays call
// this again for each element. A dictionary's bytes count only when its flag says that it has an
// actual text; otherwise the braces stay empty.
std::string written(const PDFOperand& operand) {
    switch (operand.kind) {
        case PDFOperand::Kind::Number: {
            char text[32];
            // With %g a number has at most six significant digits and perhaps an exponent, so 32
            // characters are enough.
            std::snprintf(text, sizeof text, "%g", operand.number);
            return text;
        }
        case PDFOperand::Kind::String:
            return "<" + operand.bytes + ">";
        case PDFOperand::Kind::Name:
            return "/" + operand.bytes;
        case PDFOperand::Kind::Array: {
            std::string text = "[";
            for (const PDFOperand& element : operand.elements) {
                // The text starts as "[", so a size above 1 means that an element is already there
                // and a space has to come first.
                text += (text.size() > 1 ? " " : "") + written(element);
            }
            return text + "]";
        }
        case PDFOperand::Kind::Dictionary:
            return "{" + std::string(operand.hasActualText ? operand.bytes : "") + "}";
        case PDFOperand::Kind::Other:
            return "?";
    }
    return {};
}

// Writes each operator out during the call itself, operands first and name last, as in the
// content. Nothing of the name's view or the operand array is kept afterwards. An operator without
// operands gives its bare name, as "BT".
class OperatorList : public PDFOperatorHandler {
public:
    void handleOperator(std::string_view name, const PDFOperand* operands,
                        std::size_t count) override {
        std::string line;
        for (std::size_t i = 0; i < count; ++i) {
            line += written(operands[i]) + " ";
        }
        m_lines.push_back(line + std::string(name));
    }
    std::vector<std::string> m_lines;
};

struct ScanCase {
    const char* name;
    std::string content;
    std::vector<std::string> operators;
};

class ContentScan : public testing::TestWithParam<ScanCase> {};

// The scan returns true for the damaged cases too, since a string or array left open is no
// failure. The limit of 1000 is far above what a case holds, so it plays no part here.
TEST_P(ContentScan, HandsOnEachOperatorWithItsOperands) {
    OperatorList list;
    EXPECT_TRUE(PDFContentScanner::scan(GetParam().content, 1000, list));
    EXPECT_EQ(list.m_lines, GetParam().operators);
}

using namespace std::string_literals;

// Octal escapes take at most three digits, so \0614 is "1" followed by a plain "4". An odd last
// hex digit is filled up with 0: "4" becomes 40, "@". In /C#2 one digit is too few for an escape
// and the name stays as written. A dictionary ignores an actual text that belongs to a nested one
// or is not a string. In the last case Td closes off the open array and gets no operands, while "3
// w" reads normally. The expected text with zero bytes needs its s suffix, or it would end at the
// first of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentScan,
    testing::Values(
        ScanCase{"Numbers", "1 -2.5 +3 .5 -.25 4. Td", {"1 -2.5 3 0.5 -0.25 4 Td"}},
        ScanCase{"OperatorsTakeTheirOwnOperands",
                 "BT /F1 12 Tf 72 700 Td ET",
                 {"BT", "/F1 12 Tf", "72 700 Td", "ET"}},
        ScanCase{"OperatorsWithoutSpaceBetween",
                 "q 1 0 0 1 0 0 cm[(a)-120(b)]TJ Q",
                 {"q", "1 0 0 1 0 0 cm", "[<a> -120 <b>] TJ", "Q"}},
        ScanCase{"LiteralStringEscapes", R"((a\(b\)c\\d\n\101\0614) Tj)", {"<a(b)c\\d\nA14> Tj"}},
        ScanCase{"BalancedParenthesesNeedNoEscape", "(f(o)o) Tj", {"<f(o)o> Tj"}},
        ScanCase{"LineContinuationAndEndOfLine", "(a\\\r\nb\rc) Tj", {"<ab\nc> Tj"}},
        ScanCase{"HexStringsWithSpacesAndAnOddDigit",
                 "<41 42 4> Tj <00410042> Tj",
                 {"<AB@> Tj", "<\0A\0B> Tj"s}},
        ScanCase{"NamesWithHexEscapes", "/A#20B /C#2 Tf", {"/A B /C#2 Tf"}},
        ScanCase{"CommentsAreSkipped", "% a comment (not a string\n1 2 Td %end", {"1 2 Td"}},
        ScanCase{"DictionariesKeepOnlyTheirOwnActualText",
                 "/Span <</ActualText (x) /MCID 3 <</N 1>> >> BDC EMC "
                 "/P <</Alt (y) /E <</ActualText (z)>> /ActualText /N>> BDC "
                 "[<</ActualText (w)>>] 1 d",
                 {"/Span {x} BDC", "EMC", "/P {} BDC", "[{}] 1 d"}},
        ScanCase{"NestedArraysAreOneOpaqueElement", "[1 [2 3] 4] 0 d", {"[1 ? 4] 0 d"}},
        ScanCase{"KeywordsAreOpaqueAndStraysAreSkipped", "true null { } ) > 5 w", {"? ? 5 w"}},
        ScanCase{"InlineImageDataIsSkipped",
                 "BI /W 2 /H 1 /BPC 8 /CS /G ID \x01(EI) Tj\x02 EI (after) Tj",
                 {"BI", "<after> Tj"}},
        ScanCase{"UnclosedStringAtTheEnd", "(abc", {}},
        ScanCase{"UnclosedArrayIsDroppedByTheNextOperator", "[1 2 Td 3 w", {"Td", "3 w"}}),
    [](const testing::TestParamInfo<ScanCase>& scanCase) {
        // GoogleTest allows only letters, digits and underscores in these names and wants each one
        // unique, hence the case names without spaces.
        return std::string(scanCase.param.name);
    });

// Four operators against a limit of three: the first three are still handed on, and the false
// result tells the caller that content was left unread.
TEST(ContentScanLimits, StopsAfterTheMostOperatorsItMayRead) {
    OperatorList list;
    EXPECT_FALSE(PDFContentScanner::scan("q Q q Q", 3, list));
    EXPECT_EQ(list.m_lines.size(), 3u);
}

TEST(ContentScanLimits, ABoundlessStringKeepsOnlyItsFirstBytes) {
    OperatorList list;
    const std::string content =
        "(" + std::string(PDFContentScanner::kMaxTokenBytes + 100, 'x') + ") Tj 1 w";
    EXPECT_TRUE(PDFContentScanner::scan(content, 10, list));
    ASSERT_EQ(list.m_lines.size(), 2u);
    // Besides the kept bytes the line holds the two brackets and the three characters of " Tj".
    EXPECT_EQ(list.m_lines[0].size(), PDFContentScanner::kMaxTokenBytes + 2 + 3);
    // The 100 bytes over the limit are read up to the closing parenthesis and dropped, so the next
    // operator comes out whole.
    EXPECT_EQ(list.m_lines[1], "1 w");
}

}  // namespace
}  // namespace brannock
