// Measuring and fitting text. Fonts differ between machines, so these check relationships (more
// text is taller, the fitted size is the largest that fits) rather than exact widths.

#include "kestrin/core/text_measuring.h"
#include "kestrin/core/bundled_fonts.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// Compares measured heights, fitted font sizes and split lengths with further measurements of the
// same text. The helpers give the units the checks count in: the height of one line, and widths
// cut to whole points as fitting compares them. Where a result should be the largest that fits, a
// test measures it and also the next larger one, which must not fit. The system font is shared by
// the whole process, so the test that replaces it puts the bundled one back before the others run.
const QString kLongWord = QStringLiteral("Supercalifragilisticexpialidocious");
const QString kSentence = QStringLiteral(
    "The crew breaks for lunch after the second setup, then the unit moves to the "
    "harbour; night exteriors start at nine. Is everyone ready? Yes!");

QFont testFont(qreal size = 12.0) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(size);
    return font;
}

// A short text in 1000 points stays on one line, and the capital with the descender makes it an
// ordinary one. Other checks count in multiples of this height.
float lineHeight(const QFont& font) {
    return kestrin::heightForWidth("Xg", 1000.0f, font);
}

int truncatedWidth(const QString& text, const QFont& font) {
    // Fitting compares whole points: a text 150.9 wide is cut to 150 and still fits a box of 150.
    // Comparing the raw width would fail at such sizes.
    return int(std::trunc(kestrin::oneLineSize(text, font).width()));
}

// The font comes by value, so the caller's own keeps its size and weight.
QFont withSize(QFont font, int size, bool bold) {
    font.setPointSize(size);
    font.setBold(bold);
    return font;
}

TEST(TextMeasuring, HeightGrowsAsTheWidthShrinks) {
    const QFont font = testFont();
    const float line = lineHeight(font);
    ASSERT_GT(line, 8.0f);
    ASSERT_LT(line, 24.0f);  // points, not screen pixels

    EXPECT_EQ(kestrin::heightForWidth("", 100.0f, font), 0.0f);
    // An unlimited width leaves the sentence on one line, so it must give exactly one line height.
    EXPECT_FLOAT_EQ(kestrin::heightForWidth(kSentence, FLT_MAX, font), line);
    const float wide = kestrin::heightForWidth(kSentence, 400.0f, font);
    const float narrow = kestrin::heightForWidth(kSentence, 100.0f, font);
    EXPECT_GT(wide, line);
    EXPECT_GT(narrow, wide);
    // A wrapped text is a whole number of lines high, with no extra leading between or after them.
    EXPECT_FLOAT_EQ(std::fmod(narrow, line), 0.0f);
    EXPECT_FLOAT_EQ(kestrin::heightInWidth(kSentence, 100.0f, font), narrow);
}

TEST(TextMeasuring, AMemoGivesTheMeasuredHeightPerWidthAndFontAndStaysBounded) {
    const QFont font = testFont();
    QFont bold = font;
    bold.setBold(true);
    // The memo is made for two texts. The second round asks everything again, so answers that were
    // kept and answers measured anew after it started over are both compared with the direct call.
    kestrin::TextHeightMemo memo(2);
    for (int round = 0; round < 2; ++round) {
        // One text in two widths and two weights: a memo that looked only at the text would give
        // the first height for all four.
        for (const float width : {100.0f, 400.0f}) {
            EXPECT_FLOAT_EQ(memo.heightForWidth(kSentence, width, font),
                            kestrin::heightForWidth(kSentence, width, font));
            EXPECT_FLOAT_EQ(memo.heightForWidth(kSentence, width, bold),
                            kestrin::heightForWidth(kSentence, width, bold));
        }
        // Past two texts it starts again and still measures right.
        for (const char* text : {"a", "b c d", "Xg"}) {
            EXPECT_FLOAT_EQ(memo.heightForWidth(QString::fromLatin1(text), 30.0f, font),
                            kestrin::heightForWidth(QString::fromLatin1(text), 30.0f, font));
        }
    }
}

TEST(TextMeasuring, LineFeedsStartLines) {
    const QFont font = testFont();
    const float line = lineHeight(font);
    // A carriage return with its line feed makes one break, not two, so this is three lines. In
    // the next check the empty line between two line feeds takes a full line of its own.
    EXPECT_FLOAT_EQ(kestrin::heightForWidth("one\ntwo\r\nthree", 500.0f, font), 3 * line);
    EXPECT_FLOAT_EQ(kestrin::heightForWidth("one\n\nthree", 500.0f, font), 3 * line);
    EXPECT_GT(kestrin::oneLineSize("one\ntwo", font).height(),
              kestrin::oneLineSize("one two", font).height());
}

TEST(TextMeasuring, WordWiderThanTheLineBreaksBetweenCharacters) {
    const QFont font = testFont();
    const float line = lineHeight(font);
    const float height = kestrin::heightForWidth(kLongWord, 40.0f, font);
    // No break exists inside the word, so more than two lines can only come from cutting it
    // between characters.
    EXPECT_GT(height, 2 * line);
    // The upper bound is one character to a line: 34 characters, at most 34 lines.
    EXPECT_LE(height, float(kLongWord.size()) * line);
}

TEST(TextMeasuring, DegenerateWidthsStayFinite) {
    const QFont font = testFont();
    // Zero, negative, not a number and infinite: each must still give a positive, finite height,
    // since callers add heights up and compare them.
    for (const float width : {0.0f, -20.0f, std::nanf(""), INFINITY}) {
        const float height = kestrin::heightForWidth(kSentence, width, font);
        EXPECT_TRUE(std::isfinite(height)) << width;
        EXPECT_GT(height, 0.0f) << width;
    }
}

TEST(TextMeasuring, OneLineSizeGrowsWithTextAndFont) {
    const QSizeF small = kestrin::oneLineSize("Scene 12", testFont(10));
    const QSizeF large = kestrin::oneLineSize("Scene 12", testFont(20));
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_GT(kestrin::oneLineSize("Scene 12A", testFont(10)).width(), small.width());
    // An empty text has no height either, not the height of an empty line.
    EXPECT_EQ(kestrin::oneLineSize("", testFont(10)), QSizeF(0, 0));
}

// A size between whole points measures as that size, not as the whole point nearest it: a text in
// the bundled font is a twentieth as wide and as high as at twenty times the size (a whole size),
// where the reference device set 6.5 points at 7 and 4.55 at 5.
TEST(TextMeasuring, ASizeBetweenWholePointsMeasuresAsItself) {
    // Twenty times these gives 130, 91, 78 and 195, all whole. If 6.5 were set at 7, the ratio
    // would be 7 / 130 = 0.0538, well outside the 0.0005 allowed around 0.05.
    for (const qreal size : {6.5, 4.55, 3.9, 9.75}) {
        const QSizeF own =
            kestrin::oneLineSize(kSentence, kestrin::BundledFonts::generalFont(size));
        const QSizeF doubled =
            kestrin::oneLineSize(kSentence, kestrin::BundledFonts::generalFont(size * 20));
        EXPECT_NEAR(own.width() / doubled.width(), 0.05, 0.0005) << size;
        // The box grows with the font, 130 points for 6.5 and 2600 for 130, so the lines break at
        // the same words and the heights stay in the same proportion.
        const float height = kestrin::heightInWidth(kSentence, float(20 * size),
                                                    kestrin::BundledFonts::generalFont(size));
        const float heightDoubled = kestrin::heightInWidth(
            kSentence, float(400 * size), kestrin::BundledFonts::generalFont(size * 20));
        EXPECT_NEAR(height / heightDoubled, 0.05, 0.002) << size;
    }
}

// The general font is the bundled one until the application gives its own, and the call's size
// and weight apply to either; fitting measures in the font given.
TEST(FontFitting, SystemFontIsTheBundledOneUntilTheApplicationGivesOne) {
    const QFont bundled = kestrin::systemFont(14, true);
    EXPECT_EQ(bundled.family(), kestrin::BundledFonts::generalFamily());
    EXPECT_EQ(bundled.pointSizeF(), 14.0);
    EXPECT_TRUE(bundled.bold());

    // Size 30 and bold differ from what the calls below ask for, so a font that kept its own size
    // or weight would show.
    QFont given(QStringLiteral("DejaVu Serif"));
    given.setPointSize(30);
    given.setBold(true);
    kestrin::setSystemFont(given);
    // Everything that depends on the replaced font is worked out before it is put back; the
    // expectations then run on the saved results.
    const QFont set = kestrin::systemFont(9, false);
    const int fitted = kestrin::fitFontSizeStartingWithFontSize(kLongWord, 40, 150, false);
    // Back to the bundled font for the tests that follow.
    kestrin::setSystemFont(kestrin::BundledFonts::generalFont(12));
    EXPECT_EQ(set.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(set.pointSizeF(), 9.0);
    EXPECT_FALSE(set.bold());
    EXPECT_LE(truncatedWidth(kLongWord, withSize(given, fitted, false)), 150);
    EXPECT_GT(truncatedWidth(kLongWord, withSize(given, fitted + 1, false)), 150);
    EXPECT_EQ(kestrin::systemFont(9, false).family(), kestrin::BundledFonts::generalFamily());
}

TEST(FontFitting, SystemFontStartSizeWhenItFits) {
    // The box is exactly as wide as the text cut to whole points, the narrowest in which the start
    // size must still be kept.
    const int width = truncatedWidth("INT. HOUSE", kestrin::systemFont(14, false));
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize("INT. HOUSE", 14, width, false), 14);
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize("INT. HOUSE", 14, 5000, true), 14);
    // An empty text has width 0 and so fits a box of width 0.
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize("", 14, 0, false), 14);
}

TEST(FontFitting, SystemFontGivesTwoWhenNothingFits) {
    // The floor is 2 even when the text is still too wide there, so a caller can't take the result
    // as proof that it fits. A start size of 1 comes back as 2, larger than what was asked.
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize(kSentence, 14, 5, false), 2);
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize(kLongWord, 30, -10, true), 2);
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize("x", 1, 100, false), 2);
}

TEST(FontFitting, SystemFontUnlimitedWidthGivesOneMore) {
    // From 10000 the width counts as unlimited and the answer is the start size plus one, 14 + 1 =
    // 15. At 9999 the text is measured and the start size is the most it can give.
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize(kSentence, 14, 10000, false), 15);
    EXPECT_LE(kestrin::fitFontSizeStartingWithFontSize(kSentence, 14, 9999, false), 14);
}

TEST(FontFitting, SystemFontGivesTheLargestSizeThatFits) {
    for (const bool bold : {false, true}) {
        const int size = kestrin::fitFontSizeStartingWithFontSize(kLongWord, 40, 150, bold);
        // Away from the floor of 2 and from the start size the result comes from the width alone;
        // only then must one size larger be too wide.
        ASSERT_GT(size, 2);
        ASSERT_LT(size, 40);
        EXPECT_LE(truncatedWidth(kLongWord, kestrin::systemFont(size, bold)), 150);
        EXPECT_GT(truncatedWidth(kLongWord, kestrin::systemFont(size + 1, bold)), 150);
    }
}

// The memo answers each start size, width and weight of a text with that fitting's own size.
TEST(FontFitting, TheMemoKeepsEachFittingOfATextApart) {
    struct Fitting {
        QString text;
        int startSize;
        int width;
        bool bold;
    };
    // The first fitting returns as the last, after three different texts have gone through a memo
    // made with 2, so it is answered right whether it was kept or dropped in between.
    const Fitting fittings[] = {
        {kLongWord, 40, 150, false}, {kLongWord, 40, 150, true},  {kLongWord, 40, 90, false},
        {kLongWord, 5, 150, false},  {kSentence, 40, 150, false}, {"", 8, 0, false},
        {kLongWord, 40, 150, false},
    };
    // Another width or start size gives another size, so a memo that mixed them up would answer
    // wrongly.
    const int first = kestrin::fitFontSizeStartingWithFontSize(kLongWord, 40, 150, false);
    ASSERT_NE(kestrin::fitFontSizeStartingWithFontSize(kLongWord, 40, 90, false), first);
    ASSERT_NE(kestrin::fitFontSizeStartingWithFontSize(kLongWord, 5, 150, false), first);
    kestrin::FontSizeFitMemo memo(2);
    for (int round = 0; round < 2; ++round) {
        for (const Fitting& f : fittings) {
            EXPECT_EQ(
                memo.fitFontSizeStartingWithFontSize(f.text, f.startSize, f.width, f.bold),
                kestrin::fitFontSizeStartingWithFontSize(f.text, f.startSize, f.width, f.bold))
                << f.text.toStdString() << " from " << f.startSize << " in " << f.width
                << (f.bold ? " bold" : "") << " round " << round;
        }
    }
}

TEST(FontFitting, NamedFontStartsAtItsSizeRoundedDown) {
    const std::optional<QFont> fitted =
        kestrin::fitFontSizeForTextFieldWithFont("Day 1", testFont(12.7), 9999);
    // The result is optional, so it has to be checked before it is read; an assertion stops the
    // test here, where an expectation would go on to use an empty value.
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(fitted->pointSize(), 12);
    EXPECT_EQ(fitted->family(), testFont().family());
    // At 10000 the named font gives no result at all, where the system font's fitting gives one
    // size more.
    EXPECT_FALSE(kestrin::fitFontSizeForTextFieldWithFont("Day 1", testFont(), 10000));
}

TEST(FontFitting, NamedFontGivesTheLargestSizeThatFits) {
    const std::optional<QFont> fitted =
        kestrin::fitFontSizeForTextFieldWithFont(kSentence, testFont(24), 300);
    ASSERT_TRUE(fitted.has_value());
    const int size = fitted->pointSize();
    ASSERT_GT(size, 2);
    ASSERT_LT(size, 24);
    // The found size is measured in a fresh font of the same family, cut to whole points as above:
    // 300.9 would still fit 300.
    EXPECT_LE(truncatedWidth(kSentence, testFont(size)), 300);
    EXPECT_GT(truncatedWidth(kSentence, testFont(size + 1)), 300);
}

TEST(FontFitting, NamedFontSingleWordWiderThanTheBoxGivesTwo) {
    const std::optional<QFont> fitted =
        kestrin::fitFontSizeForTextFieldWithFont(kLongWord, testFont(18), 3);
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(fitted->pointSize(), 2);
}

TEST(FontFitting, WidthAndHeightNoneOnlyWhenBothAreUnlimited) {
    // Each side is unlimited from 10000. Only when neither limits the text is there nothing to fit
    // and no font returned; with one side at 9999 a font comes back.
    EXPECT_FALSE(kestrin::fitFontSizeForTextFieldWithFont("A", testFont(), 10000, 10000));
    EXPECT_TRUE(kestrin::fitFontSizeForTextFieldWithFont("A", testFont(), 10000, 9999));
    EXPECT_TRUE(kestrin::fitFontSizeForTextFieldWithFont("A", testFont(), 9999, 10000));

    // A huge width still fits the height.
    const std::optional<QFont> fitted =
        kestrin::fitFontSizeForTextFieldWithFont("Call sheet", testFont(200), 20000, 50);
    ASSERT_TRUE(fitted.has_value());
    const int size = fitted->pointSize();
    EXPECT_LT(size, 200);
    EXPECT_LE(std::trunc(kestrin::oneLineSize("Call sheet", testFont(size)).height()), 50);
    EXPECT_GT(std::trunc(kestrin::oneLineSize("Call sheet", testFont(size + 1)).height()), 50);
}

TEST(FontFitting, HugeStartSizesEndInTime) {
    // The extra size for an unlimited width can't be added to INT_MAX without overflow, so the
    // start size itself comes back.
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize(kSentence, INT_MAX, 10000, false), INT_MAX);
    // Trying one size after another from INT_MAX down to 2 would take some two billion
    // measurements, so the search has to take larger steps.
    EXPECT_EQ(kestrin::fitFontSizeStartingWithFontSize(kSentence, INT_MAX, 1, false), 2);
}

// Height of a beginning as the splitter measures it.
float pieceHeight(const QString& text, qsizetype length, float width, const QFont& font) {
    // Heights are cut to whole points before they are compared, as widths are in fitting. A
    // beginning 45.9 high counts as 45.
    return std::trunc(kestrin::heightInWidth(text.left(length), width, font));
}

TEST(SplitText, WholeTextWhenItFits) {
    const QFont font = testFont();
    const kestrin::TextRange range = kestrin::splitText(kSentence, 10000.0f, 200.0f, font);
    EXPECT_EQ(range.location, 0);
    EXPECT_EQ(range.length, kSentence.size());
    // Here a length of 0 is the whole text, so callers can't read 0 as "doesn't fit" without
    // looking at the text.
    EXPECT_EQ(kestrin::splitText("", 0.0f, 200.0f, font).length, 0);
}

TEST(SplitText, PieceEndsAtAKeptBreakAndIsTheLongestThatFits) {
    const QFont font = testFont();
    // Room for two whole lines and a half: the half must not let a third line in.
    const float fit = 2.5f * lineHeight(font);
    const kestrin::TextRange range = kestrin::splitText(kSentence, fit, 150.0f, font);
    ASSERT_GT(range.length, 0);
    ASSERT_LT(range.length, kSentence.size());
    // The character that ends the piece belongs to the piece, be it a space or punctuation, so the
    // next one starts right after it.
    EXPECT_TRUE(QStringLiteral(" ;,:?.!").contains(kSentence.at(range.length - 1)));
    EXPECT_LE(pieceHeight(kSentence, range.length, 150.0f, font), fit);
    // The next piece ending at a space no longer fits.
    const qsizetype next = kSentence.indexOf(u' ', range.length) + 1;
    ASSERT_GT(next, 0);
    EXPECT_GT(pieceHeight(kSentence, next, 150.0f, font), fit);
}

TEST(SplitText, PunctuationIsKeptWithoutSpaces) {
    const QFont font = testFont();
    const QString text = QStringLiteral("alpha,bravo,charlie,delta,echo,foxtrot,golf,hotel");
    // One line of 90 points can't hold the whole list, and with no space in it the cut has to come
    // at a comma, which stays with the word before it.
    const kestrin::TextRange range = kestrin::splitText(text, lineHeight(font), 90.0f, font);
    ASSERT_GT(range.length, 0);
    EXPECT_EQ(text.at(range.length - 1), u',');
}

TEST(SplitText, OpeningParenthesisAndLineFeedAreLeftOut) {
    const QFont font = testFont();
    const float line = lineHeight(font);

    const QString lines = QStringLiteral("first\nsecond\nthird\nfourth");
    const kestrin::TextRange byLines = kestrin::splitText(lines, 2.5f * line, 500.0f, font);
    // Two lines fit in 2.5. The line feed after "second" is in neither the piece nor its length,
    // so the rest begins with it and the caller has to skip it.
    EXPECT_EQ(lines.left(byLines.length), QStringLiteral("first\nsecond"));

    const QString parens = QStringLiteral("aaaaaa(bbbbbb(cccccc(dddddd(eeeeee(ffffff(gggggg");
    const kestrin::TextRange byParens = kestrin::splitText(parens, line, 80.0f, font);
    ASSERT_GT(byParens.length, 0);
    EXPECT_NE(parens.at(byParens.length - 1), u'(');
    // The parenthesis opens the next piece, so it stays with the words it encloses.
    EXPECT_EQ(parens.at(byParens.length), u'(');
}

TEST(SplitText, SingleWordWiderThanTheBoxIsCutBetweenCharacters) {
    const QFont font = testFont();
    const float line = lineHeight(font);
    const kestrin::TextRange range = kestrin::splitText(kLongWord, 1.5f * line, 40.0f, font);
    EXPECT_GT(range.length, 0);
    EXPECT_LT(range.length, kLongWord.size());
    EXPECT_LE(pieceHeight(kLongWord, range.length, 40.0f, font), 1.5f * line);
    // With no break to go back to, the cut is at the very last character that fits: a single one
    // more needs a second line.
    EXPECT_GT(pieceHeight(kLongWord, range.length + 1, 40.0f, font), 1.5f * line);
}

TEST(SplitText, NothingFitsBelowOneLine) {
    const QFont font = testFont();
    // Half a line, a negative height and one that is not a number all give length 0. A caller that
    // repeats the split has to stop on that, or it would never get further.
    EXPECT_EQ(kestrin::splitText(kSentence, 0.5f * lineHeight(font), 150.0f, font).length, 0);
    EXPECT_EQ(kestrin::splitText(kSentence, -3.0f, 150.0f, font).length, 0);
    EXPECT_EQ(kestrin::splitText(kSentence, std::nanf(""), 150.0f, font).length, 0);
}

// Pages filled one after another the way the sides do it: every page takes something, every
// piece fits, and the text runs out.
TEST(SplitText, RepeatedSplittingAlwaysMovesForward) {
    const QFont font = testFont(11);
    // Three lines to a page, at 60 points wide. The long word, twice in a row, can't fit on one
    // line, so cuts between characters come up as well as ordinary breaks.
    const float fit = 3.2f * lineHeight(font);
    QString rest = kSentence + "\n(beat)\n" + kLongWord + kLongWord + " " + kSentence;
    int pages = 0;
    while (!rest.isEmpty()) {
        // Both assertions end the loop: this one after too many pages, the next when a split takes
        // nothing and the rest would stay as it is.
        ASSERT_LT(++pages, 200);
        const kestrin::TextRange range = kestrin::splitText(rest, fit, 60.0f, font);
        ASSERT_GT(range.length, 0) << rest.toStdString();
        EXPECT_LE(pieceHeight(rest, range.length, 60.0f, font), fit);
        rest = rest.mid(range.length);
        // A left-out break opens the next page; it would take a line of its own.
        if (rest.startsWith(u'\n')) {
            rest = rest.mid(1);
        }
    }
    // More than two pages show that the text was really split several times, not passed through in
    // one piece.
    EXPECT_GT(pages, 2);
}

}  // namespace
