// The bundled fonts are the faces text is drawn in whatever fontconfig would pick for a family
// name ("Courier" resolves to another face where more font packages are installed): the face Qt
// uses is the bundled one, and the script font keeps Courier's advance of 0.6 em.

#include "kestrin/core/bundled_fonts.h"

#include "kestrin/core/text_measuring.h"

#include <gtest/gtest.h>
#include <QFontInfo>

namespace {

TEST(BundledFonts, TheFacesDrawnAreTheBundledOnes) {
    ASSERT_TRUE(kestrin::BundledFonts::load());
    EXPECT_EQ(kestrin::BundledFonts::generalFamily(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(kestrin::BundledFonts::scriptFamily(), QStringLiteral("Liberation Mono"));
    const QFont fonts[] = {kestrin::BundledFonts::generalFont(12),
                           kestrin::BundledFonts::generalFont(12, true),
                           kestrin::BundledFonts::scriptFont(12)};
    const QString families[] = {kestrin::BundledFonts::generalFamily(),
                                kestrin::BundledFonts::generalFamily(),
                                kestrin::BundledFonts::scriptFamily()};
    for (std::size_t i = 0; i < std::size(fonts); ++i) {
        EXPECT_EQ(QFontInfo(fonts[i]).family(), families[i]) << i;
    }
    EXPECT_TRUE(QFontInfo(kestrin::BundledFonts::generalFont(12, true)).bold());
}

TEST(BundledFonts, ScriptTextAdvancesSixTenthsOfAnEmACharacter) {
    // Ten characters of 12 points take 72 points, whatever the characters (advances are kept in
    // 1/64 points).
    const QFont font = kestrin::BundledFonts::scriptFont(12);
    const qreal narrow = kestrin::oneLineSize(QStringLiteral("iiiiiiiiii"), font).width();
    EXPECT_NEAR(narrow, 72.0, 0.2);
    EXPECT_EQ(kestrin::oneLineSize(QStringLiteral("WWWWWxxxxx"), font).width(), narrow);
}

}  // namespace
