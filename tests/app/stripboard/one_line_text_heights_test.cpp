// The short way of a strip text's height gives what laying the text out gives: for texts that
// plainly fit one line (which do take it), for texts around the width where wrapping starts, and
// for texts it leaves to the measuring (line breaks, tabs, characters of other scripts).

#include "app/stripboard/one_line_text_heights.h"
#include "app/stripboard/strip_face.h"
#include "kestrin/core/text_measuring.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

std::vector<QFont> faceFonts() {
    return {StripFace::valueFontForType(1), StripFace::valueFontForType(3), StripFace::labelFont(),
            kestrin::systemFont(9, false), kestrin::systemFont(20, true)};
}

TEST(OneLineTextHeightsTest, PlainTextsThatFitOneLineSkipTheLayoutAndKeepTheirHeight) {
    OneLineTextHeights heights;
    const QFont font = StripFace::valueFontForType(3);
    for (const QString& text :
         {QStringLiteral("12A"), QStringLiteral("The ferry crossing, part 17"),
          QStringLiteral("Äänekoski, côte d'Azur ß"), QStringLiteral("  two  spaces  ")}) {
        EXPECT_TRUE(heights.plainlyFitsOneLine(text, 300.0f, font)) << text.toStdString();
        EXPECT_EQ(heights.heightForWidth(text, 300.0f, font),
                  kestrin::heightForWidth(text, 300.0f, font))
            << text.toStdString();
    }
    EXPECT_EQ(heights.heightForWidth(QString(), 300.0f, font), 0.0f);
}

TEST(OneLineTextHeightsTest, TextsTheShortWayCannotJudgeAreMeasured) {
    OneLineTextHeights heights;
    const QFont font = StripFace::valueFontForType(3);
    for (const QString& text :
         {QStringLiteral("first\nsecond"), QStringLiteral("tab\there"),
          QStringLiteral("東京 station"), QStringLiteral("soft\u00ADhyphen"),
          QStringLiteral("line\u2028separator"),
          QStringLiteral("a long description that cannot fit in so narrow a field")}) {
        EXPECT_FALSE(heights.plainlyFitsOneLine(text, 120.0f, font)) << text.toStdString();
        EXPECT_EQ(heights.heightForWidth(text, 120.0f, font),
                  kestrin::heightForWidth(text, 120.0f, font))
            << text.toStdString();
    }
}

// Every beginning of a sentence in every width from narrow to wide, in the faces' fonts: the
// answers match the layout's wherever wrapping starts.
TEST(OneLineTextHeightsTest, HeightsMatchTheLayoutAroundTheWrappingWidth) {
    const QString sentence = QStringLiteral(
        "WAVE-BREAK JETTY: Rain lashes the ferry, AV Tj fi ffl ... 0123456789 Wyoming déjà vu");
    int shortWays = 0;
    for (const QFont& font : faceFonts()) {
        OneLineTextHeights heights;
        for (qsizetype length = 1; length <= sentence.size(); length += 3) {
            const QString text = sentence.left(length);
            for (float width = 10.0f; width <= 700.0f; width += 7.5f) {
                shortWays += heights.plainlyFitsOneLine(text, width, font) ? 1 : 0;
                ASSERT_EQ(heights.heightForWidth(text, width, font),
                          kestrin::heightForWidth(text, width, font))
                    << text.toStdString() << " in " << width;
            }
        }
    }
    EXPECT_GT(shortWays, 0);
}

}  // namespace
}  // namespace tarvo
